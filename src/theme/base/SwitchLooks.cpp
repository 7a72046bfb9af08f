/*
 * Registers and defines the looks of the tab bar and the toggle switch. The bar and the switch get
 * their own settings, while their parts, such as tabs, thumb and track, are reached through style
 * names. The thumb reuses the simple button look, and the track reuses the one that sliders have.
 */
#include "kit/controls/TabBar.h"
#include "kit/controls/ToggleSwitch.h"
#include "theme/base/BaseTinsmithMobileTheme.h"

namespace mirea {

using Base = BaseTinsmithMobileTheme;

void Base::addSwitchLooks() {
    addDefaultLook(&Base::setTabBarStyles);
    addLook(TabBar::STYLE_TAB, &Base::setTabStyles);
    addDefaultLook(&Base::setToggleSwitchStyles);
    addLook(ToggleSwitch::STYLE_THUMB, &Base::setSimpleButtonStyles);
    // Registers the thumb's look for a ToggleButton too, so that it does not depend on which kind
    // of button the thumb is.
    addLook<ToggleButton>(ToggleSwitch::STYLE_THUMB, &Base::setSimpleButtonStyles);
    addLook(ToggleSwitch::STYLE_ON_TRACK, &Base::setToggleSwitchTrackStyles);
}

void Base::setTabBarStyles(TabBar& bar) {
    bar.distributeTabSizes();
}

void Base::setTabStyles(ToggleButton& tab) {
    tab.setSkins({.up = Skin::solid(TAB_BACKGROUND_COLOR, {gridSize, gridSize}),
                  .down = tabDownSkinTextures,
                  .disabled = Skin::solid(TAB_DISABLED_BACKGROUND_COLOR, {gridSize, gridSize}),
                  .selected = tabSelectedSkinTextures,
                  .selectedDisabled = tabSelectedDisabledSkinTextures});
    tab.setLabelFormats({.up = lightUIElementFormat,
                         .disabled = lightUIDisabledElementFormat,
                         .selected = darkUIElementFormat,
                         .selectedDisabled = darkUIDisabledElementFormat});
    setButtonMetrics(tab);
    // Set after the shared metrics, so that gridSize holds whatever they say.
    tab.setMinSize(gridSize, gridSize);
}

void Base::setToggleSwitchStyles(ToggleSwitch& toggle) {
    // Once disabled, a switch has the same label format whether it is on or off.
    toggle.setLabelFormats({.up = lightUIElementFormat,
                            .disabled = lightUIDisabledElementFormat,
                            .selected = selectedUIElementFormat,
                            .selectedDisabled = lightUIDisabledElementFormat});
}

void Base::setToggleSwitchTrackStyles(Button& track) {
    // The track is two and a half times as wide as it is high, in whole units: a controlSize of 45
    // gives 112.5, which qRound turns into 113.
    setTrackStyles(track, qRound(2.5 * controlSize), controlSize);
}

}  // namespace mirea
