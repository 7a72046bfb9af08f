#include <QTest>
#include <QTimer>

#include "kit/controls/Button.h"
#include "kit/controls/WebView.h"
#include "support/ScriptedServer.h"
#include "support/ui/KitTest.h"

namespace mirea {
namespace {

/// Three screens high, and reports its width when the button in its bottom right corner is touched.
constexpr auto PAGE = R"html(<!doctype html><meta charset="utf-8">
<meta name="viewport" content="width=device-width,initial-scale=1">
<body style="margin:0;height:300vh;background:#E9F6C5"><h1>利用規約</h1><p>このアプリは、賃貸住宅の検索と仮申込のためのものです。
<div style="position:fixed;right:0;bottom:0;width:75px;height:75px;background:#A93434"
     onclick="fetch('touched-' + innerWidth)"></div>
)html";

class WebViewTest : public KitTest {
protected:
    WebView& addView() {
        auto& view = stage.add<WebView>();
        view.setAnchors({.top = 120, .right = 0, .bottom = 0, .left = 0});
        return view;
    }

    /// Offscreen, the web engine takes keys and touches only now and then, so tests of them run in a real window.
    bool offscreen() { return window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software; }

    void press(Qt::Key key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, {}, text);
        QCoreApplication::sendEvent(&window, &event);
    }

    /// Taps the page until it answers.
    bool clicked() {
        server.clearRequests();
        return waitUntil([&] {
            tapAt({320, 568});
            return !server.requests("clicked").empty();
        });
    }

    ScriptedServer server;
};

TEST_F(WebViewTest, ShowsAPageAsOnAPhoneAtAnyScale) {
    window.resize(480, 852);
    server.always("page.html", Reply::with(PAGE));
    WebView& view = addView();
    view.loadURL(server.url("page.html"));
    ASSERT_TRUE(server.waitFor("page.html"));

    for (const QSize size : {QSize(480, 852), QSize(300, 533)}) {
        window.resize(size);
        const int button = size.width() * 75 / 375;
        ASSERT_TRUE(waitUntil([&] {
            const QImage shown = grab();
            const QPoint corner(size.width() - button, size.height() - button);
            // Like a phone's, the page has no scroll bar beside it while it rests.
            const QPoint rightEdge(size.width() - 2, size.height() / 2);
            return shown.size() == size && shown.pixelColor(corner + QPoint(2, 2)) == QColor(0xA93434) &&
                   shown.pixelColor(corner - QPoint(2, 2)) == QColor(0xE9F6C5) &&
                   shown.pixelColor(rightEdge) == QColor(0xE9F6C5);
        }));
        server.clearRequests();
        tapAt({576, 1072});
        EXPECT_TRUE(server.waitFor("touched-375"));
        screenshot(QString("gallery-web-view-%1").arg(size.width()));
    }

    EXPECT_THAT(texts(), testing::IsEmpty());
    stage.interruptInput();

    server.always("next.html", Reply::with("").held());
    view.loadURL(server.url("next.html"));
    ASSERT_TRUE(server.waitFor("next.html"));
    view.stop();
    EXPECT_TRUE(waitUntil([&] { return server.waitingClients() == 0; }));
    view.dispose();
    settle();

    // The program may end while a page is open.
    addView().loadURL(server.url("last.html"));
    EXPECT_TRUE(server.waitFor("last.html"));
}

TEST_F(WebViewTest, SurvivesAnInterruptionWhileTabLeavesThePage) {
    if (offscreen()) {
        GTEST_SKIP() << "Offscreen, the web engine takes input only now and then: run with MIREA_TEST_QPA=xcb";
    }
    // The page holds on to Tab until the test lets it go, so that the interruption comes after the page has taken the
    // key and before the key moves the focus out of the page, whatever the machine's speed.
    server.always("page.html", Reply::with(R"html(<html style="background:#E9F6C5" onclick="fetch('clicked')"
        onkeydown="if (event.key != 'Tab') return fetch('typed');
                   const held = new XMLHttpRequest(); held.open('GET', 'tab', false); held.send()">)html"));
    server.once("tab", Reply::with("").held());
    addView().loadURL(server.url("page.html"));
    // The page is drawn a while before the web engine takes clicks for it, and takes keys a while after that.
    ASSERT_TRUE(clicked());
    QTimer typing;
    QObject::connect(&typing, &QTimer::timeout, [this] { press(Qt::Key_A, "a"); });
    typing.start(std::chrono::milliseconds(100));
    ASSERT_TRUE(server.waitFor("typed"));
    typing.stop();

    QQuickItem* const page = window.activeFocusItem();
    press(Qt::Key_Tab, "\t");
    ASSERT_TRUE(server.waitFor("tab"));
    stage.interruptInput();
    ASSERT_NE(window.activeFocusItem(), page);
    server.release("tab");
    // Tab leaves the page, and the engine hands the focus on round the window to the page again, the only thing in it
    // that takes the focus. Only that gives the page the focus back: a click before it would do so first, and spare the
    // engine the state that the interruption left it in.
    ASSERT_TRUE(waitUntil([&] { return window.activeFocusItem() == page; }));
    // The page answers a click after Tab has left it, which shows that the engine lived through it.
    EXPECT_TRUE(clicked());
}

TEST_F(WebViewTest, SurvivesTextSelectedByALongTouch) {
    if (offscreen()) {
        GTEST_SKIP() << "Offscreen, the web engine takes input only now and then: run with MIREA_TEST_QPA=xcb";
    }
    server.always("page.html", Reply::with(R"html(<!doctype html><meta charset="utf-8">
        <body style="margin:0;font-size:60px" onclick="fetch('touched')">
        <p style="margin:0">利用規約 利用規約 利用規約 利用規約 利用規約 利用規約 利用規約 利用規約 利用規約 利用規約
        <script>document.onselectionchange = () => getSelection().isCollapsed || fetch('selected')</script>)html"));
    addView().loadURL(server.url("page.html"));
    // On the first line of the text, which a margin above it would leave to the page's root.
    ASSERT_TRUE(waitUntil([&] {
        tapAt({320, 200});
        return !server.requests("touched").empty();
    }));
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const QPoint point = Stage::current().mapToScene({320, 200}).toPoint();
    QTest::touchEvent(&window, screen.get()).press(0, point);
    // The engine draws the handles of the selection with the app's own look.
    EXPECT_TRUE(server.waitFor("selected"));
    QTest::touchEvent(&window, screen.get()).release(0, point);
    EXPECT_TRUE(waitUntil([this] {
        const QImage shown = grab().convertToFormat(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(shown.constBits());
        return std::find(pixels, pixels + shown.sizeInBytes() / 4, QColor(0xA93434).rgb()) !=
               pixels + shown.sizeInBytes() / 4;
    }));
    screenshot("gallery-web-view-selection");
}

TEST_F(WebViewTest, LoadsOnlyWebAddressesAndHidesWhatLiesBelow) {
    auto& below = stage.add<Button>(QString("下"));
    below.setAnchors(Anchors::centered());
    const int& taps = count(below, Control::TRIGGERED);
    WebView& view = addView();
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "data:text/html,a", "/etc/passwd", ""}) {
        view.loadURL(QUrl(address));
        EXPECT_TRUE(view.url().isEmpty()) << address;
    }
    view.stop();
    tap(below);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(grab().pixelColor(320, 568), Qt::white);
}

}  // namespace
}  // namespace mirea
