/*
 * Flips the stored selection when a touch ends inside the button.
 */
#include "kit/controls/ToggleButton.h"

namespace mirea {

void ToggleButton::setSelected(bool selected) {
    if (selected == _isSelected) return;
    assign(_isSelected, selected);
    dispatchEvent(CHANGE);
}

void ToggleButton::touchHandler(const Touch& touch) {
    Button::touchHandler(touch);
    // Checked last because the base handler may have disposed of the button.
    if (touch.phase == Touch::Phase::Ended && touch.inside && !isDisposed()) toggle();
}

}  // namespace mirea
