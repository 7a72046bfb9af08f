#include "theme/base/BaseTinsmithMobileTheme.h"

#include "kit/controls/Callout.h"
#include "kit/display/Stage.h"
#include "theme/builtInFile.h"

namespace mirea {

void BaseTinsmithMobileTheme::dispose() {
    static_cast<BaseTextures&>(*this) = {};
    Theme::dispose();
}

void BaseTinsmithMobileTheme::initialize() {
    initializeScale();
    initializeDimensions();
    initializeFonts();
    initializeTextures();
    initializeGlobals();
    initializeStage();
    initializeStyleProviders();
}

void BaseTinsmithMobileTheme::initializeStyleProviders() {
    addButtonLooks();
    addContainerLooks();
    addTextLooks();
    addListLooks();
    addInputLooks();
    addRangeLooks();
    addSwitchLooks();
    addMediaLooks();
}

void BaseTinsmithMobileTheme::initializeScale() {
    const Density density = Stage::current().density();
    const int reference = density.isTablet ? ORIGINAL_DPI_IPAD_RETINA : ORIGINAL_DPI_IPHONE_RETINA;
    _originalDPI = _scaleToDPI ? reference : density.unitsPerInch;
    scale = static_cast<qreal>(density.unitsPerInch) / _originalDPI;
    stageTextScale = scale / density.nativeScale;
}

void BaseTinsmithMobileTheme::initializeDimensions() {
    static_cast<BaseMetrics&>(*this) = {scale, stageTextScale};
}

void BaseTinsmithMobileTheme::initializeFonts() {
    // The app's regular text is the Bold cut, and its bold text the Heavy one.
    Fonts::embed(builtInFile("fonts/Bold.otf"), QFont::Bold, {regularFontDescription, {FONT_NAME_FOR_NEWS}});
    Fonts::embed(builtInFile("fonts/Black.otf"), QFont::Black, {boldFontDescription, {FONT_NAME_FOR_NEWS, true}});
    static_cast<BaseFormats&>(*this) = {.sizes = *this};
}

void BaseTinsmithMobileTheme::initializeTextures() {
    static_cast<BaseTextures&>(*this) = {atlas, scale};
}

void BaseTinsmithMobileTheme::initializeGlobals() {
    Stage::current().popUps().setOverlaySkin(Skin::solid(rgb(MODAL_OVERLAY_COLOR, MODAL_OVERLAY_ALPHA), {100, 100}));
    Callout::stagePadding = smallGutterSize;
}

void BaseTinsmithMobileTheme::initializeStage() {
    Stage::current().window()->setColor(PRIMARY_BACKGROUND_COLOR);
}

PerState<Skin> BaseTinsmithMobileTheme::sized(PerState<Skin> skins, qreal width, qreal height) {
    skins.up.size = {width, height};
    for (auto* entry : {&skins.down, &skins.disabled, &skins.focused, &skins.selected, &skins.selectedDown,
                        &skins.selectedDisabled}) {
        if (*entry) (*entry)->size = {width, height};
    }
    return skins;
}

}  // namespace mirea
