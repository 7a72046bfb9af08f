/*
 * Dresses check boxes, radio buttons, text inputs, text areas and scrolling text. Check and radio
 * share setChoiceStyles and differ by icons; the two text inputs share setBaseTextInputStyles, and
 * the search look adds an icon to it. Inputs and text areas draw the same three backgrounds from
 * inputSkins at different heights. Text areas and scrolling text also take the scroll bars common
 * to the theme.
 */
#include "kit/controls/Check.h"
#include "kit/controls/Radio.h"
#include "kit/controls/ScrollText.h"
#include "kit/controls/TextArea.h"
#include "theme/base/BaseTinsmithMobileTheme.h"

namespace mirea {

using Base = BaseTinsmithMobileTheme;

void Base::addInputLooks() {
    addDefaultLook(&Base::setCheckStyles);
    addDefaultLook(&Base::setRadioStyles);
    addDefaultLook(&Base::setTextInputStyles);
    addLook(TextInput::STYLE_SEARCH, &Base::setSearchTextInputStyles);
    addDefaultLook(&Base::setTextAreaStyles);
    addDefaultLook(&Base::setScrollTextStyles);
}

void Base::setChoiceStyles(ToggleButton& choice, const PerState<Skin>& icons) {
    choice.setIcons(icons);
    // The light formats, since the label stands beside the icon and this look sets no skin behind
    // it.
    choice.setLabelFormats({.up = lightUIElementFormat,
                            .disabled = lightUIDisabledElementFormat,
                            .selectedDisabled = lightUIDisabledElementFormat});
    choice.setAlign(Align::Start);
    choice.setGap(smallGutterSize);
    choice.setMinSize(controlSize, controlSize);
    // The touch area may be larger than the visible control, whose smallest size is controlSize.
    choice.setMinTouchSize(gridSize, gridSize);
}

void Base::setCheckStyles(Check& check) {
    setChoiceStyles(check, {.up = checkUpIconTexture,
                            .down = checkDownIconTexture,
                            .disabled = checkDisabledIconTexture,
                            .selected = checkSelectedUpIconTexture,
                            .selectedDown = checkSelectedDownIconTexture,
                            .selectedDisabled = checkSelectedDisabledIconTexture});
}

void Base::setRadioStyles(Radio& radio) {
    setChoiceStyles(radio, {.up = radioUpIconTexture,
                            .down = radioDownIconTexture,
                            .disabled = radioDisabledIconTexture,
                            .selected = radioSelectedUpIconTexture,
                            .selectedDown = radioSelectedDownIconTexture,
                            .selectedDisabled = radioSelectedDisabledIconTexture});
}

PerState<Skin> Base::inputSkins(qreal height) const {
    // Focus has a background of its own, besides the normal and the disabled one; the other states
    // are not given any here.
    return sized({.up = backgroundInsetSkinTextures,
                  .disabled = backgroundDisabledSkinTextures,
                  .focused = backgroundFocusedSkinTextures},
                 wideControlSize, height);
}

void Base::setBaseTextInputStyles(TextInput& input) {
    constexpr FontDescription FONT{"Helvetica"};
    input.setSkins(inputSkins(controlSize));
    input.setMinSize(controlSize, controlSize);
    input.setMinTouchSize(gridSize, gridSize);
    input.setGap(smallGutterSize);
    input.setPadding(smallGutterSize);
    // What the user types gets formats built here from the input font size, while the prompt below
    // uses ready-made formats of the theme. A change to one does not carry over to the other.
    input.setFormats({.up = {FONT, inputFontSize, LIGHT_TEXT_COLOR},
                      .disabled = TextFormat{FONT, inputFontSize, DISABLED_TEXT_COLOR}});
    input.setPromptFormats({.up = lightElementFormat, .disabled = disabledElementFormat});
}

void Base::setTextInputStyles(TextInput& input) {
    setBaseTextInputStyles(input);
}

void Base::setSearchTextInputStyles(TextInput& input) {
    setBaseTextInputStyles(input);
    input.setIcons({.up = searchIconTexture, .disabled = searchIconDisabledTexture});
}

void Base::setTextAreaStyles(TextArea& area) {
    // The scroller inside the area has to exist before the look is applied, since it is
    // dereferenced here.
    setScrollerStyles(*area.scroller());
    // With wideControlSize as the height too, the natural shape of the area is a square, against a
    // height of controlSize for a single-line input.
    area.setSkins(inputSkins(wideControlSize));
    area.setFormats({.up = scrollTextTextFormat, .disabled = scrollTextDisabledTextFormat});
    area.setPadding(smallGutterSize);
}

void Base::setScrollTextStyles(ScrollText& text) {
    setScrollerStyles(text);
    text.setFormats({.up = scrollTextTextFormat, .disabled = scrollTextDisabledTextFormat});
    // In the order top, right, bottom, left, with one small gutter more on the right: a gutter of
    // 20 and a small gutter of 10 give 20, 30, 20, 20.
    text.setPadding({gutterSize, gutterSize + smallGutterSize, gutterSize, gutterSize});
}

}  // namespace mirea
