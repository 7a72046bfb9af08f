#pragma once

#include "kit/controls/ItemRenderer.h"
#include "kit/controls/Scroller.h"
#include "kit/layout/VirtualColumn.h"

namespace mirea {

enum class SelectionMode { None, Single, Multiple };

/// Shows records as rows and keeps a selection of them; each change of that, by a tap or by code, raises CHANGE.
///
/// A column that may scroll is virtual: only the rows in view exist, and they are reused. Without a height of its own
/// a list is as high as its rows.
class ListBase : public Scroller {
public:
    ListBase();

    /// One for each row.
    const Records& items() const { return _items; }

    const Layout& layout() const { return _layout; }
    void setLayout(const Layout& layout);
    /// Without, every row of a virtual column is as high as the highest one seen.
    void setHasVariableRowHeight(bool variable);

    void setSelectionMode(SelectionMode mode);
    /// In the order of selection.
    const std::vector<int>& selectedIndices() const { return _selection; }
    Records selectedItems() const;
    /// The first of the selection: -1 and null without one.
    int selectedIndex() const { return _selection.empty() ? -1 : _selection.front(); }
    const Record* selectedItem() const { return _selection.empty() ? nullptr : &_items[_selection.front()]; }
    bool isSelected(int index) const;
    /// Leaves out what is no row, is named twice, or is more than the mode allows.
    void setSelectedIndices(const std::vector<int>& indices);
    /// -1 clears the selection.
    void setSelectedIndex(int index) { setSelectedIndices({index}); }
    /// Adds one row to the selection, in place of the other where only one may be selected, or takes it out.
    void setItemSelected(int index, bool selected);
    /// What a tap on a row does: it selects it or, where several may be selected, flips it.
    void toggleItem(int index);

    /// Brings a row as near to the middle of the list as it can come.
    void scrollToIndex(int index, Milliseconds duration = 0ms);

    /// A flattened list is drawn from one cached picture.
    void flatten() { assign(_isFlattened, true); }
    void unflatten() { assign(_isFlattened, false); }

protected:
    /// Clears the selection and returns to the top.
    void setItems(Records items);
    /// Only rows of one kind are reused for each other.
    virtual int rowKind(int /*index*/) const { return 0; }
    /// The control must be an ItemRenderer too.
    virtual std::unique_ptr<Control> makeRow(int kind) = 0;
    /// Has every row made anew.
    void discardRows();
    /// The height of a row of a column `width` wide.
    qreal rowHeight(int index, qreal width) { return columnFrame(index, width).height(); }

    qreal contentWidth() override;
    qreal contentHeight(qreal width) override;
    QSizeF layOutContent(QSizeF viewport) override;

private:
    struct Row {
        Control* control;
        ItemRenderer* renderer;
        int kind;
    };

    int itemCount() const { return static_cast<int>(_items.size()); }
    /// The layout, if it is a virtual column.
    const VerticalLayout* virtualLayout() const;

    /// The row that shows that record, which is reused or made if there is none.
    Control& rowAt(int index);
    /// Prefers a spare row that still holds `record`, since its picture may be on the way, and else the last one freed.
    Row takeRow(int kind, const Record& record);
    std::vector<Control*> firstRows(int count);
    void releaseRowsOutside(VirtualColumn::Range kept);
    void tidyRows();
    void forgetMeasures();

    /// A row's frame across the column, at no particular height.
    QRectF columnFrame(int index, qreal width);
    qreal columnHeight(qreal width);
    VirtualColumn::Range measureRowsInView(QSizeF viewport);
    QSizeF layOutColumn(QSizeF viewport);
    QSizeF layOutAllRows(QSizeF viewport);

    Records _items;
    Layout _layout = VerticalLayout{.align = Align::Stretch};
    SelectionMode _selectionMode = SelectionMode::Single;
    std::vector<int> _selection;
    bool _isFlattened = false;

    std::map<int, Row> _rows;
    std::vector<Row> _spareRows;
    VirtualColumn _column;
    std::optional<qreal> _columnWidth;
};

}  // namespace mirea
