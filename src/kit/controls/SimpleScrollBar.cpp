#include "kit/controls/SimpleScrollBar.h"

namespace mirea {
namespace {

constexpr int FADE_MS = 400;
/// Keeps the thumb of a very long list visible.
constexpr qreal SHORTEST_THUMB = 0.06;

}  // namespace

SimpleScrollBar::SimpleScrollBar(Qt::Orientation direction) : _direction(direction) {
    _fade.setStartValue(1.0);
    _fade.setEndValue(0.0);
    _fade.setDuration(FADE_MS);
    _fade.setEasingCurve(QEasingCurve::InQuad);
    connect(&_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setOpacity(value.toReal()); });
}

void SimpleScrollBar::setVisibleRange(qreal start, qreal length) {
    if (start == _start && length == _length) return;
    _start = start;
    _length = length;
    invalidateLayout();
}

void SimpleScrollBar::appear() {
    _fade.stop();
    setOpacity(1);
}

void SimpleScrollBar::fadeOut() {
    _fade.start();
}

void SimpleScrollBar::layOut() {
    const qreal length = std::clamp(_length, SHORTEST_THUMB, 1.0);
    const qreal start = _length < 1 ? std::clamp(_start / (1 - _length), 0.0, 1.0) * (1 - length) : 0;
    const QRectF track = contentRect();
    _thumb->place(_direction == Qt::Vertical
                      ? QRectF(track.x(), track.y() + start * track.height(), track.width(), length * track.height())
                      : QRectF(track.x() + start * track.width(), track.y(), length * track.width(), track.height()));
}

}  // namespace mirea
