/*
 * Fills a panel with a message and a footer of buttons. The items are wrapped on their way into
 * the button group, so that a tap on one disposes the alert before the caller's action runs.
 */
#include "kit/controls/Alert.h"

#include "kit/display/Stage.h"

namespace mirea {

Alert::Alert(QString title, QString message, std::vector<ButtonGroup::Item> buttons)
    : Panel(std::move(title), STYLE_HEADER),
      _text(std::move(message)),
      _message(content(), STYLE_MESSAGE),
      _buttons(*this, STYLE_BUTTON_GROUP,
               [buttons = closing(std::move(buttons))](ButtonGroup& group) { group.setButtons(buttons); }) {
    // This also installs the stretching column, not just the gap.
    setGap(0);
}

Alert& Alert::show(QString title, QString message, std::vector<ButtonGroup::Item> buttons) {
    return Stage::current().popUps().addPopUp(make<Alert>(std::move(title), std::move(message), std::move(buttons)));
}

void Alert::setMessageStyleName(std::string_view name) {
    _message.setStyleName(name);
    invalidate();
}

std::vector<ButtonGroup::Item> Alert::closing(std::vector<ButtonGroup::Item> buttons) {
    for (ButtonGroup::Item& button : buttons) {
        // An item without an action gets this wrapper too, so its button still closes the alert.
        button.action = [this, action = std::move(button.action)] {
            dispose();
            if (action) action();
        };
    }
    return buttons;
}

}  // namespace mirea
