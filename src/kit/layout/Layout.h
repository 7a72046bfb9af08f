#pragma once

#include <span>
#include <variant>
#include <vector>

#include "kit/layout/Geometry.h"

namespace mirea {

/// Places each item by its Anchors.
struct AnchorLayout {};

/// A column.
struct VerticalLayout {
    qreal gap = 0;
    Align align = Align::Start;
    /// Where the items gather when the column is higher than they are.
    Align verticalAlign = Align::Start;
    Padding padding{};
};

/// A row. Items that can give way (texts) share the loss when the row is too narrow.
struct HorizontalLayout {
    qreal gap = 0;
    /// Where the items gather when the row is wider than they are.
    Align align = Align::Start;
    Align verticalAlign = Align::Start;
    Padding padding{};
};

/// Rows of equal tiles, each as large as the largest item, with the block of tiles centred.
struct TiledRowsLayout {
    /// With 0, as many as fit.
    int columns = 0;
    qreal horizontalGap = 0;
    qreal verticalGap = 0;
    Padding padding{};
    bool squareTiles = false;
    /// Where an item stands in its tile.
    Align tileAlign = Align::Center;
    Align tileVerticalAlign = Align::Center;
    /// With a number, the tiles continue on a new page to the right after so many rows. In a room of a given height, a
    /// tile and its item are then no higher than a page has room for.
    int rowsPerPage = 0;
};

using Layout = std::variant<AnchorLayout, VerticalLayout, HorizontalLayout, TiledRowsLayout>;
using LayoutItems = std::span<Control* const>;

struct Arrangement {
    /// One for each item, in their order.
    std::vector<QRectF> frames{};
    /// The room that the items need, which may be more than they were given.
    QSizeF size{};
};

/// The width that the items would like.
qreal naturalWidth(const Layout& layout, LayoutItems items);

/// Where the items go in a room `width` wide. Without a `height`, the room is as high as they need.
Arrangement arrange(const Layout& layout, LayoutItems items, qreal width, std::optional<qreal> height = {});

/// Arranges the items in `area` and puts them there.
void placeItems(const Layout& layout, LayoutItems items, const QRectF& area);

}  // namespace mirea
