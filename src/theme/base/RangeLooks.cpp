/*
 * Registers and defines the looks of the progress bar, the slider and the numeric stepper.
 * addRangeLooks ties each setter to a kind of control or to a style name, and a setter then fills
 * in the one control it is given. The slider's look also names the looks of its two tracks, so its
 * direction decides which of the four track setters they get. The bar's background and the slider
 * tracks share the pair of skins from trackSkins and differ only in size.
 */
#include "kit/controls/NumericStepper.h"
#include "kit/controls/ProgressBarControl.h"
#include "kit/controls/Slider.h"
#include "theme/base/BaseTinsmithMobileTheme.h"

namespace mirea {

using Base = BaseTinsmithMobileTheme;

void Base::addRangeLooks() {
    addDefaultLook(&Base::setProgressBarStyles);
    addDefaultLook(&Base::setSliderStyles);
    addLook(Slider::STYLE_THUMB, &Base::setSimpleButtonStyles);
    addLook(THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK, &Base::setHorizontalSliderMinimumTrackStyles);
    addLook(THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK, &Base::setHorizontalSliderMaximumTrackStyles);
    addLook(THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK, &Base::setVerticalSliderMinimumTrackStyles);
    addLook(THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK, &Base::setVerticalSliderMaximumTrackStyles);
    addDefaultLook(&Base::setNumericStepperStyles);
    addLook(NumericStepper::STYLE_TEXT_INPUT, &Base::setNumericStepperTextInputStyles);
    addLook(NumericStepper::STYLE_DECREMENT_BUTTON, &Base::setNumericStepperButtonStyles);
    addLook(NumericStepper::STYLE_INCREMENT_BUTTON, &Base::setNumericStepperButtonStyles);
}

PerState<Skin> Base::trackSkins() const {
    return {.up = backgroundSkinTextures, .disabled = backgroundDisabledSkinTextures};
}

// The track is a Button, so its label has to be switched off for it to show nothing but the skin.
void Base::setTrackStyles(Button& track, qreal width, qreal height) {
    track.setSkins(sized(trackSkins(), width, height));
    track.setHasLabel(false);
}

void Base::setProgressBarStyles(ProgressBarControl& bar) {
    // The background's long side follows the direction of the bar, while the fill starts as a
    // square of smallControlSize in both directions.
    bar.setSkins(bar.isVertical() ? sized(trackSkins(), smallControlSize, wideControlSize)
                                  : sized(trackSkins(), wideControlSize, smallControlSize),
                 sized({.up = buttonUpSkinTextures, .disabled = buttonDisabledSkinTextures}, smallControlSize,
                       smallControlSize));
}

// The direction is read when this runs, so it has to be set on the slider by then.
void Base::setSliderStyles(Slider& slider) {
    if (slider.isVertical()) {
        // Only the thickness is raised to controlSize. The length is handed back as it was,
        // because setMinSize takes both sides at once.
        slider.setMinSize(controlSize, slider.minSize().height());
        slider.setTrackStyleNames(THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK,
                                  THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK);
    } else {
        slider.setMinSize(slider.minSize().width(), controlSize);
        slider.setTrackStyleNames(THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK,
                                  THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK);
    }
}

// Gets the same skins and size as the maximum track, so the two parts of a slider look alike and
// the thumb alone marks the value.
void Base::setHorizontalSliderMinimumTrackStyles(Button& track) {
    setTrackStyles(track, wideControlSize, controlSize);
}

void Base::setHorizontalSliderMaximumTrackStyles(Button& track) {
    setTrackStyles(track, wideControlSize, controlSize);
}

// The horizontal size with its sides swapped: the length is wideControlSize and the thickness is
// controlSize.
void Base::setVerticalSliderMinimumTrackStyles(Button& track) {
    setTrackStyles(track, controlSize, wideControlSize);
}

void Base::setVerticalSliderMaximumTrackStyles(Button& track) {
    setTrackStyles(track, controlSize, wideControlSize);
}

void Base::setNumericStepperStyles(NumericStepper& stepper) {
    stepper.setButtonLabels("-", "+");
}

void Base::setNumericStepperTextInputStyles(TextInput& input) {
    input.setSkins(sized({.up = backgroundSkinTextures,
                          .disabled = backgroundDisabledSkinTextures,
                          .focused = backgroundFocusedSkinTextures},
                         controlSize, controlSize));
    input.setMinSize(controlSize, controlSize);
    input.setMinTouchSize(gridSize, gridSize);
    input.setGap(smallGutterSize);
    input.setPadding(smallGutterSize);
    // The field only displays the value; it is changed with the two buttons beside it.
    input.setEditable(false);
    input.setFormats({.up = lightUIElementFormat.aligned(Align::Center),
                      .disabled = lightUIDisabledElementFormat.aligned(Align::Center)});
}

void Base::setNumericStepperButtonStyles(Button& button) {
    // The common button look goes first, and the stepper's one addition is laid over it.
    setButtonStyles(button);
    button.setKeepsDownState(true);
}

}  // namespace mirea
