/*
 * Dresses alerts and their parts. An alert's look does not style its header, message and buttons
 * directly: it hands them style names, and the looks registered under those names do the rest. The
 * button group passes a name on to its buttons in the same way. The variants apply the common look
 * first and then replace a single name, so a change to the common look reaches them too.
 */
#include "kit/controls/Alert.h"
#include "kit/display/Stage.h"
#include "theme/app/CustomTheme.h"

namespace mirea {

void CustomTheme::addAlertLooks() {
    addLook(CUSTOM_ALERT, &CustomTheme::setCustomAlertStyles);
    addLook(CUSTOM_LOCAL_DATA_RESET_CONFIRM_ALERT, &CustomTheme::setCustomLocalDataResetConfirmAlertStyles);
    addLook(CUSTOM_APP_VERSION_ALERT, &CustomTheme::setCustomAppVersionAlertStyles);
    addLook(CUSTOM_ALERT_HEADER, &CustomTheme::setCustomAlertHeaderStyles);
    addLook(CUSTOM_ALERT_MESSAGE, &CustomTheme::setCustomAlertMessageStyles);
    addLook(CUSTOM_APP_VIRSION_ALERT_MESSAGE, &CustomTheme::setCustomAppVersionAlertMessageStyles);
    addLook(CUSTOM_ALERT_BUTTON_GROUP, &CustomTheme::setCustomAlertButtonGroupStyles);
    addLook(CUSTOM_LOCAL_DATA_RESET_CONFIRM_ALERT_BUTTON_GROUP,
            &CustomTheme::setCustomLocalDataResetAlertButtonGroupStyles);
    addLook(CUSTOM_ALERT_BUTTON, &CustomTheme::setCustomAlertButtonStyles);
    addLook(CUSTOM_LOCAL_DATA_RESET_CONFIRM_ALERT_BUTTON, &CustomTheme::setCustomLocalDataResetAlertButtonStyles);
}

void CustomTheme::setCustomAlertStyles(Alert& alert) {
    alert.setPadding(20);
    // Only an upper bound: an alert may be smaller, but leaves at least 50 of the stage's width
    // and 200 of its height free.
    alert.setMaxSize(Stage::WIDTH - 50, Stage::HEIGHT - 200);
    alert.setHeaderStyleName(CUSTOM_ALERT_HEADER);
    alert.setMessageStyleName(CUSTOM_ALERT_MESSAGE);
    alert.setButtonGroupStyleName(CUSTOM_ALERT_BUTTON_GROUP);
}

void CustomTheme::setCustomLocalDataResetConfirmAlertStyles(Alert& alert) {
    setCustomAlertStyles(alert);
    // Must follow the common look, which sets the ordinary group name and would otherwise win.
    alert.setButtonGroupStyleName(CUSTOM_LOCAL_DATA_RESET_CONFIRM_ALERT_BUTTON_GROUP);
}

void CustomTheme::setCustomAppVersionAlertStyles(Alert& alert) {
    setCustomAlertStyles(alert);
    // Only the message differs: larger and centred, while header and buttons stay as in the common
    // alert.
    alert.setMessageStyleName(CUSTOM_APP_VIRSION_ALERT_MESSAGE);
}

void CustomTheme::setCustomAlertHeaderStyles(Header& header) {
    header.setTitleFormat(bold(30, WHITE));
    header.setTitleWordWrap(true);
    header.setPadding({.top = 20, .right = 20, .left = 20});
}

void CustomTheme::setCustomAlertMessageStyles(TextRenderer& message) {
    message.setFormat(bold(22, WHITE).withLeading(7));
    message.setWordWrap(true);
}

void CustomTheme::setCustomAppVersionAlertMessageStyles(TextRenderer& message) {
    message.setFormat(bold(25, WHITE).withLeading(7).aligned(Align::Center));
    message.setWordWrap(true);
}

void CustomTheme::setCustomAlertButtonGroupStyles(ButtonGroup& group) {
    group.setPadding({.right = 20, .bottom = 20, .left = 20});
    group.setGap(20);
    group.setButtonStyleName(CUSTOM_ALERT_BUTTON);
}

void CustomTheme::setCustomLocalDataResetAlertButtonGroupStyles(ButtonGroup& group) {
    setCustomAlertButtonGroupStyles(group);
    // The group keeps the ordinary name for its other buttons; only the first one takes the cancel
    // background.
    group.setFirstButtonStyleName(CUSTOM_LOCAL_DATA_RESET_CONFIRM_ALERT_BUTTON);
}

void CustomTheme::setCustomAlertButtonStyles(Button& button) {
    setLabelButtonStyles(button, 20, bold(30));
    // Comes after the shared label styles, so that an empty filter is what remains whatever they
    // set.
    button.setFilter({});
}

void CustomTheme::setCustomLocalDataResetAlertButtonStyles(Button& button) {
    setLabelButtonStyles(button, 20, bold(30), "btn_scale9_cancel_background");
    button.setFilter({});
}

}  // namespace mirea
