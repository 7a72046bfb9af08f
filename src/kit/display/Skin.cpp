/*
 * Describes how a texture fills an area. The factories only set fields; slices() reads them and
 * pairs source rectangles in image pixels with targets in the area's units. A contained picture
 * gives one centred slice, while other fits work out columns and rows separately and cross them.
 */
#include "kit/display/Skin.h"

#include <cmath>

namespace mirea {
namespace {

/// A stretch of pixels along one axis, and where it goes.
struct Span {
    qreal source, sourceLength, target, targetLength;
};

// Cuts one axis into head, middle and tail. With 100 pixels at density 2, rims of 10, scale 1,
// length 200 and one pixel per unit, the head takes pixels 0 to 20 for 10 units, the middle 21 to
// 79 for 180, and the tail 80 to 100 for 10.
std::vector<Span> stretchedSpans(const Skin& skin, qreal pixels, qreal before, qreal after, qreal length,
                                 qreal pixelsPerUnit) {
    if (before + after == 0) return {{0, pixels, 0, length}};
    const qreal density = skin.texture.density;
    // Rims that do not fit shrink together: two of 10 in a length of 10 get scale 0.5 and leave no
    // middle.
    const qreal scale = std::min(skin.scale, length / (before + after));
    const qreal middle = pixels - (before + after) * density;
    // Smoothing would smear the rim's colour over the stretched part, so that part keeps a pixel away from it.
    const qreal inset = std::min(1.0, middle / 4);
    // A rim of whole pixels is equally thick wherever it comes to lie.
    const qreal head = std::round(before * scale * pixelsPerUnit) / pixelsPerUnit;
    const qreal tail = std::round(after * scale * pixelsPerUnit) / pixelsPerUnit;
    return {
        {0, before * density, 0, head},
        {before * density + inset, middle - 2 * inset, head, length - head - tail},
        {pixels - after * density, after * density, length - tail, tail},
    };
}

// Repeats the whole image and cuts the last tile short instead of squeezing it. A tile of 32 units
// from 64 pixels over a length of 80 gives 32, 32 and 16, the last from 32 pixels.
std::vector<Span> tiledSpans(const Skin& skin, qreal pixels, qreal length) {
    const qreal tile = pixels / skin.texture.density * skin.scale;
    std::vector<Span> spans;
    for (int i = 0; i * tile < length; ++i) {
        const qreal shown = std::min(tile, length - i * tile);
        spans.push_back({0, pixels * shown / tile, i * tile, shown});
    }
    return spans;
}

}  // namespace

QColor rgb(QRgb color, qreal alpha) {
    QColor result(color);
    result.setAlphaF(static_cast<float>(alpha));
    return result;
}

Skin Skin::solid(const QColor& color, QSizeF size) {
    return {.color = color, .size = size};
}

Skin Skin::picture(const Texture& texture, qreal scale) {
    return {.texture = texture, .size = texture.size() * scale, .fit = Fit::Contain, .scale = scale};
}

Skin Skin::stretched(const Texture& texture) {
    return {.texture = texture};
}

Skin Skin::tiled(const Texture& texture, qreal scale) {
    return {.texture = texture, .size = texture.size() * scale, .fit = Fit::Tile, .scale = scale};
}

Skin Skin::nineSlice(const Texture& texture, const QRectF& grid, qreal scale) {
    const QSizeF size = texture.size();
    // `grid` is the stretching middle in texture units, so the right and bottom borders are what
    // remains beyond it.
    const QMarginsF border(grid.left(), grid.top(), size.width() - grid.right(), size.height() - grid.bottom());
    return {.texture = texture, .size = size * scale, .border = border, .scale = scale};
}

Skin Skin::threeSlice(const Texture& texture, Qt::Orientation direction, qreal first, qreal second, qreal scale) {
    const QSizeF size = texture.size();
    // The middle spans the whole other axis, which leaves no border there and so a single span.
    // `second` is the length of the middle, not where it ends.
    return nineSlice(
        texture,
        direction == Qt::Horizontal ? QRectF(first, 0, second, size.height()) : QRectF(0, first, size.width(), second),
        scale);
}

Skin Skin::sized(qreal width, qreal height) const {
    Skin skin = *this;
    skin.size = {width, height};
    return skin;
}

std::vector<Skin::Slice> Skin::slices(QSizeF area, qreal pixelsPerUnit) const {
    // A skin of plain colour has no slices; whoever draws it fills in the colour separately.
    if (texture.isNull() || area.isEmpty()) return {};
    const QSizeF pixels = texture.image.size();
    if (fit == Fit::Contain) {
        QRectF target({}, pixels.scaled(area, Qt::KeepAspectRatio));
        target.moveCenter(QRectF({}, area).center());
        return {{texture.image.rect(), target}};
    }

    const bool tiles = fit == Fit::Tile;
    const auto columns =
        tiles ? tiledSpans(*this, pixels.width(), area.width())
              : stretchedSpans(*this, pixels.width(), border.left(), border.right(), area.width(), pixelsPerUnit);
    const auto rows =
        tiles ? tiledSpans(*this, pixels.height(), area.height())
              : stretchedSpans(*this, pixels.height(), border.top(), border.bottom(), area.height(), pixelsPerUnit);
    std::vector<Slice> slices;
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            const QRectF target(column.target, row.target, column.targetLength, row.targetLength);
            // Drops parts without extent, such as a border of 0 on one side or a middle that the
            // rims have used up.
            if (target.isEmpty()) continue;
            slices.push_back({{column.source, row.source, column.sourceLength, row.sourceLength}, target});
        }
    }
    return slices;
}

}  // namespace mirea
