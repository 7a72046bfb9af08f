/*
 * Registers and defines the looks of labels and of alerts with their parts. The three label looks
 * differ only in the size of their formats. An alert is styled in pieces: the box itself, its
 * header, its message and its button group, which in turn names the look of its buttons.
 */
#include "kit/controls/Alert.h"
#include "kit/controls/Label.h"
#include "theme/base/BaseTinsmithMobileTheme.h"

namespace mirea {

using Base = BaseTinsmithMobileTheme;

void Base::addTextLooks() {
    addDefaultLook(&Base::setLabelStyles);
    addLook(Label::STYLE_HEADING, &Base::setHeadingLabelStyles);
    addLook(Label::STYLE_DETAIL, &Base::setDetailLabelStyles);
    addDefaultLook(&Base::setAlertStyles);
    addLook(Alert::STYLE_HEADER, &Base::setHeaderWithoutBackgroundStyles);
    addLook(Alert::STYLE_MESSAGE, &Base::setAlertMessageTextRendererStyles);
    addLook(Alert::STYLE_BUTTON_GROUP, &Base::setAlertButtonGroupStyles);
    addLook(THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON, &Base::setAlertButtonGroupButtonStyles);
}

void Base::setLabelStyles(Label& label) {
    label.setFormats({.up = lightElementFormat, .disabled = disabledElementFormat});
}

void Base::setHeadingLabelStyles(Label& label) {
    label.setFormats({.up = largeLightElementFormat, .disabled = largeDisabledElementFormat});
}

void Base::setDetailLabelStyles(Label& label) {
    label.setFormats({.up = smallLightElementFormat, .disabled = smallDisabledElementFormat});
}

void Base::setAlertStyles(Alert& alert) {
    // An alert scrolls, so it takes the common scroller look before its own settings.
    setScrollerStyles(alert);
    alert.setBackgroundSkin(backgroundPopUpSkinTextures);
    alert.setPadding({0, gutterSize, smallGutterSize, gutterSize});
    alert.setGap(smallGutterSize);
    // Limits how far a long message can stretch the box.
    alert.setMaxSize(popUpFillSize, popUpFillSize);
}

void Base::setAlertMessageTextRendererStyles(TextRenderer& message) {
    // Without wrapping, a long message would stay on one line.
    message.setWordWrap(true);
    message.setFormat(lightElementFormat);
}

void Base::setAlertButtonGroupStyles(ButtonGroup& group) {
    group.setLayout(HorizontalLayout{.gap = smallGutterSize, .align = Align::Center, .verticalAlign = Align::Stretch});
    group.setPadding(smallGutterSize);
    // This name is what leads the group's buttons to setAlertButtonGroupButtonStyles, so it has to
    // match the one registered in addTextLooks.
    group.setButtonStyleName(THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON);
}

void Base::setAlertButtonGroupButtonStyles(Button& button) {
    setButtonStyles(button);
    // Comes after the common button look, so that this minimum width counts.
    button.setMinSize(2 * controlSize, controlSize);
}

}  // namespace mirea
