/*
 * Turns the visible fractions into the thumb's place and fades the bar through its opacity. A new
 * range only invalidates the layout; layOut does the rest.
 */
#include "kit/controls/SimpleScrollBar.h"

namespace mirea {
namespace {

constexpr Milliseconds FADE_DURATION = 400ms;
/// Keeps the thumb of a very long list visible.
constexpr qreal SHORTEST_THUMB = 0.06;

}  // namespace

void SimpleScrollBar::setVisibleRange(qreal start, qreal length) {
    if (start == _start && length == _length) return;
    _start = start;
    _length = length;
    invalidateLayout();
}

void SimpleScrollBar::appear() {
    // A fade still running would lower the opacity again.
    _fade.stop();
    setOpacity(1);
}

void SimpleScrollBar::fadeOut() {
    _fade.play(FADE_DURATION, [this](qreal progress) { setOpacity(1 - progress); });
}

void SimpleScrollBar::layOut() {
    const qreal length = std::clamp(_length, SHORTEST_THUMB, 1.0);
    // Spreads the scroll over the room that the thumb leaves: a start of 0.495 and a length of
    // 0.01 give a thumb 0.06 long at 0.47. With everything in view the division would be by zero.
    const qreal start = _length < 1 ? std::clamp(_start / (1 - _length), 0.0, 1.0) * (1 - length) : 0;
    const QRectF track = contentRect();
    _thumb->place(_direction == Qt::Vertical
                      ? QRectF(track.x(), track.y() + start * track.height(), track.width(), length * track.height())
                      : QRectF(track.x() + start * track.width(), track.y(), length * track.width(), track.height()));
}

}  // namespace mirea
