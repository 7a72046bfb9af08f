/*
 * Runs the real SystemDevice and its push, position, sound, address and network parts against a
 * temporary data folder. The fixture collects the events of listened types, and events() first
 * lets due work run on the manual clock and then hands over what has gathered. Tests therefore
 * act, call events() and compare the complete list, including its order. Where hardware or the
 * desktop would answer, a setting, a fake source or a URL handler takes its place.
 */
#include <QDesktopServices>
#include <QGeoPositionInfoSource>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include "platform/SystemDevice.h"
#include "platform/SystemGeolocation.h"
#include "platform/Waveform.h"
#include "support/ManualClock.h"
#include "support/Printers.h"
#include "support/waitUntil.h"

namespace mirea {
namespace {

using Authorisation = PushService::Authorisation;
using Events = std::vector<std::pair<std::string_view, Value>>;

class RealDevice : public QObject, public testing::Test {
protected:
    // Keeps what devices store inside the temporary folder. Tests change other settings before
    // they construct a device.
    RealDevice() { settings.dataDir = folder.path(); }

    void listen(EventDispatcher& source, std::initializer_list<std::string_view> types) {
        for (const auto type : types) {
            // The type is captured as a view, so it must refer to text that lasts, as the event
            // constants do.
            source.addEventListener(type, this,
                                    [this, type](const Event& event) { _events.emplace_back(type, event.data); });
        }
    }

    /// What has been raised since the last call, or is due now.
    Events events() {
        clock.advance(0ms);
        // Empties the list as well, so each event is seen by one call only.
        return std::exchange(_events, {});
    }

    static Value opened(const char* payload) { return Record{{"payload", payload}, {"inForeground", false}}; }
    static Value at(double latitude, double longitude) {
        return Record{{"latitude", latitude}, {"longitude", longitude}};
    }

