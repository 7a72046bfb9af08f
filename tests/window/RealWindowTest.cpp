/*
 * Starts the built program as a process of its own, clicks in its window through xdotool and
 * judges it by single pixels and by the requests that reach a scripted server. That server stands
 * before a DevServer and can hold an answer back, which makes the short-lived overlay visible for
 * as long as a test needs. The usual order is to script the held answer, cause the request, see
 * the overlay, release the answer and see the screen return.
 */
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <unistd.h>

#include "support/DevServer.h"
#include "support/Printers.h"
#include "support/ScriptedServer.h"
#include "support/waitUntil.h"

namespace mirea {
namespace {

// Pixels of a 640 × 1136 window that tell its states apart, and what they show.
constexpr QPoint IN_FOOTER(5, 1130);
constexpr QPoint IN_RAISED_FOOTER(5, 950);
constexpr QPoint IN_LIST_HEADER(5, 290);
// Written as alpha, red, green, blue, the way QImage::pixel() gives it. shows() compares the whole
// value, so the alpha has to be FF.
constexpr QRgb FOOTER = 0xFFE9F6C5;
constexpr QRgb WHITE = 0xFFFFFFFF;
constexpr QRgb DRAWER_ROW = 0xFF443A32;

// Clicked points, counted from the window's own corner. They depend on the layout, so a moved
// button needs a new point here.
constexpr QPoint SEARCH_BUTTON(320, 495);
constexpr QPoint RIGHT_FOOTER_BUTTON(500, 1060);
constexpr QPoint FIRST_ROW(320, 560);
constexpr QPoint MENU_BUTTON(590, 60);
constexpr QPoint TERMS_ITEM(560, 475);
constexpr QPoint TOP_PAGE_ITEM(560, 155);

/// The built program in a window of an X server, seen only from outside: by its pixels and by its requests.
class RealWindow : public testing::Test {
protected:
    // Both processes run the same program with the same server and data folder, so the messenger
    // can deal with the app as a second start on one device would. A MIREA_PROGRAM variable in the
    // environment takes precedence over the path that was compiled in.
    RealWindow() {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("MIREA_BASE_URL", server.baseUrl());
        environment.insert("MIREA_DATA_DIR", dataFolder.path());
        environment.insert("MIREA_PLATFORM", "IOS");
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        for (QProcess* process : {&app, &messenger}) {
            process->setProcessEnvironment(environment);
            process->setProcessChannelMode(QProcess::ForwardedChannels);
            process->setProgram(environment.value("MIREA_PROGRAM", MIREA_PROGRAM));
        }
    }

    ~RealWindow() override { quit(); }

    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void launch() {
        server.clearRequests();
        // Has to be scripted before the program starts, or the request could be answered at once.
        server.once("tokun_id_save.php", Reply::forwarded().held());
        app.start();
        // With --sync, xdotool waits until the process has a visible window and then prints its
        // id. A line that is no number would give 0.
        window =
            xdotool({"search", "--sync", "--onlyvisible", "--pid", QString::number(app.processId())}).toULongLong();
        ASSERT_TRUE(server.waitFor("news_data_get.php"));
        ASSERT_TRUE(server.waitFor("tokun_id_save.php"));
        ASSERT_TRUE(shows(IN_RAISED_FOOTER, FOOTER));
        // The token's check covers the screen once more, so it is made to come now and not in the middle of a click.
        server.once("push_token_check.php", Reply::forwarded().held());
        // Lets the held answer go only after the token's check has been scripted.
        server.release();
        answerBehindOverlay("push_token_check.php");
    }

    // kill() ends the program at once, with no chance to save on the way out. What is there after
    // a restart was therefore stored while it ran.
    void quit() {
        app.kill();
        app.waitForFinished();
    }

    void click(QPoint point) {
        xdotool({"mousemove", "--window", QString::number(window), QString::number(point.x()),
                 QString::number(point.y()), "click", "1"});
    }

    /// Clicks, and gives the fields of the request that this causes once its answer is on the screen.
    Record clickFor(QPoint point, const QString& script) {
        // Drops the earlier requests, so the fields returned belong to this click.
        server.clearRequests();
        server.once(script, Reply::forwarded().held());
        click(point);
        answerBehindOverlay(script);
        return server.last(script).fields;
    }

    // Expects the answer to `script` to be held already. The footer's pixel turns white while the
    // overlay covers it and gets its own colour back after the release, which shows that the
    // answer has been dealt with.
    void answerBehindOverlay(const QString& script) {
        ASSERT_TRUE(server.waitFor(script));
        ASSERT_TRUE(shows(IN_FOOTER, WHITE));
        server.release();
        ASSERT_TRUE(shows(IN_FOOTER, FOOTER));
    }

