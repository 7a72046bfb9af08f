/*
 * Works out where the items of a layout stand, for columns, rows, tiled pages and anchored groups.
 * Each kind has a `natural` overload for the width it would like, and an `arranged` overload that
 * turns a width and an optional height into one frame per item, in item order, and the size the
 * content needs. `naturalWidth` and `arrange` pick the overload by the kind held in the variant,
 * and `placeItems` hands the frames to the controls. Widths are settled before heights, since an
 * item's height is asked for a given width. Without a height the same code measures; with one it
 * fills.
 */
#include "kit/layout/Layout.h"

#include <cmath>
#include <map>
#include <numeric>

#include "kit/controls/Control.h"

namespace mirea {
namespace {

// The count is unsigned, so without the test an empty list would wrap around to a huge gap.
qreal gapsBetween(std::size_t count, qreal gap) {
    return count > 1 ? static_cast<qreal>(count - 1) * gap : 0;
}

// Rounds down, so that shares adding up to 100 percent never exceed the room: 50 percent of 101 is
// 50. A negative room counts as none.
qreal percentOf(qreal percent, qreal room) {
    return std::floor(std::max(0.0, room) * percent / 100);
}

qreal widestOf(LayoutItems items) {
    qreal widest = 0;
    for (Control* item : items) {
        widest = std::max(widest, item->preferredWidth());
    }
    return widest;
}

/// The width of an item that has `room` to itself.
qreal widthIn(Control& item, qreal room, Align align) {
    // A percentage wins over everything else. An item that cannot resize keeps its preferred width
    // even where that is wider than the room.
    if (const auto percent = item.layoutData().percentWidth) return percentOf(*percent, room);
    if (!item.canResize()) return item.preferredWidth();
    return align == Align::Stretch ? room : std::min(item.preferredWidth(), room);
}

// Columns

qreal natural(const VerticalLayout& layout, LayoutItems items) {
    return widestOf(items) + layout.padding.horizontal();
}

// Takes two passes: the first adds up the fixed heights and percentages, the second shares out
// what is left and stacks the frames. The reported height leaves out what percentage items
// receive.
Arrangement arranged(const VerticalLayout& layout, LayoutItems items, qreal width, std::optional<qreal> height) {
    const QRectF room = layout.padding.inside({0, 0, width, height.value_or(0)});
    Arrangement result;
    qreal used = gapsBetween(items.size(), layout.gap);
    qreal percents = 0;
    for (Control* item : items) {
        const qreal itemWidth = widthIn(*item, room.width(), layout.align);
        // Without a height there is nothing to take a share of, so the item is measured at its own
        // height instead.
        const auto percent = height ? item->layoutData().percentHeight : std::nullopt;
        const qreal itemHeight = percent ? 0 : item->heightForWidth(itemWidth);
        result.frames.emplace_back(room.x() + alignedOffset(layout.align, itemWidth, room.width()), 0, itemWidth,
                                   itemHeight);
        used += itemHeight;
        percents += percent.value_or(0);
    }

    const qreal spare = std::max(0.0, room.height() - used);
    // Percentage items take up the spare height, so the column is aligned vertically only when
    // there are none. The spare is never negative: a column that is too long starts at the top and
    // runs over the bottom.
    qreal y = room.y() + (percents > 0 ? 0 : alignedOffset(layout.verticalAlign, 0, spare));
    for (std::size_t i = 0; i < items.size(); ++i) {
        QRectF& frame = result.frames[i];
        if (const auto percent = items[i]->layoutData().percentHeight; percent && height) {
            // Percentages are scaled down only when they exceed 100 together. With 200 to spare,
            // 60 and 90 become 40 and 60 percent, so 80 and 120; a lone 60 stays 60 percent and
            // leaves the rest empty.
            frame.setHeight(percentOf(*percent * 100 / std::max(100.0, percents), spare));
        }
        frame.moveTop(y);
        y += frame.height() + layout.gap;
    }
    result.size = {width, used + layout.padding.vertical()};
    return result;
}

// Rows

qreal natural(const HorizontalLayout& layout, LayoutItems items) {
    qreal width = gapsBetween(items.size(), layout.gap) + layout.padding.horizontal();
    for (Control* item : items) {
        width += item->preferredWidth();
    }
    return width;
}

// Items that cannot resize come first, then the resizable ones at their preferred widths;
// percentages share what remains.
std::vector<qreal> rowWidths(LayoutItems items, qreal room) {
    qreal rigid = 0;
    qreal yielding = 0;
    qreal percents = 0;
    for (Control* item : items) {
        if (const auto percent = item->layoutData().percentWidth) {
            percents += *percent;
        } else {
            (item->canResize() ? yielding : rigid) += item->preferredWidth();
        }
    }
    // Resizable items shrink by one common factor and never grow. In a room of 300 with 100 rigid
    // and 400 yielding, each keeps half its width; the remainder is then negative, and percentage
    // items get 0.
    const qreal kept = yielding > 0 ? std::clamp((room - rigid) / yielding, 0.0, 1.0) : 1;
    std::vector<qreal> widths;
    for (Control* item : items) {
        const auto percent = item->layoutData().percentWidth;
        widths.push_back(percent ? percentOf(*percent * 100 / std::max(100.0, percents), room - rigid - yielding)
                                 : std::floor(item->preferredWidth() * (item->canResize() ? kept : 1)));
    }
    return widths;
}

Arrangement arranged(const HorizontalLayout& layout, LayoutItems items, qreal width, std::optional<qreal> height) {
    const qreal gaps = gapsBetween(items.size(), layout.gap);
    const std::vector<qreal> widths = rowWidths(items, width - layout.padding.horizontal() - gaps);
    qreal highest = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        highest = std::max(highest, items[i]->heightForWidth(widths[i]));
    }

