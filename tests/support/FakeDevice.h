#pragma once

#include "platform/Device.h"
#include "platform/LocalPushService.h"

namespace mirea {

/// The push service of a test device. It can also leave a registration unanswered, as a real service may: the app then
/// hears of neither success nor failure, nor of the notification that launched it.
class FakePushService : public LocalPushService {
public:
    using LocalPushService::LocalPushService;

    void registerDevice() override {
        if (answersRegistration) LocalPushService::registerDevice();
    }

    bool answersRegistration = true;
};

/// The device of a test: it notes what the app asks of it, and the test plays the user and the system. Its answers come
/// as delayed calls of 0 ms, so they arrive when the clock is advanced.
class FakeDevice : public Device {
public:
    bool isDesktop() const override { return false; }
    bool isOnline() override { return online; }
    void openUrl(const QUrl& url) override { openedUrls.push_back(url); }
    SoundChannel playSound(const Playback& playback) override;
    std::unique_ptr<Geolocation> createGeolocation() override;
    /// Also the test's side of the service: its behaviour, set-up, authorisation and opened notifications.
    FakePushService& push() override { return _push; }

    void activate() { dispatchEvent(ACTIVATE); }
    void deactivate() { dispatchEvent(DEACTIVATE); }

    /// Both reach the service objects that exist, and those that are made later.
    void reportPosition(Position position);
    void setGeolocationMuted(bool muted);
    /// Whether the app holds a service object.
    bool isFollowingPosition() const;

    bool online = true;
    bool hasGeolocation = true;
    std::vector<QUrl> openedUrls;
    std::vector<Playback> sounds;

private:
    FakePushService _push{{.token = "fake-device-token"}};
    QList<QPointer<Geolocation>> _geolocations;
    std::optional<Position> _position;
    bool _isMuted = false;
};

}  // namespace mirea