    // Grabs a single pixel again and again until it matches or waitUntil() gives up, so a screen
    // still in motion gets time to arrive.
    bool shows(QPoint point, QRgb color) const {
        return waitUntil([&] {
            return QGuiApplication::primaryScreen()
                       ->grabWindow(window, point.x(), point.y(), 1, 1)
                       .toImage()
                       .pixel(0, 0) == color;
        });
    }

    static QByteArray xdotool(const QStringList& arguments) {
        QProcess process;
        process.start("xdotool", arguments);
        EXPECT_TRUE(waitUntil([&process] { return process.state() == QProcess::NotRunning; }));
        return process.readLine().trimmed();
    }

    // The order matters: the scripted server needs the address of the DevServer. Members are
    // destroyed in reverse, so the processes go before the data folder and the servers.
    DevServer devServer;
    ScriptedServer server{devServer.baseUrl()};
    QTemporaryDir dataFolder;
    QProcess app;
    QProcess messenger;
    WId window = 0;
};

TEST_F(RealWindow, ANotifiedUnitIsInTheHistoryAfterARestartAndCanBeAppliedFor) {
    ASSERT_NO_FATAL_FAILURE(launch());
    // Kept from the first start and compared with the requests after the second, so it shows that
    // the id survives the restart.
    const Value uuid = server.last("news_data_get.php").fields["uuid"];
    server.once("user_jyuto_get.php", Reply::forwarded().held());
    messenger.setArguments({"--notification", R"({"jyuto_id": "3", "aps": {"alert": {"body": "新着"}}})"});
    messenger.start();
    ASSERT_NO_FATAL_FAILURE(answerBehindOverlay("user_jyuto_get.php"));
    // The state is asked first because waitForFinished() returns false for a process that has
    // already ended.
    ASSERT_TRUE(messenger.state() == QProcess::NotRunning || messenger.waitForFinished());
    quit();

    ASSERT_NO_FATAL_FAILURE(launch());
    // launch() cleared the earlier requests, so this speaks of the second start alone.
    EXPECT_TRUE(server.requests("uuid_check.php").empty());
    click(SEARCH_BUTTON);
    ASSERT_TRUE(shows(IN_RAISED_FOOTER, WHITE));
    // The "3" was in the notification before the restart, so it can reach this request only from
    // what the program stored.
    EXPECT_EQ(clickFor(RIGHT_FOOTER_BUTTON, "user_jyuto_get.php"), (Record{{"jyuto_id", "3"}, {"uuid", uuid}}));
    click(FIRST_ROW);
    ASSERT_TRUE(shows(IN_LIST_HEADER, WHITE));
    EXPECT_EQ(clickFor(RIGHT_FOOTER_BUTTON, "nairan_date_get.php"), (Record{{"get_id", "3"}, {"uuid", uuid}}));
    EXPECT_EQ(app.state(), QProcess::Running);
}

TEST_F(RealWindow, OpensAWebPageAsRootWithoutBeingToldToLeaveTheWebEnginesSandboxOff) {
    if (geteuid() != 0) GTEST_SKIP() << "Only root is refused the sandbox.";
    QProcessEnvironment environment = app.processEnvironment();
    // Removed so that the program has to cope by itself, even where the tests are run with the
    // variable set.
    environment.remove("QTWEBENGINE_DISABLE_SANDBOX");
    app.setProcessEnvironment(environment);
    // Forwards only the standard output. The error output stays with this process and can be read
    // at the end.
    app.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    ASSERT_NO_FATAL_FAILURE(launch());
    click(MENU_BUTTON);
    ASSERT_TRUE(shows(TERMS_ITEM, DRAWER_ROW));
    click(TERMS_ITEM);
    ASSERT_TRUE(server.waitFor("kiyaku.html"));

    click(MENU_BUTTON);
    ASSERT_TRUE(shows(TOP_PAGE_ITEM, DRAWER_ROW));
    click(TOP_PAGE_ITEM);
    ASSERT_TRUE(shows(IN_RAISED_FOOTER, FOOTER));
    EXPECT_EQ(app.state(), QProcess::Running);
    const QStringList errors = QString::fromUtf8(app.readAllStandardError()).split('\n');
    // The list has to match as a whole, so any further line with "mirea:" fails the test, while
    // lines of other origin are ignored.
    EXPECT_EQ(errors.filter("mirea:"),
              QStringList{"mirea: running as root, so web pages open without the web engine's sandbox"});
}

}  // namespace

}  // namespace mirea
