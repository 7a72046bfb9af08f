/*
 * Dresses text inputs, check boxes and radios. Inputs share one helper for padding and text, and
 * differ in whether they take several lines and in their skins, which tell plain fields from
 * confirmed ones. Check boxes and radios share another helper that draws a mark beside a wrapping
 * label; the My Page radio leaves that path and looks like a button.
 */
#include "kit/controls/Check.h"
#include "kit/controls/Radio.h"
#include "kit/controls/TextInput.h"
#include "theme/app/CustomTheme.h"

namespace mirea {
namespace {

// Left, top, width and height of the part that stretches: from 8 to 28 across and 9 to 29 down.
// The plain, disabled and confirmed pictures are all cut by it, so they need matching borders.
constexpr QRectF INPUT_GRID{8, 9, 20, 20};
constexpr qreal LARGE_ICON = 1.5;
/// The least distance at which screens put check boxes and radios; each takes the touches on its half of it.
constexpr qreal CHOICE_SPACING = 10;

}  // namespace

void CustomTheme::addAppInputLooks() {
    addLook(COMMON_INPUT, &CustomTheme::setCommonInputStyles);
    addLook(CONFIRM_OK_INPUT, &CustomTheme::setConfirmOKInputStyles);
    addLook(COMMON_MULTILINE_INPUT, &CustomTheme::setCommonMultilineInputStyles);
    addLook(CONFIRM_OK_MULTILINE_INPUT, &CustomTheme::setConfirmOkMultilineInputStyles);
    addLook(CUSTOM_CHECK, &CustomTheme::setCustomCheckStyles);
    addLook(CUSTOM_RADIO, &CustomTheme::setCustomRadioStyles);
    addLook(HOUSE_TYPE_REMODEL_CHECK, &CustomTheme::setHouseTypeScreenRemodelCheckStyles);
    addLook(TRIAL_APPLICATION_SCREEN_RADIO, &CustomTheme::setTrialApplicationScreenRadioStyles);
    addLook(TRIAL_APPLICATION_SCREEN_RADIO_SMALL, &CustomTheme::setTrialApplicationScreenRadioSmallStyles);
    addLook(TRIAL_APPLICATION_SCREEN_CHECK, &CustomTheme::setTrialApplicationScreenCheckStyles);
    addLook(MY_PAGE_RADIO, &CustomTheme::setMyPageScreenRadioStyles);
}

void CustomTheme::setInputStyles(TextInput& input, bool isMultiline, const PerState<Skin>& skins) {
    input.setMultiline(isMultiline);
    input.setSkins(skins);
    // The first value is the space above and below: 30 makes a single line tall enough to touch,
    // while a field of several lines needs only 10.
    input.setPadding(Padding::symmetric(isMultiline ? 10 : 30, 10));
    input.setFormat(regular(25));
}

PerState<Skin> CustomTheme::confirmedInputSkins() {
    // A confirmed field goes back to the plain picture while it is being edited, and shows the
    // confirmed one again once it loses focus.
    return {.up = nineSlice("input_bg_ok", INPUT_GRID), .focused = nineSlice("input_bg", INPUT_GRID)};
}

void CustomTheme::setCommonInputStyles(TextInput& input) {
    setInputStyles(input, false,
                   {.up = nineSlice("input_bg", INPUT_GRID), .disabled = nineSlice("input_bg_disabled", INPUT_GRID)});
}

void CustomTheme::setConfirmOKInputStyles(TextInput& input) {
    setInputStyles(input, false, confirmedInputSkins());
}

void CustomTheme::setCommonMultilineInputStyles(TextInput& input) {
    setInputStyles(input, true, {nineSlice("input_bg", INPUT_GRID)});
}

void CustomTheme::setConfirmOkMultilineInputStyles(TextInput& input) {
    setInputStyles(input, true, confirmedInputSkins());
    // Only the confirmed field fixes its height; the common one leaves it to the screen.
    input.setFixedHeight(100);
}

void CustomTheme::setCheckMarkStyles(ToggleButton& choice, const TextFormat& format, qreal iconFactor) {
    const Skin off = picture("btn_header_check_off", iconFactor);
    choice.setIcons({.up = off, .selected = picture("btn_header_check_on", iconFactor)});
    choice.setGap(5);
    choice.setAlign(Align::Start);
    choice.setLabelFormat(format);
    choice.setWordWrap(true);
    // The width has no minimum. A mark 40 high takes touches over 50, 5 beyond either edge, so
    // choices 10 apart meet without overlapping.
    choice.setMinTouchSize(0, off.size.height() + CHOICE_SPACING);
}

void CustomTheme::setCustomCheckStyles(Check& check) {
    setCheckMarkStyles(check, bold(20, RED));
}

void CustomTheme::setCustomRadioStyles(Radio& radio) {
    setCheckMarkStyles(radio, regular(28));
}

void CustomTheme::setHouseTypeScreenRemodelCheckStyles(Check& check) {
    setCheckMarkStyles(check, regular(25), LARGE_ICON);
}

void CustomTheme::setTrialApplicationScreenRadioStyles(Radio& radio) {
    setCheckMarkStyles(radio, regular(30), LARGE_ICON);
}

void CustomTheme::setTrialApplicationScreenRadioSmallStyles(Radio& radio) {
    setCheckMarkStyles(radio, regular(25), LARGE_ICON);
}

void CustomTheme::setTrialApplicationScreenCheckStyles(Check& check) {
    setCheckMarkStyles(check, regular(25), LARGE_ICON);
}

void CustomTheme::setMyPageScreenRadioStyles(Radio& radio) {
    const Skin chosen = nineSlice("btn_scale9_background_selected");
    setLabelButtonStyles(radio, 30, bold(28, _baseLabelColor));
    // Replaces the helper's skins. Pressed and selected share one, so a tile already looks chosen
    // under the finger.
    radio.setSkins({.up = nineSlice("btn_scale9_background"), .down = chosen, .selected = chosen});
}

}  // namespace mirea
