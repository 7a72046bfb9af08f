/*
 * Acts out a push service from the values in `behaviour`. A request only queues its answer on the
 * clock, and the answer reads `behaviour` and the current status when it runs, so changes made in
 * between count.
 */
#include "platform/LocalPushService.h"

#include "platform/Clock.h"
#include "platform/Settings.h"

namespace mirea {

bool LocalPushService::isServiceSupported(std::string_view service) const {
    return isSupported() && service == (Settings::current().isIos() ? APNS : FCM);
}

void LocalPushService::requestAuthorisation() {
    Clock::current().delayedCall(this, 0ms, [this] {
        // A status set since the request stands.
        if (_authorisation == Authorisation::NotDetermined) setAuthorisation(behaviour.answer);
    });
}

void LocalPushService::registerDevice() {
    Clock::current().delayedCall(this, 0ms, [this] {
        if (_authorisation == Authorisation::Authorised && !behaviour.token.isEmpty()) {
            dispatchEvent(REGISTER_SUCCESS, behaviour.token);
        } else {
            dispatchEvent(REGISTER_FAILED);
        }
    });
    // The exchange empties the stored payload, so a second registration does not report it again.
    // It is reported whether or not registration succeeds.
    if (const auto payload = std::exchange(_launchPayload, std::nullopt)) {
        Clock::current().delayedCall(this, 0ms, [this, payload] { openNotification(*payload, false); });
    }
}

void LocalPushService::setAuthorisation(Authorisation status) {
    // Setting the status already held dispatches nothing.
    if (std::exchange(_authorisation, status) != status) dispatchEvent(AUTHORISATION_CHANGED);
}

void LocalPushService::openNotification(const QString& payload, bool inForeground) {
    dispatchEvent(NOTIFICATION_OPENED, Record{{"payload", payload}, {"inForeground", inForeground}});
}

}  // namespace mirea
