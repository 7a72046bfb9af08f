#pragma once

#include "kit/display/Skin.h"

namespace mirea {

/// A shadow or a glow: the blurred outline of a control's skin, drawn under it. A default filter draws nothing.
struct Filter {
    /// `angle` is in radians, clockwise from the right.
    static Filter dropShadow(const QColor& color, qreal distance, qreal angle);
    static Filter glow(const QColor& color, int blur);

    bool isEmpty() const { return color.alpha() == 0; }
    /// The outline of `skin` at `size`, cached, to be drawn at `bounds(size)`.
    Texture render(const Skin& skin, QSize size) const;
    QRectF bounds(QSize size) const;

    QColor color = Qt::transparent;
    QPointF offset{};
    /// How far the outline fades beyond the skin's edge.
    int blur = 0;
};

}  // namespace mirea
