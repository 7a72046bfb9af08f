/*
 * Loads the atlas and starts the theme when it is there. The constructor queues the files and
 * returns; the progress callback later runs initialize, which fetches the atlas before the base
 * theme sets itself up.
 */
#include "theme/base/TinsmithMobileThemeWithAssetManager.h"

namespace mirea {
namespace {

// Shared by the queue and prefetch, so that both ask for the same path.
constexpr auto ATLAS_PICTURE = "images/tinsmith_mobile.png";
constexpr const char* assetPaths[] = {"images/tinsmith_mobile.xml", ATLAS_PICTURE};

QString folderPath(QString path) {
    // "assets" becomes "assets/", but an empty path stays empty, since a lone slash would point to
    // the root.
    if (!path.isEmpty() && !path.endsWith('/')) path += '/';
    return path;
}

}  // namespace

TinsmithMobileThemeWithAssetManager::TinsmithMobileThemeWithAssetManager(const QString& assetsBasePath,
                                                                         std::unique_ptr<AssetManager> manager)
    : assetManager(manager ? std::move(manager) : std::make_unique<AssetManager>()) {
    loadAssets(assetsBasePath);
    // Reading the system's font configuration takes a while, and the atlases decode on other threads meanwhile.
    embedFonts();
}

void TinsmithMobileThemeWithAssetManager::prefetch(const QString& assetsBasePath) {
    AssetManager::prefetch(folderPath(assetsBasePath) + ATLAS_PICTURE);
}

void TinsmithMobileThemeWithAssetManager::dispose() {
    // The base class goes first, while the manager that supplied its atlas still exists.
    BaseTinsmithMobileTheme::dispose();
    assetManager.reset();
}

void TinsmithMobileThemeWithAssetManager::initialize() {
    initializeTextureAtlas();
    BaseTinsmithMobileTheme::initialize();
}

void TinsmithMobileThemeWithAssetManager::assetManager_onProgress(double progress) {
    if (progress < 1) return;
    // Listeners to COMPLETE must find the theme ready, so it is set up before the event goes out.
    initialize();
    dispatchEvent(COMPLETE);
}

void TinsmithMobileThemeWithAssetManager::loadAssets(const QString& assetsBasePath) {
    const QString basePath = folderPath(assetsBasePath);
    const qreal ownScaleFactor = assetManager->scaleFactor();
    // The theme's files are queued at a scale of 1, and the manager's own factor is put back
    // afterwards for other uses.
    assetManager->setScaleFactor(1);
    for (const char* path : assetPaths) {
        assetManager->enqueue(basePath + path);
    }
    assetManager->setScaleFactor(ownScaleFactor);
    assetManager->loadQueue([this](double progress) { assetManager_onProgress(progress); });
}

void TinsmithMobileThemeWithAssetManager::initializeTextureAtlas() {
    atlas = assetManager->getTextureAtlas(ATLAS_NAME);
}

}  // namespace mirea
