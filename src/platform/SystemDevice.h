#pragma once

#include "platform/Device.h"
#include "platform/LocalPushService.h"
#include "platform/NotificationInbox.h"
#include "platform/Settings.h"
#include "platform/SoundPlayer.h"

namespace mirea {

/// The device that the program runs on, as far as the settings do not stand in for it. Sound, positioning and
/// reachability start at their first use.
class SystemDevice : public QObject, public Device {
public:
    /// The data folder must exist.
    explicit SystemDevice(const Settings& settings);

    bool isDesktop() const override;
    bool isOnline() override;
    /// Opens no local file.
    void openUrl(const QUrl& url) override;
    SoundChannel playSound(const Playback& playback) override { return _sound.play(playback); }
    std::unique_ptr<Geolocation> createGeolocation() override;
    LocalPushService& push() override { return _push; }

private:
    void onStateChanged(Qt::ApplicationState state);
    void onNotification(const QString& payload);

    Settings _settings;
    bool _isActive;
    SoundPlayer _sound;
    LocalPushService _push;
    NotificationInbox _inbox;
};

}  // namespace mirea
