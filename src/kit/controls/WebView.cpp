#include "kit/controls/WebView.h"

#include "kit/display/Leaf.h"
#include "kit/display/Stage.h"
#include "platform/isWebAddress.h"

namespace mirea {
namespace {

/// The width of a phone's screen in a page's own pixels.
constexpr qreal PHONE_WIDTH = 375;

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
    zoomToPhoneWidth();
}

void WebView::createPage() {
    Stage::current().interruptInput();
    _page = &createLeaf(*this, "import QtWebView\nWebView { transformOrigin: Item.TopLeft }");
    _loadRelay.emplace(*_page, SIGNAL(loadProgressChanged()), [this] { zoomToPhoneWidth(); });
    connect(&Stage::current(), &QQuickItem::scaleChanged, this, &WebView::invalidateLayout);
    invalidateLayout();
}

void WebView::zoomToPhoneWidth() {
    // Only the desktop's engine shows as an item, and it forgets its zoom with each page. A phone's needs none.
    for (QQuickItem* engine : _page->childItems()) {
        engine->setProperty("zoomFactor", Stage::current().scale() * Stage::WIDTH / PHONE_WIDTH);
    }
}

}  // namespace mirea