    // Without a given height the row is as high as its highest item, and the percentages of height
    // below refer to that.
    Arrangement result{.size = {width, highest + layout.padding.vertical()}};
    const QRectF room = layout.padding.inside({0, 0, width, height.value_or(result.size.height())});
    qreal x = room.x() + alignedOffset(layout.align, std::reduce(widths.begin(), widths.end(), gaps), room.width());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Stretch counts as 100 percent and overrides the item's own percentage.
        const auto percent = layout.verticalAlign == Align::Stretch ? 100 : items[i]->layoutData().percentHeight;
        const qreal itemHeight = percent ? percentOf(*percent, room.height()) : items[i]->heightForWidth(widths[i]);
        result.frames.emplace_back(x, room.y() + alignedOffset(layout.verticalAlign, itemHeight, room.height()),
                                   widths[i], itemHeight);
        x += widths[i] + layout.gap;
    }
    return result;
}

// Tiles

QSizeF tileSize(const TiledRowsLayout& layout, LayoutItems items, qreal room) {
    // All tiles share one size: as wide as the widest item, within the room, and as high as the
    // highest item at that width.
    const qreal width = std::min(widestOf(items), room);
    qreal height = 0;
    for (Control* item : items) {
        height = std::max(height, item->heightForWidth(widthIn(*item, width, layout.tileAlign)));
    }
    return layout.squareTiles ? QSizeF(width, height).expandedTo({height, width}) : QSizeF(width, height);
}

qreal natural(const TiledRowsLayout& layout, LayoutItems items) {
    // Without a set number of columns, the natural width is that of all the items in a single
    // line.
    const std::size_t columns = layout.columns > 0 ? layout.columns : items.size();
    return static_cast<qreal>(columns) * tileSize(layout, items, Control::UNBOUNDED).width() +
           gapsBetween(columns, layout.horizontalGap) + layout.padding.horizontal();
}

/// A page has room for its rows, and a tile for no more than its share of that.
qreal pageRowHeight(const TiledRowsLayout& layout, std::optional<qreal> height) {
    if (layout.rowsPerPage <= 0 || !height) return Control::UNBOUNDED;
    const qreal rows = *height - layout.padding.vertical() -
                       gapsBetween(static_cast<std::size_t>(layout.rowsPerPage), layout.verticalGap);
    return std::max(0.0, rows / layout.rowsPerPage);
}

