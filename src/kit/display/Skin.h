#pragma once

#include <QColor>
#include <QMarginsF>

#include <vector>

#include "kit/display/Texture.h"

namespace mirea {

/// A colour written 0xRRGGBB, with an opacity from 0 to 1.
QColor rgb(QRgb color, qreal alpha = 1);

/// How a rectangle is painted: in one colour, with a picture, or (as a default skin does) not at all.
struct Skin {
    enum class Fit {
        Stretch,
        /// As large as fits with the picture's proportions kept, centred.
        Contain,
        Tile,
    };

    /// A part of the picture, in its pixels, and the place where it is drawn.
    struct Slice {
        QRectF source;
        QRectF target;
    };

    static Skin solid(const QColor& color, QSizeF size = {0, 0});
    /// The whole picture, never distorted.
    static Skin picture(const Texture& texture, qreal scale = 1);
    static Skin stretched(const Texture& texture);
    static Skin tiled(const Texture& texture, qreal scale = 1);
    /// `grid` is the centre part, which stretches both ways; the corners keep their size.
    static Skin nineSlice(const Texture& texture, const QRectF& grid, qreal scale = 1);
    /// `first` and `second` are the lengths of the leading part and of the stretching part.
    static Skin threeSlice(const Texture& texture, Qt::Orientation direction, qreal first, qreal second,
                           qreal scale = 1);

    /// The same skin with another natural size.
    Skin sized(qreal width, qreal height) const;
    bool isEmpty() const { return texture.isNull() && color.alpha() == 0; }
    /// What to draw where, to cover a rectangle of size `area`. Empty for a skin without a picture.
    std::vector<Slice> slices(QSizeF area, qreal pixelsPerUnit = 1) const;

    bool operator==(const Skin&) const = default;

    Texture texture{};
    QColor color = Qt::transparent;
    /// The natural size: a control is at least as large as its skin.
    QSizeF size{0, 0};
    Fit fit = Fit::Stretch;
    /// The rim that keeps its size when the skin stretches, in units of the texture.
    QMarginsF border{};
    qreal scale = 1;
};

}  // namespace mirea
