#pragma once

#include "platform/EventDispatcher.h"
#include "platform/PushSetup.h"

namespace mirea {

/// The push-notification service. It answers a request with an event, never before the request has returned.
class PushService : public EventDispatcher {
public:
    static constexpr std::string_view APNS = "apns";
    static constexpr std::string_view FCM = "fcm";
    static constexpr std::string_view DEFAULT_SMALL_ICON = "default_small_icon";

    static constexpr std::string_view AUTHORISATION_CHANGED = "authorisation_changed";
    /// The data is the device token.
    static constexpr std::string_view REGISTER_SUCCESS = "register_success";
    static constexpr std::string_view REGISTER_FAILED = "register_failed";
    /// The user opened a notification. The data is {payload: its JSON text, inForeground: whether the app was in
    /// front}. The one that launched the app is reported once, after the first call of registerDevice().
    static constexpr std::string_view NOTIFICATION_OPENED = "notification_opened";

    enum class Authorisation { NotDetermined, Authorised, Denied };

    virtual bool isSupported() const = 0;
    virtual bool isServiceSupported(std::string_view service) const = 0;
    virtual void setUp(const PushSetup& setup) = 0;
    virtual Authorisation authorisationStatus() const = 0;
    virtual void requestAuthorisation() = 0;
    virtual void registerDevice() = 0;
};

}  // namespace mirea