Arrangement arranged(const TiledRowsLayout& layout, LayoutItems items, qreal width, std::optional<qreal> height) {
    const qreal room = std::max(0.0, width - layout.padding.horizontal());
    const qreal maxHeight = pageRowHeight(layout, height);
    QSizeF tile = tileSize(layout, items, room);
    tile.setHeight(std::min(tile.height(), maxHeight));
    const QSizeF step = tile + QSizeF(layout.horizontalGap, layout.verticalGap);
    // Each column but the last brings a gap, so one gap is added to the room before dividing:
    // tiles of 100 with gaps of 10 fit three times into 320, as 330 / 110. At least one column is
    // needed, since the loop divides by the number.
    const int fitting = std::max(1, static_cast<int>((room + layout.horizontalGap) / std::max(1.0, step.width())));
    const int columns = layout.columns > 0 ? std::min(layout.columns, fitting) : fitting;
    // Centres the full set of columns, not the tiles present, so a short line starts at the left
    // column. A room of 350 with three such tiles leaves 15 on each side.
    const qreal left = layout.padding.left + (room - columns * step.width() + layout.horizontalGap) / 2;

    Arrangement result{.size = {width, layout.padding.vertical()}};
    for (int i = 0; i < std::ssize(items); ++i) {
        const int line = i / columns;
        const int page = layout.rowsPerPage > 0 ? line / layout.rowsPerPage : 0;
        const QPointF corner(page * width + left + (i % columns) * step.width(),
                             layout.padding.top + (line - page * layout.rowsPerPage) * step.height());
        const qreal itemWidth = widthIn(*items[i], tile.width(), layout.tileAlign);
        const qreal itemHeight = layout.tileVerticalAlign == Align::Stretch
                                     ? tile.height()
                                     : std::min(items[i]->heightForWidth(itemWidth), tile.height());
        result.frames.emplace_back(corner.x() + alignedOffset(layout.tileAlign, itemWidth, tile.width()),
                                   corner.y() + alignedOffset(layout.tileVerticalAlign, itemHeight, tile.height()),
                                   itemWidth, itemHeight);
        // The width grows by whole pages, even if the last one is partly filled.
        result.size = result.size.expandedTo({(page + 1) * width, corner.y() + tile.height() + layout.padding.bottom});
    }
    return result;
}

// Anchors

/// One axis of the anchor layout: the two edges between which an item may lie.
struct Bounds {
    qreal start;
    qreal end;
    bool hasStart;
    bool hasEnd;

    qreal room() const { return std::max(0.0, end - start); }
    bool stretches() const { return hasStart && hasEnd; }
    // A centre offset wins over the edges, but counts from the middle between them, so a margin on
    // one side shifts the centre by half of it.
    qreal position(qreal length, std::optional<qreal> centerOffset) const {
        if (centerOffset) return (start + end - length) / 2 + *centerOffset;
        return hasEnd && !hasStart ? end - length : start;
    }
};

// Places items in order, each against the frames already found. It serves for one `solve`, which
// moves the result out.
class AnchorSolver {
public:
    AnchorSolver(LayoutItems items, QSizeF size) : _items(items), _size(size) {}

    /// With `measuring`, nothing is stretched to the room's height, which is yet to be found.
    Arrangement solve(bool measuring) {
        for (Control* item : _items) {
            const auto& [percentWidth, percentHeight, anchors] = item->layoutData();
            const Bounds across = bounds(*item, &Anchors::left, &Anchors::right, Qt::Horizontal);
            const Bounds down = bounds(*item, &Anchors::top, &Anchors::bottom, Qt::Vertical);
            const qreal width = percentWidth
                                    ? std::min(percentOf(*percentWidth, _size.width()), across.room())
                                    : widthIn(*item, across.room(), across.stretches() ? Align::Stretch : Align::Start);
            qreal height = item->heightForWidth(width);
            // Adds the space above, the item's natural height and the space below. When measuring,
            // the room is 0 high and a bottom margin of 10 puts the end at -10, so top 20 and
            // height 50 give 80. This comes before stretching, which must not count as needed
            // height.
            _result.size.rheight() = std::max(_result.size.height(), down.start + height + _size.height() - down.end);
            if (!measuring && percentHeight) height = percentOf(*percentHeight, _size.height());
            // Comes after the percentage, so two opposite anchors win over it unless the height is
            // fixed.
            if (!measuring && down.stretches() && !item->hasFixedHeight()) height = down.room();
            _result.frames.emplace_back(across.position(width, anchors.horizontalCenter),
                                        down.position(height, anchors.verticalCenter), width, height);
        }
        return std::move(_result);
    }

private:
    using Side = std::optional<Anchor> Anchors::*;

