#pragma once

#include "kit/assets/AssetManager.h"
#include "theme/base/BaseTinsmithMobileTheme.h"

namespace mirea {

/// The base theme with the loading of its atlas: it initialises itself, and raises COMPLETE, when that has arrived.
class TinsmithMobileThemeWithAssetManager : public BaseTinsmithMobileTheme {
public:
    static constexpr std::string_view ATLAS_NAME = "tinsmith_mobile";

    /// Starts loading at once. Whatever is queued on `manager` already loads in the same run.
    explicit TinsmithMobileThemeWithAssetManager(const QString& assetsBasePath = "./",
                                                 std::unique_ptr<AssetManager> manager = {});

    /// Starts decoding the atlas's picture before the theme is made; see AssetManager::prefetch.
    static void prefetch(const QString& assetsBasePath);

    void dispose() override;

protected:
    void initialize() override;
    virtual void assetManager_onProgress(double progress);

    std::unique_ptr<AssetManager> assetManager;

private:
    void loadAssets(const QString& assetsBasePath);
    void initializeTextureAtlas();
};

}  // namespace mirea
