/*
 * Dresses buttons, toggle buttons and button groups. Each setter sizes a set of skins, then calls
 * setBaseButtonStyles or setButtonMetrics for what the looks share, and last replaces single
 * values such as the padding. Those replacements have to stay after the shared call, which would
 * otherwise overwrite them. One setter often serves both Button and ToggleButton, registered once
 * for each type.
 */
#include "kit/controls/ButtonGroup.h"
#include "kit/controls/ToggleButton.h"
#include "theme/base/BaseTinsmithMobileTheme.h"

namespace mirea {

using Base = BaseTinsmithMobileTheme;

void Base::addButtonLooks() {
    addDefaultLook(&Base::setButtonStyles);
    // The type is deduced from the parameter of the setter, which is Button here, so ToggleButton
    // has to be named to get the same look.
    addDefaultLook<ToggleButton>(&Base::setButtonStyles);
    addLook(Button::STYLE_CALL_TO_ACTION, &Base::setCallToActionButtonStyles);
    addLook(Button::STYLE_QUIET, &Base::setQuietButtonStyles);
    addLook<ToggleButton>(Button::STYLE_QUIET, &Base::setQuietButtonStyles);
    addLook(Button::STYLE_DANGER, &Base::setDangerButtonStyles);
    addLook(Button::STYLE_BACK, &Base::setBackButtonStyles);
    addLook(Button::STYLE_FORWARD, &Base::setForwardButtonStyles);
    addDefaultLook(&Base::setButtonGroupStyles);
    addLook(ButtonGroup::STYLE_BUTTON, &Base::setButtonGroupButtonStyles);
    addLook<ToggleButton>(ButtonGroup::STYLE_BUTTON, &Base::setButtonGroupButtonStyles);
}

void Base::setButtonMetrics(Button& button) {
    button.setPadding(Padding::symmetric(smallGutterSize, gutterSize));
    button.setGap(smallGutterSize, smallGutterSize);
    button.setMinSize(controlSize, controlSize);
    button.setMinTouchSize(gridSize, gridSize);
}

void Base::setBaseButtonStyles(Button& button) {
    // A button that is both selected and disabled is a state of its own and is given the disabled
    // format too.
    button.setLabelFormats({.up = darkUIElementFormat,
                            .disabled = darkUIDisabledElementFormat,
                            .selectedDisabled = darkUIDisabledElementFormat});
    setButtonMetrics(button);
}

PerState<Skin> Base::buttonSkins() const {
    return {.up = buttonUpSkinTextures,
            .down = buttonDownSkinTextures,
            .disabled = buttonDisabledSkinTextures,
            .selected = buttonSelectedUpSkinTextures,
            .selectedDisabled = buttonSelectedDisabledSkinTextures};
}

void Base::setSimpleButtonStyles(Button& button) {
    // The skins are listed by position, in the order up, down, disabled.
    button.setSkins(
        sized({buttonUpSkinTextures, buttonDownSkinTextures, buttonDisabledSkinTextures}, controlSize, controlSize));
    button.setHasLabel(false);
    button.setMinSize(controlSize, controlSize);
    button.setMinTouchSize(gridSize, gridSize);
}

void Base::setButtonStyles(Button& button) {
    button.setSkins(sized(buttonSkins(), controlSize, controlSize));
    setBaseButtonStyles(button);
}

void Base::setCallToActionButtonStyles(Button& button) {
    button.setSkins(
        sized({buttonCallToActionUpSkinTextures, buttonCallToActionDownSkinTextures, buttonDisabledSkinTextures},
              controlSize, controlSize));
    setBaseButtonStyles(button);
}

void Base::setQuietButtonStyles(Button& button) {
    // Only the pressed and the selected state get a skin here; up and disabled are given none.
    button.setSkins(
        sized({.down = buttonDownSkinTextures, .selected = buttonSelectedUpSkinTextures}, controlSize, controlSize));
    // The label follows the skins: dark where one is drawn behind it, in the down and selected
    // states, and light in the up and disabled states, where the button has no skin of its own.
    button.setLabelFormats({.up = lightUIElementFormat,
                            .down = darkUIElementFormat,
                            .disabled = lightUIDisabledElementFormat,
                            .selected = darkUIElementFormat,
                            .selectedDisabled = darkUIDisabledElementFormat});
    setButtonMetrics(button);
}

void Base::setDangerButtonStyles(Button& button) {
    button.setSkins(sized({buttonDangerUpSkinTextures, buttonDangerDownSkinTextures, buttonDisabledSkinTextures},
                          controlSize, controlSize));
    setBaseButtonStyles(button);
}

void Base::setBackButtonStyles(Button& button) {
    button.setSkins(sized({buttonBackUpSkinTextures, buttonBackDownSkinTextures, buttonBackDisabledSkinTextures},
                          controlSize, controlSize));
    setBaseButtonStyles(button);
    // The order is top, right, bottom, left. The left side, where the arrow shape points, gets one
    // small gutter more: with a gutter of 20 and a small gutter of 10 the result is 10, 20, 10,
    // 30. This replaces the padding from setButtonMetrics.
    button.setPadding({smallGutterSize, gutterSize, smallGutterSize, gutterSize + smallGutterSize});
}

void Base::setForwardButtonStyles(Button& button) {
    button.setSkins(
        sized({buttonForwardUpSkinTextures, buttonForwardDownSkinTextures, buttonForwardDisabledSkinTextures},
              controlSize, controlSize));
    setBaseButtonStyles(button);
    // The mirror image of the back button: the extra small gutter is on the right, so the same
    // numbers give 10, 30, 10, 20.
    button.setPadding({smallGutterSize, gutterSize + smallGutterSize, smallGutterSize, gutterSize});
}

void Base::setButtonGroupStyles(ButtonGroup& group) {
    // Only the width has a lower bound; a height of 0 leaves it to the buttons in the group.
    group.setMinSize(popUpFillSize, 0);
    group.setGap(smallGutterSize);
}

void Base::setButtonGroupButtonStyles(Button& button) {
    button.setSkins(sized(buttonSkins(), gridSize, gridSize));
    button.setLabelFormats({.up = largeUIDarkElementFormat,
                            .disabled = largeUIDarkDisabledElementFormat,
                            .selectedDisabled = largeUIDarkDisabledElementFormat});
    setButtonMetrics(button);
    // Raises the smallest size from controlSize, just set by setButtonMetrics, to gridSize, which
    // is also the size of the skins above. Before that call it would have no effect.
    button.setMinSize(gridSize, gridSize);
}

}  // namespace mirea
