#pragma once

#include <limits>

#include "kit/assets/AssetManager.h"
#include "kit/controls/Image.h"
#include "kit/display/Stage.h"
#include "utils/ProgressBar.h"

namespace mirea {

/// The app. It fits the stage to its window, shows the splash while the assets and the theme load, hands over to the
/// Root, and handles every return to the front. It needs the current clock, device, store and settings.
class RuvApp : public QObject {
public:
    static constexpr const char* versionNumberString = MIREA_VERSION;
    /// Set by the update prompt: the next activation checks the version again.
    static inline bool isUpdateing = false;

    explicit RuvApp(QQuickWindow& window);

private:
    void placeSplash();
    void loadAssets();
    void checkAssetsDataDownLoaded();
    void dataLoaded();
    void removeElements();
    void onActive();

    QQuickWindow& _window;
    Stage _stage;
    /// These two lie over the stage until the hand-over.
    std::unique_ptr<Image> _background;
    std::unique_ptr<ProgressBar> _progressBar;
    std::unique_ptr<AssetManager> _assets;
    double _assetsLoadedRatio = std::numeric_limits<double>::quiet_NaN();
    bool _isOnActiveWaiting = false;
};

}  // namespace mirea
