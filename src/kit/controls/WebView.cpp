#include "kit/controls/WebView.h"

#include <QQmlComponent>

#include <unistd.h>

#include <iostream>

#include "kit/display/Leaf.h"
#include "kit/display/Stage.h"
#include "platform/isWebAddress.h"

namespace mirea {
namespace {

/// The width of a phone's screen in a page's own pixels.
constexpr qreal PHONE_WIDTH = 375;
/// What marks either end of the text that a long touch selects in a page.
constexpr std::string_view SELECTION_HANDLE = "Rectangle { width: 24; height: 24; radius: 12; color: '#A93434' }";

/// A phone's web view shows a thin bar over the page only while it scrolls, where the desktop's engine would keep a
/// bar of its own beside it. The engine reads its switches once, when the first page starts it; those of the
/// environment come last, so that they still win.
void scrollLikeAPhone() {
    constexpr char OVERLAY_SCROLLBARS[] = "--enable-features=OverlayScrollbar";
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains(OVERLAY_SCROLLBARS)) {
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray(OVERLAY_SCROLLBARS) + ' ' + flags);
    }
}

/// The engine refuses to start as root with its sandbox, and takes the whole program down with it. It reads this
/// switch when the first page starts it, too.
void startableAsRoot() {
    constexpr char NO_SANDBOX[] = "QTWEBENGINE_DISABLE_SANDBOX";
    if (geteuid() != 0 || qEnvironmentVariableIsSet(NO_SANDBOX)) return;
    qputenv(NO_SANDBOX, "1");
    std::cerr << "mirea: running as root, so web pages open without the web engine's sandbox\n";
}

}  // namespace

WebView::WebView() {
    setBackgroundSkin(Skin::solid(Qt::white));
    blockInput();
}

void WebView::loadURL(const QUrl& url) {
    if (!isWebAddress(url)) return;
    if (!_page) createPage();
    _url = url;
    _page->setProperty("url", url);
}

void WebView::stop() {
    if (_page) QMetaObject::invokeMethod(_page, "stop");
}

void WebView::layOut() {
    if (!_page) return;
    // A web view cannot be scaled, so it undoes the stage's scale and takes its size in the window's pixels.
    const qreal stageScale = Stage::current().scale();
    _page->setScale(1 / stageScale);
    _page->setSize((size() * stageScale).toSize());
    fitEngine();
}

void WebView::createPage() {
    Stage::current().interruptInput();
    scrollLikeAPhone();
    startableAsRoot();
    _page = &createLeaf(*this, "import QtWebView\nWebView { transformOrigin: Item.TopLeft }");
    _loadRelay.emplace(*_page, SIGNAL(loadProgressChanged()), [this] { fitEngine(); });
    connect(&Stage::current(), &QQuickItem::scaleChanged, this, &WebView::invalidateLayout);
    invalidateLayout();
}

void WebView::fitEngine() {
    // Only the desktop's engine shows as an item, and it forgets its zoom with each page. A phone's needs none.
    for (QQuickItem* engine : _page->childItems()) {
        engine->setProperty("zoomFactor", Stage::current().scale() * Stage::WIDTH / PHONE_WIDTH);
        // Left to make its own selection handles, it asks for a QML context that it was not made in, and crashes.
        if (!engine->property("touchHandleDelegate").value<QQmlComponent*>()) {
            engine->setProperty("touchHandleDelegate", QVariant::fromValue(&leafComponent(SELECTION_HANDLE)));
        }
    }
}

}  // namespace mirea
