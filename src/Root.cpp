/*
 * Walks through the start-up checks as a chain of server requests: the identity, its standing,
 * then the app's version, after which the screens start. Each step asks one controller to download
 * and names a handler for each outcome. The handler of a good outcome starts the next step, while
 * the others end the chain there. The version check can also be called alone, so its success
 * handler must cope with screens that already run.
 */
#include "Root.h"

#include "RuvApp.h"
#include "kit/controls/Image.h"
#include "kit/display/Fonts.h"
#include "networkutil/CheckAppVersionController.h"
#include "networkutil/UuidCheckAbnormalityController.h"
#include "screens/ScreenController.h"
#include "sounds/SoundController.h"
#include "utils/AlertController.h"

namespace mirea {
namespace {

// Compares whole entries: "1.2,1.30" lists version 1.2 but not 1.3. Entries are not trimmed, so a
// space after a comma counts.
bool listsThisVersion(const Value& versions) {
    return versions.text().split(',').contains(RuvApp::versionNumberString);
}

}  // namespace

void Root::contentsStart(const Texture& background, std::unique_ptr<AssetManager> assets) {
    // sAssets() dereferences this pointer, so it is set before anything else starts.
    _assets = std::move(assets);
    _splash = &add<Image>(background);
    SoundController::init();
    callUuidCreate();
    // There is time for this while the server answers.
    Fonts::preload();
}

void Root::callUuidCreate() {
    // A stored identity needs no download, so the gate goes straight to its second step.
    if (!UuidController::uuid().isEmpty()) return checkUuidAbnormality();
    auto& controller = UuidController::getInstance();
    await(controller, {{UuidController::UUID_PARSE_SUCCESS, &Root::onUuidParseSuccess},
                       {UuidController::UUID_PARSE_ERROR, &Root::onParseError}});
    controller.downLoad(ServerConnectingInfo::UUID_CHECK_SERVER_PATH, {{"uu_id", "getUUID"}});
}

void Root::checkAppVersion() {
    using Controller = CheckAppVersionController;
    auto& controller = Controller::getInstance();
    current().await(controller, {{Controller::APP_VERSION_REQUIREMENT_OK, &Root::onAppVersionGetSuccess},
                                 {Controller::APP_VERSION_REQUIREMENT_FAIL_FOR_FREE_MESSAGE,
                                  &Root::onAppVersionGetErrorForFreeMessage},
                                 {Controller::APP_VERSON_PARSE_ERROR, &Root::onParseError}});
    controller.downLoad(ServerConnectingInfo::APP_VERSION_CHECK_PATH, {{"model", ServerConnectingInfo::model()}});
}

void Root::await(EventDispatcher& controller, std::initializer_list<std::pair<std::string_view, Handler>> outcomes) {
    // A transport failure raises no event, and so leaves the listeners of the last attempt behind.
    controller.removeEventListeners(this);
    for (const auto& [type, handler] : outcomes) {
        controller.addEventListener(type, this, [this, handler = handler](const Event& event) {
            // Comes before the handler, so that listeners which the handler adds to the same
            // controller are not removed with the old ones.
            event.target->removeEventListeners(this);
            (this->*handler)(event);
        });
    }
}

void Root::onUuidParseSuccess(const Event& /*event*/) {
    // A parsed answer can still end the gate: when this returns true, no further step is started.
    if (AlertController::checkSuspendIsNecessaryForErrorTxtFromServerCallback(UuidController::getInstance())) return;
    checkUuidAbnormality();
}

void Root::checkUuidAbnormality() {
    using Controller = UuidCheckAbnormalityController;
    auto& controller = Controller::getInstance();
    await(controller, {{Controller::UUID_NORMAL, &Root::onUuidNormal},
                       {Controller::UUID_ABNORMAL, &Root::onUuidAbnormal},
                       {Controller::UUID_PARSE_ERROR, &Root::onParseError}});
    controller.downLoad(ServerConnectingInfo::UUID_ABNORMARITY_CHECK_PATH, {{"uu_id", Controller::uuid()}});
}

void Root::onUuidNormal(const Event& /*event*/) {
    checkAppVersion();
}

void Root::onUuidAbnormal(const Event& /*event*/) {
    AlertController::displayUuidAbnormalAlert();
}

void Root::onAppVersionGetSuccess(const Event& event) {
    // Either list is enough: with "ver" as "2.0,2.1" and "applying_ver" as "2.2", version 2.2
    // passes and 1.9 gets the alert. A repeated check that passes changes nothing once the screens
    // are initialized.
    if (!listsThisVersion(event.data["ver"]) && !listsThisVersion(event.data["applying_ver"])) {
        AlertController::displayAppVerNotReachRequirementAlert();
    } else if (!ScreenController::isInitialized) {
        // The shell covers the whole stage for the rest of the run.
        if (_splash) std::exchange(_splash, nullptr)->dispose();
        ScreenController::init();
    }
}

void Root::onAppVersionGetErrorForFreeMessage(const Event& /*event*/) {
    // The result is not needed, because no step follows on this path.
    AlertController::checkSuspendIsNecessaryForErrorTxtFromServerCallback(CheckAppVersionController::getInstance());
}

}  // namespace mirea
