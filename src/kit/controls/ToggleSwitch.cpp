#include "kit/controls/ToggleSwitch.h"

namespace mirea {

void ToggleSwitch::commit() {
    _track->setZ(-1);
    _thumb->setDown(currentState() == ControlState::Down);
    setLabel(isSelected() ? "ON" : "OFF");
    // The label is centred in what the thumb leaves of the track.
    const qreal thumbWidth = _thumb->preferredWidth();
    setPadding(isSelected() ? Padding{.right = thumbWidth} : Padding{.left = thumbWidth});
    ToggleButton::commit();
}

void ToggleSwitch::layOut() {
    const qreal thumbWidth = _thumb->preferredWidth();
    _track->place(boundingRect());
    _thumb->place({isSelected() ? width() - thumbWidth : 0, 0, thumbWidth, height()});
    ToggleButton::layOut();
}

}  // namespace mirea
