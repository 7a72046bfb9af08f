#pragma once

#include <QTemporaryDir>

#include "RuvApp.h"
#include "platform/SealedStore.h"
#include "platform/Settings.h"
#include "support/DevServer.h"
#include "support/FakeDevice.h"
#include "support/ScriptedServer.h"
#include "support/ui/StageDriver.h"

namespace mirea {

/// The whole app in this process, and a user for it. The app talks to `server`, which notes every request and passes
/// those that a test has not scripted on to the development server. Only the clock and the device are fakes.
///
/// Every touch, and every `advance`, returns once the requests that it caused are answered or held.
class AppDriver : public StageDriver {
public:
    static constexpr const char* LOADING = "ただいま通信中です・・・";
    static constexpr const char* SUSPENDED = "申し訳ございません。ただいま調整中です...";

    /// `upstream` is the base address of a server that is running already; without one, a fresh one is started.
    explicit AppDriver(const QString& upstream = {});

    /// Shows the splash and returns: nothing has loaded yet.
    void open();
    /// Opens the app, and returns when the gate has gone as far as it can. The push chain has not begun.
    void start();
    /// Starts the app and lets the push chain run, so that it hears notifications and the next activation.
    void launch();
    void settle() override;

    /// The id of the active screen, or "" while there is no navigator.
    static std::string screen();
    /// The title and the text of the topmost alert, joined by "\n"; "" when there is none.
    QString alert();
    /// The text of the loading overlay; "" when it is not shown.
    QString overlay();
    std::size_t clicks() const { return device.sounds.size(); }

    void tapBack() { tap("custom_panel_screen_footer_back_button"); }
    /// Opens the drawer and taps one of its items.
    void chooseInMenu(const QString& item);
    /// Sends the app to the background and brings it back, late enough for that to count, and lets the push chain run.
    void reactivate();
    /// Opens a notification, in the form of the platform in the settings, while the app is in front.
    void openNotification(const QString& unitId, const QString& text = "新着物件のお知らせ");
    static QString notificationPayload(const QString& unitId, const QString& text);

    std::optional<DevServer> devServer;
    ScriptedServer server;
    FakeDevice device;
    QTemporaryDir dataFolder;
    SealedStore store{dataFolder.path()};

private:
    std::optional<RuvApp> _app;
};

}  // namespace mirea
