/*
 * Sets up the base theme by filling its metrics, formats and textures from the stage's density and
 * then registering the looks of the standard controls. The order in initialize() matters: the
 * scale feeds the sizes, the sizes feed the fonts and the callout padding, and the scale also goes
 * to the textures. The metrics, formats and textures are parts of the theme object itself, each
 * replaced as a whole by assigning a newly built struct.
 */
#include "theme/base/BaseTinsmithMobileTheme.h"

#include "kit/controls/Callout.h"
#include "kit/display/Stage.h"
#include "theme/builtInFile.h"

namespace mirea {
namespace {

// The app's regular text is the Bold cut, and its bold text the Heavy one. The HTML labels use the same two files.
constexpr auto SOURCE_HAN_SANS_JP_NORMAL = "fonts/Bold.otf";
constexpr auto SOURCE_HAN_SANS_JP_BOLD = "fonts/Black.otf";
constexpr FontDescription FOR_NEWS_SOURCE_HAN_SANS_JP_NORMAL{BaseFormats::FONT_NAME_FOR_NEWS};
constexpr FontDescription FOR_NEWS_SOURCE_HAN_SANS_JP_BOLD{BaseFormats::FONT_NAME_FOR_NEWS, true};

// A solid tile of 100 by 100 in the modal colour at opacity 0.8, so the screen behind a pop-up
// still shows through faintly.
Skin popUpOverlayFactory() {
    return Skin::solid(rgb(BaseMetrics::MODAL_OVERLAY_COLOR, BaseMetrics::MODAL_OVERLAY_ALPHA), {100, 100});
}

}  // namespace

BaseTinsmithMobileTheme::BaseTinsmithMobileTheme(bool scaleToDPI) : _scaleToDPI(scaleToDPI) {}

void BaseTinsmithMobileTheme::embedFonts() {
    // Each file is registered once under two descriptions, so ordinary controls and HTML labels
    // reach the same cut by different family names.
    Fonts::embed(builtInFile(SOURCE_HAN_SANS_JP_NORMAL), QFont::Bold,
                 {regularFontDescription, FOR_NEWS_SOURCE_HAN_SANS_JP_NORMAL});
    Fonts::embed(builtInFile(SOURCE_HAN_SANS_JP_BOLD), QFont::Black,
                 {boldFontDescription, FOR_NEWS_SOURCE_HAN_SANS_JP_BOLD});
}

void BaseTinsmithMobileTheme::dispose() {
    // Resets the atlas pointer to null and empties the skins before the base class does its own
    // cleanup.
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

// Runs as the last step of initialize(), when the sizes, formats and skins have their final
// values.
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
    // Without scaling to DPI the screen's own density is the reference, so the division below
    // gives exactly 1. With it, a screen at half the reference density gives 0.5, and the cast
    // keeps that fraction.
    _originalDPI = _scaleToDPI ? reference : density.unitsPerInch;
    scale = static_cast<qreal>(density.unitsPerInch) / _originalDPI;
    // Divides out the native scale for the text editors: a scale of 1 on a screen with nativeScale
    // 2 gives 0.5.
    stageTextScale = scale / density.nativeScale;
}

void BaseTinsmithMobileTheme::initializeDimensions() {
    static_cast<BaseMetrics&>(*this) = {scale, stageTextScale};
}

void BaseTinsmithMobileTheme::initializeFonts() {
    // Copies just the metrics part of the theme into `sizes`, so this must run after
    // initializeDimensions and again whenever the metrics change.
    static_cast<BaseFormats&>(*this) = {.sizes = *this};
}

void BaseTinsmithMobileTheme::initializeTextures() {
    // The atlas has to be set before this runs, otherwise the skins come out empty.
    static_cast<BaseTextures&>(*this) = {atlas, scale};
}

void BaseTinsmithMobileTheme::initializeGlobals() {
    Stage::current().popUps().setOverlaySkin(popUpOverlayFactory());
    // Reads a scaled size, so it depends on initializeDimensions having run.
    Callout::stagePadding = smallGutterSize;
}

void BaseTinsmithMobileTheme::initializeStage() {
    Stage::current().window()->setColor(PRIMARY_BACKGROUND_COLOR);
}

// Works on a copy and returns it, so the caller's skins keep their size. The up skin is always
// sized; the other states are sized only if present, and a missing one stays missing.
PerState<Skin> BaseTinsmithMobileTheme::sized(PerState<Skin> skins, qreal width, qreal height) {
    skins.up.size = {width, height};
    for (auto* entry : {&skins.down, &skins.disabled, &skins.focused, &skins.selected, &skins.selectedDown,
                        &skins.selectedDisabled}) {
        if (*entry) (*entry)->size = {width, height};
    }
    return skins;
}

}  // namespace mirea