    ManualClock clock;
    QTemporaryDir folder;
    Settings settings;

private:
    Events _events;
};

TEST_F(RealDevice, PushAsksThenRegistersWithAStableTokenAndReportsTheLaunchNotificationOnce) {
    // This device is gone before the next one is made, so an equal token later on must come from
    // what the data folder keeps.
    const QString tokenOfEarlierRun = SystemDevice(settings).push().behaviour.token;
    SystemDevice device(settings);
    auto& push = device.push();
    push.setLaunchNotification("{}");
    EXPECT_EQ(push.authorisationStatus(), Authorisation::NotDetermined);

    push.requestAuthorisation();
    // Listening starts after the request and still hears its result, because that is delivered
    // only once the clock is advanced.
    listen(push, {push.AUTHORISATION_CHANGED, push.REGISTER_SUCCESS, push.NOTIFICATION_OPENED});
    EXPECT_EQ(events(), (Events{{push.AUTHORISATION_CHANGED, {}}}));
    EXPECT_EQ(push.authorisationStatus(), Authorisation::Authorised);
    push.registerDevice();
    // The launch notification waits for the registration and follows its success. The second
    // registration below must not bring it again.
    EXPECT_EQ(events(), (Events{{push.REGISTER_SUCCESS, tokenOfEarlierRun}, {push.NOTIFICATION_OPENED, opened("{}")}}));
    push.registerDevice();
    EXPECT_EQ(events(), (Events{{push.REGISTER_SUCCESS, tokenOfEarlierRun}}));
}

TEST_F(RealDevice, PushMayBeUnsupportedOrDenied) {
    settings.push = Settings::Push::Unsupported;
    EXPECT_FALSE(SystemDevice(settings).push().isSupported());

    settings.push = Settings::Push::Denied;
    SystemDevice device(settings);
    listen(device.push(), {PushService::REGISTER_SUCCESS, PushService::REGISTER_FAILED});
    device.push().requestAuthorisation();
    device.push().registerDevice();
    // Registration reports a failure without data. Denial of the request itself is visible in the
    // status.
    EXPECT_EQ(events(), (Events{{PushService::REGISTER_FAILED, {}}}));
    EXPECT_EQ(device.push().authorisationStatus(), Authorisation::Denied);
}

TEST_F(RealDevice, ANotificationReachesOnlyTheInstanceOnTheSameDataFolder) {
    // A Unix socket's path is limited to about a hundred bytes, so the folder with 120 letters
    // shows that delivery does not depend on a short path.
    for (const QString& name : {QString("short"), QString(120, 'x')}) {
        settings.dataDir = folder.filePath(name);
        QDir().mkpath(settings.dataDir);
        // With no instance listening, delivery reports false instead of waiting for one.
        EXPECT_FALSE(NotificationInbox::deliver(settings.dataDir, "{}"));
        SystemDevice device(settings);
        listen(device.push(), {PushService::NOTIFICATION_OPENED});
        EXPECT_FALSE(NotificationInbox::deliver(folder.path(), "{}"));

        // The added "/." is another spelling of the same folder and must reach the same instance.
        ASSERT_TRUE(NotificationInbox::deliver(settings.dataDir + "/.", R"({"body": "新着"})"));
        Events heard;
        // The events are kept from inside the condition, since events() has emptied the list by
        // the time the wait ends.
        ASSERT_TRUE(waitUntil([&] { return !(heard = events()).empty(); }));
        EXPECT_EQ(heard, (Events{{PushService::NOTIFICATION_OPENED, opened(R"({"body": "新着"})")}}));
    }
}

TEST_F(RealDevice, ReportsEachChangeBetweenFrontAndBackgroundOnce) {
    SystemDevice device(settings);
    listen(device, {Device::ACTIVATE, Device::DEACTIVATE});
    for (const auto state :
         {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationSuspended, Qt::ApplicationActive}) {
        // Inactive and Suspended both count as background, so four states give three events.
        Q_EMIT qGuiApp->applicationStateChanged(state);
    }
    EXPECT_EQ(events(), (Events{{Device::ACTIVATE, {}}, {Device::DEACTIVATE, {}}, {Device::ACTIVATE, {}}}));
}

TEST_F(RealDevice, ThePositionSettingStandsInForTheHardware) {
    const auto follow = [this](Settings::Positioning positioning) {
        settings.positioning = positioning;
        // The device is a temporary that ends with this statement, so the geolocation has to work
        // without it.
        const auto geolocation = SystemDevice(settings).createGeolocation();
        geolocation->requestPermission();
        listen(*geolocation, {Geolocation::STATUS, Geolocation::UPDATE});
        const Events heard = events();
        // Pairs the events with the muted state: a fixed position reports an update and is not
        // muted, while Off reports a status change and is.
        return std::pair(heard, geolocation->muted());
    };
    settings.position = {34.5, 135.25};
    EXPECT_EQ(follow(Settings::Positioning::Fixed), std::pair(Events{{Geolocation::UPDATE, at(34.5, 135.25)}}, false));
    EXPECT_EQ(follow(Settings::Positioning::Off), std::pair(Events{{Geolocation::STATUS, {}}}, true));
    settings.positioning = Settings::Positioning::None;
    // With None there is no geolocation object at all, unlike Off, where one exists but is muted.
    EXPECT_EQ(SystemDevice(settings).createGeolocation(), nullptr);
}

TEST_F(RealDevice, ASourceOfPositionsIsMutedFromARefusalUntilItsNextPosition) {
    struct RefusingSource : QGeoPositionInfoSource {
        RefusingSource() : QGeoPositionInfoSource(nullptr) {}
        // Refuses at once, while the geolocation is still starting it.
        void startUpdates() override { Q_EMIT errorOccurred(AccessError); }
        void stopUpdates() override {}
        void requestUpdate(int /*timeout*/) override {}
        QGeoPositionInfo lastKnownPosition(bool /*satellitesOnly*/) const override { return {}; }
        PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
        int minimumUpdateInterval() const override { return 0; }
        Error error() const override { return AccessError; }
    };
    auto owned = std::make_unique<RefusingSource>();
    // Taken before the move, which hands over ownership but leaves the object where it is, so the
    // reference stays valid as long as the geolocation lives.
    auto& source = *owned;
    SystemGeolocation geolocation(std::move(owned));
    geolocation.requestPermission();
    listen(geolocation, {Geolocation::STATUS, Geolocation::UPDATE});
    EXPECT_EQ(events(), (Events{{Geolocation::STATUS, {}}}));
    EXPECT_TRUE(geolocation.muted());

    // An empty position is invalid and raises nothing. The valid one lifts the muting, which gives
    // a status event before the update, and the timeout after it does not mute again.
    Q_EMIT source.positionUpdated({});
    Q_EMIT source.positionUpdated({{34.5, 135.25}, QDateTime::currentDateTime()});
    Q_EMIT source.errorOccurred(QGeoPositionInfoSource::UpdateTimeoutError);
    EXPECT_EQ(events(), (Events{{Geolocation::STATUS, {}}, {Geolocation::UPDATE, at(34.5, 135.25)}}));
    EXPECT_FALSE(geolocation.muted());
}

TEST(Waveform, StartsAndRepeatsAsAskedAndRejectsOtherFiles) {
    const QString click = MIREA_ASSETS "/sound/click.wav";
    const Waveform whole = Waveform::of({.file = click}).value();
    // Skips 10 ms: a hundredth of the rate in frames, times the channels, times two bytes per
    // sample. At 44,100 Hz in stereo that would be 441 * 2 * 2 = 1,764 bytes.
    const QByteArray tail = whole.samples.mid(whole.sampleRate / 100 * whole.channelCount * 2);
    // Two empty tails would make the next comparison hold without showing anything.
    ASSERT_FALSE(tail.isEmpty());
    // One loop means one repetition, so the sound is heard twice, and the repetition also begins
    // at the 10 ms mark.
    EXPECT_TRUE(Waveform::of({.file = click, .loops = 1, .start = 10ms}).value().samples == tail + tail);
    EXPECT_FALSE(Waveform::of({.file = MIREA_ASSETS "/images/customTinsmithAssets.png"}));
    EXPECT_FALSE(Waveform::of({.file = "missing.wav"}));
}

/// Stands in for the system's browser, map app and file manager.
class UrlHandler : public QObject {
    Q_OBJECT

public:
    // QDesktopServices calls this by its name through the meta-object, so it has to be a slot of a
    // Q_OBJECT class.
    Q_SLOT void open(const QUrl& url) { opened << url.toString(); }

