/*
 * Shows a splash with a progress bar while the assets and the theme load, then hands the picture
 * and the assets to the Root. Two sources report progress to one check, and the hand-over happens
 * when both are complete. It empties the asset pointer, which marks it as done. From then on,
 * activations of the device drive the push token request and the repeated version check.
 */
#include "RuvApp.h"

#include <QCoreApplication>

#include <cmath>

#include "Root.h"
#include "networkutil/PushNotificationController.h"
#include "platform/Device.h"
#include "platform/mapLargeBlocks.h"
#include "screens/ScreenController.h"
#include "theme/app/CustomTheme.h"
#include "theme/builtInFile.h"

namespace mirea {
namespace {

// In stage units; placeSplash() scales it to the window.
constexpr QSize BAR_SIZE(175, 20);

Texture splashPicture(const Stage& stage) {
    // The first frame waits for this picture to be decoded and uploaded, so it is no larger than the window needs.
    QImage image = QImage::fromData(builtInFile(stage.pixelsPerUnit() > 1 ? "splash.png" : "splash-small.png"), "PNG");
    // Makes either file span the stage's width: a picture with twice as many pixels as the stage
    // has units gets density 2. It is worked out before the image is moved away.
    const qreal density = image.width() / Stage::WIDTH;
    return {std::move(image), density};
}

}  // namespace

RuvApp::RuvApp(QQuickWindow& window) : _window(window), _stage(window) {
    mapLargeBlocks();
    // The Root must exist before the hand-over, which reaches it through Root::current().
    _stage.add<Root>();
    loadAssets();

    _background = make<Image>(splashPicture(_stage));
    _background->setParentItem(window.contentItem());
    _progressBar = std::make_unique<ProgressBar>(BAR_SIZE.width(), BAR_SIZE.height());
    _progressBar->setParentItem(window.contentItem());
    placeSplash();
    for (const auto resized : {&QWindow::widthChanged, &QWindow::heightChanged}) {
        // The picture is the context of the connection, so resizing stops calling placeSplash()
        // once removeElements() has destroyed it.
        connect(&window, resized, _background.get(), [this] { placeSplash(); });
    }

    if (Device& device = Device::current(); !device.isDesktop()) {
        device.addEventListener(Device::DEACTIVATE, this, [this] { _stage.setSuspended(true); });
        device.addEventListener(Device::ACTIVATE, this, [this] { _stage.setSuspended(false); });
    }
}

void RuvApp::placeSplash() {
    const QRectF viewport = Stage::viewportIn(_window.size());
    // In a viewport twice as wide as the stage, the bar becomes 350 by 40.
    const QSizeF bar = QSizeF(BAR_SIZE) * viewport.width() / Stage::WIDTH;
    _background->place(viewport);
    _progressBar->setSize({std::floor(bar.width()), std::floor(bar.height())});
    _progressBar->setPosition({viewport.center().x() - _progressBar->width() / 2, 0.7 * viewport.height()});
}

void RuvApp::loadAssets() {
    _assets = std::make_unique<AssetManager>();
    _assets->enqueue(QCoreApplication::applicationDirPath() + "/sound");
    _assets->enqueue(QCoreApplication::applicationDirPath() + "/images/2x");
    _assets->loadQueue([this](double ratio) {
        // Stored even while there is no bar, since loading starts before the bar is made.
        _assetsLoadedRatio = ratio;
        if (_progressBar) checkAssetsDataDownLoaded();
    });
    // The theme embeds its fonts as it is made, while these load on other threads.
    CustomTheme::getInstance().addEventListener(CustomTheme::PROGRESS, this, &RuvApp::checkAssetsDataDownLoaded);
}

void RuvApp::checkAssetsDataDownLoaded() {
    // The hand-over runs once, and the splash may be gone before the last report.
    if (!_assets || !_progressBar) return;
    // Assets at 0.5 and a finished theme give 0.75. Until the assets first report, their ratio is
    // NaN, which makes the sum NaN and never equal to 1.
    const double progress = (_assetsLoadedRatio + CustomTheme::_progressNum) / 2;
    _progressBar->setRatio(progress);
    if (progress == 1) dataLoaded();
}

void RuvApp::dataLoaded() {
    CustomTheme::getInstance().removeEventListener(CustomTheme::PROGRESS, this, &RuvApp::checkAssetsDataDownLoaded);
    // The move leaves _assets null, and checkAssetsDataDownLoaded() relies on that to hand over
    // only once.
    Root::current().contentsStart(_background->backgroundSkin().texture, std::move(_assets));
    Clock::current().delayedCall(this, 150ms, [this] { removeElements(); });
    Device::current().addEventListener(Device::ACTIVATE, this, &RuvApp::onActive);
    // Called directly as well, so that the token request does not wait for the next activation.
    onActive();
}

void RuvApp::removeElements() {
    _background.reset();
    _progressBar.reset();
}

void RuvApp::onActive() {
    // Activations within a second of an accepted one are dropped: of those at 0, 400 and 1100 ms,
    // the first and the last count.
    if (std::exchange(_isOnActiveWaiting, true)) return;
    Clock& clock = Clock::current();
    clock.delayedCall(this, 1000ms, [this] { _isOnActiveWaiting = false; });
    clock.delayedCall(this, 500ms, [] { PushNotificationController::getInstance().getTokenIDFromServer(); });
    // The exchange stands first, so the flag is cleared even when the screens already run. With
    // neither condition met, the version check is left to the gate.
    if (std::exchange(isUpdateing, false) || ScreenController::isInitialized) Root::checkAppVersion();
}

}  // namespace mirea
