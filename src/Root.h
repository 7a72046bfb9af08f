#pragma once

#include "kit/assets/AssetManager.h"
#include "kit/controls/LayoutGroup.h"
#include "platform/Current.h"

namespace mirea {

/// Holds everything that the app shows but its pop-ups, and runs the start-up gate: an identity is fetched when none is
/// stored, the server checks it and then the app's version, and only then does the navigator start.
class Root : public LayoutGroup, public Current<Root> {
public:
    Root() { setAnchors(Anchors::fill()); }

    /// The assets of the folders "sound" and "images/2x".
    static const AssetManager& sAssets() { return *current()._assets; }

    /// Takes over the splash picture and the loaded assets, and starts the gate.
    void contentsStart(const Texture& background, std::unique_ptr<AssetManager> assets);
    /// Starts the gate at its first step.
    void callUuidCreate();
    /// The gate's last step, which is repeated whenever the app comes back to the front.
    static void checkAppVersion();

private:
    using Handler = void (Root::*)(const Event&);

    /// Listens for the events that end one step. Whichever comes first removes the listeners of all.
    void await(EventDispatcher& controller, std::initializer_list<std::pair<std::string_view, Handler>> outcomes);

    void onUuidParseSuccess(const Event& event);
    void checkUuidAbnormality();
    void onUuidNormal(const Event& event);
    void onUuidAbnormal(const Event& event);
    void onAppVersionGetSuccess(const Event& event);
    void onAppVersionGetErrorForFreeMessage(const Event& event);
    /// The controller has shown its alert, and the gate ends.
    void onParseError(const Event& /*event*/) {}

    std::unique_ptr<AssetManager> _assets;
    Control* _splash = nullptr;
};

}  // namespace mirea
