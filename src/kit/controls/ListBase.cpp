/*
 * Shows records as rows, kept by index in `_rows` while in use and in `_spareRows` for reuse
 * afterwards. A virtual column takes its size from the heights in `_column`, some of them
 * estimates, and makes rows for the part near the viewport; with other layouts each record gets a
 * row. `layOutContent` drives this: it measures and places the rows, then tidies them. New
 * records, another layout or another height mode drop the measures and ask for a new layout. The
 * selection is a list of indices that changes in `setSelectedIndices` and `setItems`, which raise
 * CHANGE.
 */
#include "kit/controls/ListBase.h"

#include "kit/display/Stage.h"
#include "kit/display/setFlattened.h"

namespace mirea {
namespace {

/// Rows this near to the viewport exist too: their pictures get a start, and a list that does not clip shows them.
constexpr qreal OVERSCAN = 120;
/// A virtual column would like to be as wide as the widest of its first so many rows.
constexpr int WIDTH_SAMPLE = 24;

}  // namespace

ListBase::ListBase() {
    // The layout after a scroll settles the drift that `layOutColumn` held back while it ran.
    addEventListener(SCROLL_COMPLETE, this, [this] { invalidateLayout(); });
    connect(&Stage::current(), &QQuickItem::scaleChanged, this, [this] { invalidateLayout(); });
}

void ListBase::setLayout(const Layout& layout) {
    _layout = layout;
    // `_column` keeps a gap of its own to work out where rows stand, so it has to follow the
    // layout's.
    if (const auto* column = std::get_if<VerticalLayout>(&layout)) _column.setGap(column->gap);
    forgetMeasures();
}

void ListBase::setHasVariableRowHeight(bool variable) {
    _column.setUniform(!variable);
    forgetMeasures();
}

void ListBase::setItems(Records items) {
    const bool hadSelection = !std::exchange(_selection, {}).empty();
    releaseRowsOutside({});
    _items = std::move(items);
    forgetMeasures();
    jumpTo({0, 0});
    // Raised last, so that a listener already finds the new records and an empty selection.
    if (hadSelection) dispatchEvent(CHANGE);
}

// Selection

void ListBase::setSelectionMode(SelectionMode mode) {
    _selectionMode = mode;
    // Applies the new mode to the present selection: {4, 2} becomes {4} under Single and empty
    // under None.
    setSelectedIndices(_selection);
}

Records ListBase::selectedItems() const {
    Records selected;
    for (const int index : _selection) {
        // The indices need no check here: `setSelectedIndices` lets in only those of rows, and
        // `setItems` clears them before the records change.
        selected.push_back(_items[index]);
    }
    return selected;
}

bool ListBase::isSelected(int index) const {
    return std::ranges::count(_selection, index) > 0;
}

void ListBase::setSelectedIndices(const std::vector<int>& indices) {
    // Built apart from `_selection`, because `indices` may be that very vector, as it is in
    // `setSelectionMode`.
    std::vector<int> selection;
    for (const int index : indices) {
        const bool hasRoom =
            _selectionMode == SelectionMode::Multiple || (_selectionMode == SelectionMode::Single && selection.empty());
        const bool isRow = index >= 0 && index < itemCount();
        if (hasRoom && isRow && std::ranges::count(selection, index) == 0) selection.push_back(index);
    }
    // Order counts: {1, 2} and {2, 1} are different selections and raise CHANGE.
    if (selection == _selection) return;
    _selection = std::move(selection);
    for (const auto& [index, row] : _rows) {
        row.renderer->showSelected(isSelected(index));
    }
    dispatchEvent(CHANGE);
}

void ListBase::setItemSelected(int index, bool selected) {
    if (selected == isSelected(index)) return;
    // Unless several may be selected, this starts from nothing, so the new row replaces the old
    // one: with 5 selected, selecting 2 gives {2}, and taking out 5 gives an empty selection.
    std::vector<int> selection = _selectionMode == SelectionMode::Multiple ? _selection : std::vector<int>();
    std::erase(selection, index);
    if (selected) selection.push_back(index);
    setSelectedIndices(selection);
}

void ListBase::toggleItem(int index) {
    // Under Single a second tap asks for what is already so: the row stays selected and no CHANGE
    // is raised.
    setItemSelected(index, _selectionMode != SelectionMode::Multiple || !isSelected(index));
}

// Rows

Control& ListBase::rowAt(int index) {
    if (const auto shown = _rows.find(index); shown != _rows.end()) return *shown->second.control;
    const Row row = _rows[index] = takeRow(rowKind(index), _items[index]);
    row.renderer->_index = index;
    row.renderer->setRecord(_items[index]);
    // Needed for a reused row too, which may still show the state of the row it was before.
    row.renderer->showSelected(isSelected(index));
    row.control->setShown(true);
    return *row.control;
}

ListBase::Row ListBase::takeRow(int kind, const Record& record) {
    auto spare = _spareRows.end();
    // The search ends early only on a matching record. With spares holding A, B and C, all of the
    // right kind, a row for B gets the second, and a row for D gets the last.
    for (auto row = _spareRows.begin(); row != _spareRows.end(); ++row) {
        if (row->kind != kind) continue;
        spare = row;
        if (*row->renderer->record() == record) break;
    }
    if (spare != _spareRows.end()) {
        const Row row = *spare;
        _spareRows.erase(spare);
        return row;
    }
    Control& control = adopt(makeRow(kind), &contentHost());
    // Throws std::bad_cast if the control that `makeRow` gave is no ItemRenderer.
    auto& renderer = dynamic_cast<ItemRenderer&>(control);
    renderer._list = this;
    return {&control, &renderer, kind};
}

std::vector<Control*> ListBase::firstRows(int count) {
    std::vector<Control*> rows;
    for (int index = 0; index < std::min(count, itemCount()); ++index) {
        rows.push_back(&rowAt(index));
    }
    return rows;
}

// Keeps the rows from `first` up to, but not including, `end`. The others are not hidden here:
// `tidyRows` does that at the end of the layout, when those still needed have been taken back.
void ListBase::releaseRowsOutside(VirtualColumn::Range kept) {
    std::erase_if(_rows, [&](const auto& entry) {
        const auto& [index, row] = entry;
        if (index >= kept.first && index < kept.end) return false;
        // A touch that began on one record must not end on another.
        row.control->ungrabMouse();
        // Cuts the row off from the selection: rows check for a negative index before they turn to
        // the list.
        row.renderer->_index = -1;
        _spareRows.push_back(row);
        return true;
    });
}

void ListBase::discardRows() {
    // Gathers the rows in use among the spare ones, so that the loop below disposes of them all.
    releaseRowsOutside({});
    for (const Row& row : std::exchange(_spareRows, {})) {
        row.control->dispose();
    }
    forgetMeasures();
}

void ListBase::tidyRows() {
    for (const Row& row : _spareRows) {
        row.control->setShown(false);
    }
    // Each row lies over the shadow of the one before it, whichever was made first.
    const Control* previous = nullptr;
    // The map runs in order of index, so the stacking follows the order of the rows in the list.
    for (const auto& [index, row] : _rows) {
        if (previous) row.control->stackAfter(previous);
        previous = row.control;
    }
}

// Layout

void ListBase::scrollToIndex(int index, Milliseconds duration) {
    if (index < 0 || index >= itemCount()) return;
    // Brings the viewport and the measured heights up to date before the target is worked out from
    // them.
    layOutNow();
    const QSizeF viewport = viewportRect().size();
    // Worked out anew at each call, as the heights may have changed in between. Without padding, a
    // row at 1000 that is 60 high has its middle at 1030; in a viewport 400 high that gives a
    // position of 830.
    const auto target = [&] {
        const VerticalLayout* column = virtualLayout();
        const QPointF middle =
            column ? QPointF(viewport.width() / 2, column->padding.top + _column.top(index) + _column.height(index) / 2)
                   : QRectF(rowAt(index).position(), rowAt(index).size()).center();
        return middle - QRectF({}, viewport).center();
    };
    scrollToPosition(target(), duration);
    // An animated scroll has yet to arrive, so it keeps the target it was given.
    if (duration > 0ms) return;
    // The jump went by estimates, which the rows that it brought into view put right.
    layOutNow();
    scrollToPosition(target());
}

// Null also for a column that may not scroll vertically. The callers then make and arrange all
// rows at once.
const VerticalLayout* ListBase::virtualLayout() const {
    return verticalScrollPolicy() == ScrollPolicy::Off ? nullptr : std::get_if<VerticalLayout>(&_layout);
}

void ListBase::forgetMeasures() {
    // Takes the present number of records, so this has to run after `_items` has changed.
    _column.reset(itemCount());
    _columnWidth.reset();
    invalidate();
}

qreal ListBase::contentWidth() {
    if (!virtualLayout()) return naturalWidth(_layout, firstRows(itemCount()));
    // Kept until the measures are forgotten, so the width does not vary with the rows in view.
    // Wider rows after the sample do not count.
    if (!_columnWidth) _columnWidth = naturalWidth(_layout, firstRows(WIDTH_SAMPLE));
    return *_columnWidth;
}

qreal ListBase::contentHeight(qreal width) {
    return virtualLayout() ? columnHeight(width) : arrange(_layout, firstRows(itemCount()), width).size.height();
}

QSizeF ListBase::layOutContent(QSizeF viewport) {
    const QSizeF content = virtualLayout() ? layOutColumn(viewport) : layOutAllRows(viewport);
    tidyRows();
    // The picture covers at least the viewport, also where the rows fill less of it.
    setFlattened(contentHost(), content.expandedTo(viewport), _isFlattened);
    return content;
}

QRectF ListBase::columnFrame(int index, qreal width) {
    Control* row = &rowAt(index);
    return arrange(_layout, {&row, 1}, width).frames.front();
}

qreal ListBase::columnHeight(qreal width) {
    // The first row is measured to give an estimate for those not seen yet. Only a virtual column
    // may come here, since the next line relies on its layout.
    if (!_column.hasEstimate() && !_items.empty()) _column.setHeight(0, rowHeight(0, width));
    return _column.bottom() + virtualLayout()->padding.vertical();
}

VirtualColumn::Range ListBase::measureRowsInView(QSizeF viewport) {
    // A list that is as high as its estimate has been sized by it, and needs the truth about every row.
    const bool showsAll = columnHeight(viewport.width()) <= viewport.height() && !hasFixedHeight();
    // Row tops in `_column` start below the padding. With 10 of padding, a scroll position of 200
    // and a viewport 400 high, `top` is 190 and the rows between 70 and 710 are wanted.
    const qreal top = scrollPosition().y() - virtualLayout()->padding.top;
    // A row that turns out higher or lower than its estimate moves those after it, which may bring
    // others into range. So the range is looked up again until a pass changes no height.
    while (true) {
        const VirtualColumn::Range range =
            showsAll ? VirtualColumn::Range{0, itemCount()}
                     : _column.rowsBetween(top - OVERSCAN, top + viewport.height() + OVERSCAN);
        releaseRowsOutside(range);
        bool moved = false;
        for (int index = range.first; index < range.end; ++index) {
            moved |= _column.setHeight(index, rowHeight(index, viewport.width()));
        }
        if (!moved) return range;
        // The list may have given its own height by the old estimates, so it asks for another
        // layout.
        invalidate();
    }
}

QSizeF ListBase::layOutColumn(QSizeF viewport) {
    const VirtualColumn::Range range = measureRowsInView(viewport);
    _column.holdStill(range.first);
    // Moving the content would end a drag or a fling, so that waits for as long as the top is out of sight.
    if (!isScrolling() || range.first == 0 || scrollPosition().y() <= 0) {
        // A drift of 30 takes position 500 to 470, while position 20 stops at 0.
        if (const qreal drift = _column.takeDrift(); drift != 0)
            moveTo({0, std::max(0.0, scrollPosition().y() - drift)});
    }

    const VerticalLayout& layout = *virtualLayout();
    const qreal height = columnHeight(viewport.width());
    // A column lower than the viewport is shifted as its alignment says. The offset may not be
    // negative, or the first rows of a higher column would lie above the top, out of reach of
    // scrolling.
    const qreal top =
        layout.padding.top + std::max(0.0, alignedOffset(layout.verticalAlign, height, viewport.height()));
    for (int index = range.first; index < range.end; ++index) {
        const QRectF across = columnFrame(index, viewport.width());
        // The height comes from `_column`, not from the row's own frame, so that uniform rows all
        // get the shared one.
        rowAt(index).place({across.x(), top + _column.top(index), across.width(), _column.height(index)});
    }
    return {viewport.width(), height};
}

QSizeF ListBase::layOutAllRows(QSizeF viewport) {
    const std::vector<Control*> rows = firstRows(itemCount());
    const Arrangement arrangement = arrange(_layout, rows, viewport.width(), viewport.height());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->place(arrangement.frames[i]);
    }
    return arrangement.size;
}

}  // namespace mirea
