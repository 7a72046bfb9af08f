/*
 * Makes buttons from a list of items. setButtons() only stores the list and marks it stale; the
 * next commit() replaces the buttons.
 */
#include "kit/controls/ButtonGroup.h"

namespace mirea {

ButtonGroup::ButtonGroup(std::vector<Item> buttons) : _buttons(std::move(buttons)) {
    setGap(0);
}

void ButtonGroup::setButtons(std::vector<Item> buttons) {
    _buttons = std::move(buttons);
    _isStale = true;
    invalidate();
}

void ButtonGroup::commit() {
    // Other invalidations lead here too, and must not rebuild the buttons.
    if (!std::exchange(_isStale, false)) return;
    // A copy, because dispose() takes a control out of its owner's parts.
    for (Control* button : std::vector(items())) {
        button->dispose();
    }
    for (const auto& [label, action] : _buttons) {
        const bool isFirst = items().empty() && !_firstButtonStyleName.empty();
        auto& button = add<Button>(isFirst ? _firstButtonStyleName : _buttonStyleName, label);
        if (action) button.onTriggered(this, action);
    }
}

}  // namespace mirea
