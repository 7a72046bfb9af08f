#include "networkutil/PushNotificationController.h"

#include "networkutil/CheckTokenIDController.h"
#include "networkutil/UuidController.h"
#include "platform/Device.h"
#include "platform/SealedStore.h"
#include "screens/ScreenController.h"
#include "screens/ScreenList.h"
#include "utils/AlertController.h"

namespace mirea {
namespace {

constexpr std::string_view TOKEN_KEY = "tokenID";

/// Leaving one of these loses what the user has typed, so a notification asks first.
constexpr std::string_view DATA_ENTRY_SCREENS[] = {
    ScreenList::TRIAL_APPLICATION_SCREEN,
    ScreenList::TRIAL_APPLICATION_CONFIRM_SCREEN,
    ScreenList::EDIT_CONDITION_SEARCH_ARTICLE_SCREEN,
    ScreenList::EDIT_CONDITION_SEARCH_ARTICLE_CONFIRM_SCREEN,
    ScreenList::EDIT_PERSONAL_INFO_TRIAL_APPLICATION_SCREEN,
    ScreenList::EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_CONFIRM_SCREEN,
};

PushService& service() {
    return Device::current().push();
}

PushSetup setupFor(std::string_view serviceName) {
    const PushSetup::Action accept{.title = "Accept",
                                   .identifier = "ACCEPT_IDENTIFIER",
                                   .opensApplication = true,
                                   .icon = PushService::DEFAULT_SMALL_ICON};
    const PushSetup::Action remove{.title = "Delete",
                                   .identifier = "DELETE_IDENTIFIER",
                                   .isDestructive = true,
                                   .icon = PushService::DEFAULT_SMALL_ICON};
    return {.service = serviceName,
            .sandbox = false,
            .showsInForeground = true,
            .categories = {{"INVITE_CATEGORY", {accept, remove}}},
            .channels = {{"push_channel", "PushChannel"}}};
}

}  // namespace

PushNotificationController::PushNotificationController(SingletonEnforcer /*token*/) {
    const std::string_view name =
        service().isServiceSupported(PushService::APNS) ? PushService::APNS : PushService::FCM;
    _isSetUp = service().isSupported() && service().isServiceSupported(name);
    if (!_isSetUp) return;
    service().setUp(setupFor(name));
    service().addEventListener(PushService::AUTHORISATION_CHANGED, this,
                               &PushNotificationController::authorisationChangedHandler);
}

void PushNotificationController::getTokenIDFromServer() {
    if (!_isSetUp) return;
    if (!isPushServerRegistered) {
        checkAuthorisation();
    } else if (!isMireaServerRegistered) {
        registerToMireaServer();
    } else if (auto& check = CheckTokenIDController::getInstance(); !check.isTokenIDChecked) {
        check.onIsMireaServerRegistOk();
    }
}

void PushNotificationController::resetChain() {
    isMireaServerRegistered = false;
    isPushServerRegistered = false;
    CheckTokenIDController::getInstance().isTokenIDChecked = false;
}

QString PushNotificationController::tokenID() {
    return SealedStore::current().getItem(TOKEN_KEY).value_or(QByteArray());
}

void PushNotificationController::downLoad(const Endpoint& endpoint, const Record& fields) {
    if (checkOnline()) send(endpoint, fields);
}

void PushNotificationController::onDownloadComplete() {
    try {
        if (errorTextOf(parseJson(answer()))) return;
    } catch (const JsonError&) {
        return;
    }
    isMireaServerRegistered = true;
    dispatchEvent(IS_MIREA_SERVER_REGIST_OK);
}

void PushNotificationController::checkAuthorisation() {
    const PushService::Authorisation status = service().authorisationStatus();
    if (status == PushService::Authorisation::NotDetermined) service().requestAuthorisation();
    if (status != PushService::Authorisation::Authorised) return;
    resetChain();
    registerNotifications();
}

void PushNotificationController::registerNotifications() {
    service().addEventListener(PushService::REGISTER_SUCCESS, this,
                               &PushNotificationController::pn_registerSuccessHandler);
    listenForNotifications();
    service().registerDevice();
}

void PushNotificationController::pn_registerSuccessHandler(const Event& event) {
    isPushServerRegistered = true;
    SealedStore::current().setItem(TOKEN_KEY, event.data.text().toUtf8());
    registerToMireaServer();
}

void PushNotificationController::registerToMireaServer() {
    const QString token = tokenID();
    const QString uuid = UuidController::uuid();
    if (token.isEmpty() || uuid.isEmpty()) return;
    downLoad(ServerConnectingInfo::REGIST_TOKEN_ID_SERVER_PATH,
             {{"tokun_id", token}, {"uuid", uuid}, {"model", ServerConnectingInfo::pushModel()}});
}

void PushNotificationController::listenForNotifications() {
    service().addEventListener(PushService::NOTIFICATION_OPENED, this,
                               &PushNotificationController::pn_notificationHandler);
}

void PushNotificationController::pn_notificationHandler(const Event& event) {
    service().removeEventListener(PushService::NOTIFICATION_OPENED, this,
                                  &PushNotificationController::pn_notificationHandler);
    Clock::current().delayedCall(this, 2000ms, [this] { listenForNotifications(); });

    const QString payload = event.data["payload"].text();
    event.data["inForeground"] == true ? pn_foregroundNotificationHandler(payload)
                                       : pn_backgroundNotificationHandler(payload);
}

void PushNotificationController::pn_backgroundNotificationHandler(const QString& payload) {
    Clock::current().delayedCall(this, 200ms, [this, payload] { checkNotificationData(payload); });
}

void PushNotificationController::checkNotificationData(const QString& payload) {
    const auto target = PushNotificationTarget::fromPayload(payload, Settings::current().isIos());
    if (!target) return;
    ScreenList::fromPushNotificationObj = target;
    if (!ScreenController::navigator()) {
        isLaunchedFromPushBannerOfJumpToDetailPage = true;
    } else if (ScreenController::isActiveAmong(DATA_ENTRY_SCREENS)) {
        AlertController::displayPushNotificationScreenTransitionAlert();
    } else {
        ScreenController::jumpToPushDetailPageFromTopPagerOnPushNotification();
    }
}

}  // namespace mirea
