#pragma once

#include <QUrl>

#include "platform/Current.h"
#include "platform/Geolocation.h"
#include "platform/Playback.h"
#include "platform/PushService.h"

namespace mirea {

/// Everything that the app asks of the phone around it. The program makes a SystemDevice, a test a fake one.
class Device : public EventDispatcher, public Current<Device> {
public:
    /// The app has come to the front.
    static constexpr std::string_view ACTIVATE = "activate";
    /// The app has left the front.
    static constexpr std::string_view DEACTIVATE = "deactivate";

    /// On a desktop the window stays in sight when it leaves the front.
    virtual bool isDesktop() const = 0;
    /// False only when the device knows that it cannot reach the server.
    virtual bool isOnline() = 0;
    /// Hands an address to the browser, the map app or the store.
    virtual void openUrl(const QUrl& url) = 0;
    /// Starts a sound on a new channel, mixed with whatever else is playing, also in other apps.
    virtual SoundChannel playSound(const Playback& playback) = 0;
    /// A new service object; none on a device without geolocation.
    virtual std::unique_ptr<Geolocation> createGeolocation() = 0;
    virtual PushService& push() = 0;
};

}  // namespace mirea
