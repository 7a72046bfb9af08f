#pragma once

#include "kit/controls/ButtonGroup.h"
#include "kit/controls/Panel.h"

namespace mirea {

/// A modal box with a title, a message and buttons. A message that is too high scrolls between the other two.
class Alert : public Panel {
public:
    static constexpr std::string_view STYLE_HEADER = "kit-alert-header";
    static constexpr std::string_view STYLE_MESSAGE = "kit-alert-message";
    static constexpr std::string_view STYLE_BUTTON_GROUP = "kit-alert-button-group";

    /// Each button closes the alert and then runs its action.
    Alert(QString title, QString message, std::vector<ButtonGroup::Item> buttons);

    /// Opens an alert on the stage's pop-up layer.
    static Alert& show(QString title, QString message, std::vector<ButtonGroup::Item> buttons);

    /// Between the parts of the content.
    void setGap(qreal gap) { setLayout(VerticalLayout{.gap = gap, .align = Align::Stretch}); }
    void setMessageStyleName(std::string_view name);
    void setButtonGroupStyleName(std::string_view name) { _buttons.setStyleName(name); }

protected:
    std::type_index styleKind() const override { return typeid(Alert); }
    void commit() override { _message->setText(_text); }
    Control* footerPart() override { return &*_buttons; }

private:
    std::vector<ButtonGroup::Item> closing(std::vector<ButtonGroup::Item> buttons);

    QString _text;
    Part<TextRenderer> _message;
    Part<ButtonGroup> _buttons;
};

}  // namespace mirea
