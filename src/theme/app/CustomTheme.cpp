/*
 * Loads the app's atlas and runs the start of the theme, and holds the helpers from which the
 * looks are built. The constructor hands a filled asset queue to the base class, which reports
 * progress through assetManager_onProgress() and sets up fonts and looks through initialize() and
 * initializeStyleProviders(). Each of these overrides calls its base version first and then adds
 * the app's part. Pictures are fetched by name from the loaded atlas, so a setter that needs one
 * can run only after loading.
 */
#include "theme/app/CustomTheme.h"

#include <QCoreApplication>

#include "kit/controls/Button.h"

namespace mirea {
namespace {

// Used by both the queue and prefetch(), so that the picture decoded early is the one loaded
// later.
constexpr auto ATLAS_PICTURE = "/images/customTinsmithAssets.png";

// Queues the atlas picture together with the XML that describes it. It asks for the application's
// folder, so the application object has to exist by now. The manager passes to the base class,
// which takes over ownership.
std::unique_ptr<AssetManager> queueAppAtlas() {
    auto manager = std::make_unique<AssetManager>();
    manager->enqueue(QCoreApplication::applicationDirPath() + ATLAS_PICTURE);
    manager->enqueue(QCoreApplication::applicationDirPath() + "/images/customTinsmithAssets.xml");
    return manager;
}

}  // namespace

CustomTheme::CustomTheme(SingletonEnforcer /*token*/)
    : TinsmithMobileThemeWithAssetManager(QCoreApplication::applicationDirPath(), queueAppAtlas()) {}

// `programFolder` has to be the folder that applicationDirPath() will return later, as the
// constructor builds its paths from that. It is a parameter because Qt cannot give the folder
// before the application object exists. Of the app's atlas just the picture is started here; the
// XML waits for the queue.
void CustomTheme::prefetch(const QString& programFolder) {
    TinsmithMobileThemeWithAssetManager::prefetch(programFolder);
    AssetManager::prefetch(programFolder + ATLAS_PICTURE);
}

// The atlas is used at once, without a test for its presence, so it must be loaded before this is
// called.
Texture CustomTheme::texture(std::string_view name) {
    return sCustomTinsmithAssets().getTextureAtlas(CUSTOM_ASSETS_NAME)->getTexture(name);
}

void CustomTheme::initialize() {
    TinsmithMobileThemeWithAssetManager::initialize();
    // The copies are taken after the base class has run, and regular() and bold() read them. A
    // format made before this point would get default fonts.
    sRegularFontDiscription = regularFontDescription;
    sBoldFontDiscription = boldFontDescription;
}

void CustomTheme::initializeStyleProviders() {
    TinsmithMobileThemeWithAssetManager::initializeStyleProviders();
    addFrameLooks();
    addAppButtonLooks();
    addLabelLooks();
    addLinkLooks();
    addAlertLooks();
    addAppListLooks();
    addAppInputLooks();
}

void CustomTheme::assetManager_onProgress(double progress) {
    TinsmithMobileThemeWithAssetManager::assetManager_onProgress(progress);
    // Stored before the event goes out, so a listener that reads `_progressNum` finds the new
    // value. The base class has handled the value before either step.
    _progressNum = progress;
    dispatchEvent(PROGRESS);
}

Skin CustomTheme::nineSlice(std::string_view name, const QRectF& grid) {
    return Skin::nineSlice(texture(name), grid);
}

Filter CustomTheme::dropShadow() {
    return Filter::dropShadow(rgb(BLACK, 0.5), 5, 120);
}

void CustomTheme::setPictureButtonStyles(Button& button, std::string_view name) {
    button.setSkins({picture(name)});
    button.setFilter(dropShadow());
}

// A format in exact white is swapped for the pressed state by a new bold one of the same size in
// black: bold(25, WHITE) becomes bold(25). The new format keeps nothing but the size, so a white
// regular font would turn bold when pressed, and alignment or leading would be lost. Any other
// colour is used unchanged in both states.
void CustomTheme::setLabelButtonStyles(Button& button, qreal padding, const TextFormat& format,
                                       std::string_view upSkin) {
    button.setSkins({.up = nineSlice(upSkin), .down = nineSlice("btn_scale9_background_selected")});
    button.setPadding(padding);
    // White suits a dark up skin, but could not be read on the pale down skin.
    button.setLabelFormats({.up = format, .down = format.color == rgb(WHITE) ? bold(format.size) : format});
    button.setFilter(dropShadow());
}

}  // namespace mirea
