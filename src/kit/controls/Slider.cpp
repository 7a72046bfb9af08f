/*
 * Turns touches into a value and shows it as a thumb between two tracks. The thumb's centre stays
 * half a thumb's length away from either end, and both touchHandler and layOut reckon with that. A
 * touch sets the ratio, and layOut reads it back to place the thumb and to cut both tracks at its
 * centre.
 */
#include "kit/controls/Slider.h"

#include <cmath>

namespace mirea {

Slider::Slider(Qt::Orientation direction, std::string_view thumbStyleName)
    : RangeBar(direction),
      _minimumTrack(addClip(), {}, Button::makePassive),
      _maximumTrack(addClip(), {}, Button::makePassive),
      _thumb(*this, thumbStyleName, Button::makePassive) {
    setTouchable(true);
    // A scroller around the slider must not take the drag away.
    setKeepMouseGrab(true);
}

void Slider::setTrackStyleNames(std::string_view minimum, std::string_view maximum) {
    _minimumTrack.setStyleName(minimum);
    _maximumTrack.setStyleName(maximum);
}

bool Slider::contains(const QPointF& point) const {
    return RangeBar::contains(point) || std::ranges::any_of(findChildren<QQuickItem*>(), [&](const QQuickItem* part) {
               return part->isVisible() && part->contains(mapToItem(part, point));
           });
}

void Slider::layOut() {
    const qreal center = thumbCenter();
    placeTrack(*_minimumTrack, Align::Start, span(0, center));
    placeTrack(*_maximumTrack, Align::End, span(center, length()));
    _thumb->place(span(center - thumbLength() / 2, center + thumbLength() / 2));
}

void Slider::touchHandler(const Touch& touch) {
    _thumb->setDown(touch.isHeld());
    if (!touch.isHeld()) return;
    const qreal distance = distanceTo(touch.position);
    if (touch.phase == Touch::Phase::Began) {
        const qreal offset = distance - thumbCenter();
        // A touch on the thumb keeps its distance from the centre, so the thumb does not jump; a
        // touch beside it brings the centre there.
        _grip = std::abs(offset) <= thumbLength() / 2 ? offset : 0;
    }
    // The inverse of thumbCenter: with a length of 200, a thumb of 20 and no grip, a touch at 100
    // gives 90 / 180 = 0.5. The lower limit of 1 prevents a division by zero.
    setRatio((distance - _grip - thumbLength() / 2) / std::max(1.0, length() - thumbLength()));
}

QSizeF Slider::naturalSize() {
    // A track's longer side is its length, whichever way its look was drawn.
    const QSizeF track = _minimumTrack->preferredSize();
    return (track.height() > track.width()) == isVertical() ? track : track.transposed();
}

qreal Slider::thumbCenter() {
    return std::round(ratio() * (length() - thumbLength()) + thumbLength() / 2);
}

void Slider::placeTrack(Button& track, Align end, const QRectF& shown) {
    const qreal trackLength = track.canResize() ? length() : lengthOf(track.preferredSize());
    const qreal start = alignedOffset(end, trackLength, length());
    track.owner()->place(shown);
    // The track is placed inside its clip, so the clip's origin is taken off. The track then
    // stands still while the clip's edge follows the thumb.
    track.place(span(start, start + trackLength).translated(-shown.topLeft()));
}

Control& Slider::addClip() {
    auto& clip = addPart<Control>();
    clip.setClip(true);
    return clip;
}

}  // namespace mirea