    QStringList opened;
};

TEST_F(RealDevice, OpensAnyAddressButThatOfALocalFile) {
    const QStringList remote{"https://a.jp/?a&b", "ftp://a.jp/", "geo:35.6,139.7", "maps:?q=a"};
    // Schemes are compared regardless of case, and an address without a scheme counts as local.
    const QStringList local{"file:///bin/sh", "FILE://host/bin/sh", "qrc:/a", "/bin/sh", "a.jp", ""};
    UrlHandler handler;
    SystemDevice device(settings);
    for (const QUrl url : local + remote) {
        // The handler is set for refused schemes too, so an address that slipped through would be
        // recorded in the list.
        QDesktopServices::setUrlHandler(url.scheme(), &handler, "open");
        device.openUrl(url);
        QDesktopServices::unsetUrlHandler(url.scheme());
    }
    EXPECT_EQ(handler.opened, remote);
}

TEST_F(RealDevice, CountsAServerOnLoopbackAndAnUnknownNetworkAsOnline) {
    // A server on the same machine can be reached without a network, so these hold whatever the
    // machine's connection is.
    for (const char* address : {"http://127.0.0.1:8080/", "http://localhost/", "http://[::1]:1/"}) {
        settings.baseUrl = address;
        EXPECT_TRUE(SystemDevice(settings).isOnline()) << address;
    }
    settings.baseUrl = "https://example.jp/";
    // The backend has to be loaded first, since instance() gives null until then.
    const bool isKnown = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability) &&
                         QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Unknown;
    // Where the reachability is known, the answer depends on the machine running the test, so
    // nothing is expected of it.
    if (!isKnown) {
        EXPECT_TRUE(SystemDevice(settings).isOnline());
    }
}

}  // namespace
}  // namespace mirea

#include "SystemDeviceTest.moc"