    Bounds bounds(const Control& item, Side startSide, Side endSide, Qt::Orientation axis) const {
        const bool across = axis == Qt::Horizontal;
        Bounds result{0, across ? _size.width() : _size.height(), false, false};
        if (const auto anchor = effective(item, startSide)) {
            const QRectF* sibling = frameOf(anchor->from);
            result.start = (sibling ? (across ? sibling->right() : sibling->bottom()) : 0) + anchor->distance;
            result.hasStart = true;
        }
        if (const auto anchor = effective(item, endSide)) {
            const QRectF* sibling = frameOf(anchor->from);
            result.end = (sibling ? (across ? sibling->left() : sibling->top()) : result.end) - anchor->distance;
            result.hasEnd = true;
        }
        return result;
    }

    // Follows hidden siblings along the same side and takes over the last one's distance too: an
    // item 5 from a hidden one that stands 10 from the group ends up 10 from the group. If the
    // hidden one has no anchor there, neither has the item.
    static std::optional<Anchor> effective(const Control& item, Side side) {
        const auto& anchor = item.layoutData().anchors.*side;
        return anchor && anchor->from && !anchor->from->isShown() ? effective(*anchor->from, side) : anchor;
    }

    // Gives null for the group itself and for a sibling not placed yet, and the group's edge is
    // used then. The pointer is read before the next frame is added.
    const QRectF* frameOf(const Control* sibling) const {
        const auto index = std::ranges::find(_items, sibling) - _items.begin();
        return index < std::ssize(_result.frames) ? &_result.frames[index] : nullptr;
    }

    LayoutItems _items;
    QSizeF _size;
    // Must stay below `_size`, from which it is initialised.
    Arrangement _result{.size = {_size.width(), 0}};
};

// Follows the left anchors only. The null key stands for the group and starts at 0: an item of 40
// at left 10 ends at 50, and one of 100 placed 8 after it ends at 158.
qreal natural(const AnchorLayout& /*layout*/, LayoutItems items) {
    std::map<const Control*, qreal> rightEdges;
    qreal width = 0;
    for (Control* item : items) {
        const Anchors& anchors = item->layoutData().anchors;
        const qreal left = anchors.left ? rightEdges[anchors.left->from] + anchors.left->distance : 0;
        rightEdges[item] = left + item->preferredWidth();
        width = std::max(width, rightEdges[item] + (anchors.right ? anchors.right->distance : 0));
    }
    return width;
}

// With no height given, a first run finds it and a second places the items in it, as bottom
// anchors and centring depend on it.
Arrangement arranged(const AnchorLayout& /*layout*/, LayoutItems items, qreal width, std::optional<qreal> height) {
    const qreal room = height ? *height : AnchorSolver(items, {width, 0}).solve(true).size.height();
    return AnchorSolver(items, {width, room}).solve(false);
}

}  // namespace

// A new kind of layout needs its own `natural` and `arranged` overloads, or the visits here do not
// compile.
qreal naturalWidth(const Layout& layout, LayoutItems items) {
    return std::visit([&](const auto& kind) { return natural(kind, items); }, layout);
}

Arrangement arrange(const Layout& layout, LayoutItems items, qreal width, std::optional<qreal> height) {
    return std::visit([&](const auto& kind) { return arranged(kind, items, width, height); }, layout);
}

// Frames are relative to the area's corner and matched to the items by index, so each `arranged`
// must add exactly one per item, in order.
void placeItems(const Layout& layout, LayoutItems items, const QRectF& area) {
    const Arrangement arrangement = arrange(layout, items, area.width(), area.height());
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->place(arrangement.frames[i].translated(area.topLeft()));
    }
}

}  // namespace mirea
