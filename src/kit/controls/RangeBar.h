#pragma once

#include "kit/controls/RangeControl.h"

namespace mirea {

/// The base of the controls that show their value as a distance: from the left edge, or up from the bottom one.
class RangeBar : public RangeControl {
public:
    explicit RangeBar(Qt::Orientation direction = Qt::Horizontal) : _direction(direction) {}

    bool isVertical() const { return _direction == Qt::Vertical; }
    void setDirection(Qt::Orientation direction) { assign(_direction, direction); }

protected:
    qreal lengthOf(QSizeF size) const { return isVertical() ? size.height() : size.width(); }
    qreal length() const { return lengthOf(size()); }
    qreal distanceTo(QPointF point) const { return isVertical() ? height() - point.y() : point.x(); }
    /// The part of the bar between two distances.
    QRectF span(qreal from, qreal to) const {
        return isVertical() ? QRectF(0, height() - to, width(), to - from) : QRectF(from, 0, to - from, height());
    }

private:
    Qt::Orientation _direction;
};

}  // namespace mirea
