/*
 * Posts the push token once PushNotificationController reports it registered, and keeps the
 * outcome in isTokenIDChecked.
 */
#include "networkutil/CheckTokenIDController.h"

#include "networkutil/PushNotificationController.h"
#include "utils/AlertController.h"

namespace mirea {

// The subscription begins with the instance, so this must be built before that notice is raised.
CheckTokenIDController::CheckTokenIDController(SingletonEnforcer /*token*/) {
    PushNotificationController::getInstance().addEventListener(PushNotificationController::IS_MIREA_SERVER_REGIST_OK,
                                                               this, &CheckTokenIDController::onIsMireaServerRegistOk);
}

void CheckTokenIDController::onIsMireaServerRegistOk() {
    const QString token = PushNotificationController::tokenID();
    if (token.isEmpty()) return;
    downLoad(ServerConnectingInfo::PUSH_TOKEN_CHECK_PATH,
             {{"tokun_id", token}, {"model", ServerConnectingInfo::pushModel()}});
}

void CheckTokenIDController::readAnswer() {
    const QString result = parseJson(firstObject())["result"].text();
    // Two results set the flag and one clears it. Any other text leaves it as it was, so an
    // earlier confirmation stands.
    if (result == "token_ok" || result == "regist_ok") isTokenIDChecked = true;
    if (result == "regist_error") isTokenIDChecked = false;
}

void CheckTokenIDController::reportUnreadable(const Record& /*data*/) {
    AlertController::displayIregalCallbackAlet3();
    displayAppSuspend();
}

}  // namespace mirea
