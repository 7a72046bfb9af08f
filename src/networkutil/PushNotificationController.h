#pragma once

#include "networkutil/AbstractNetworkController.h"
#include "platform/Singleton.h"

namespace mirea {

/// Keeps the device reachable by push notifications, and takes the user to the unit of one that they open.
///
/// The chain has three steps: registering with the push service, saving the token on the server, and the server's
/// check of it (CheckTokenIDController). Each success starts the next step; a chain that has stopped goes on at a later
/// activation. Only the last step ever shows the user anything.
class PushNotificationController : public AbstractNetworkController, public Singleton<PushNotificationController> {
public:
    /// The server has accepted the token.
    static constexpr std::string_view IS_MIREA_SERVER_REGIST_OK = "is_mirea_server_regist_ok";

    /// Sets up the push service.
    explicit PushNotificationController(SingletonEnforcer token);

    /// Runs the first step of the chain that is not done.
    void getTokenIDFromServer();
    /// Forgets every step, so that the chain begins anew.
    void resetChain();
    /// The stored device token, or "".
    static QString tokenID();

    /// Sends without the overlay, and not at all without a network.
    void downLoad(const Endpoint& endpoint, const Record& fields) override;

    bool isPushServerRegistered = false;
    bool isMireaServerRegistered = false;
    /// A notification was opened before the navigator existed; the top page opens its unit.
    bool isLaunchedFromPushBannerOfJumpToDetailPage = false;

private:
    void checkAndSetLocalData() override {}
    void onDownloadComplete() override;

    void authorisationChangedHandler() { checkAuthorisation(); }
    void checkAuthorisation();
    void registerNotifications();
    void pn_registerSuccessHandler(const Event& event);
    void registerToMireaServer();

    void listenForNotifications();
    void pn_notificationHandler(const Event& event);
    void pn_foregroundNotificationHandler(const QString& payload) { checkNotificationData(payload); }
    void pn_backgroundNotificationHandler(const QString& payload);
    void checkNotificationData(const QString& payload);

    bool _isSetUp = false;
};

}  // namespace mirea
