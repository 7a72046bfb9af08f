#pragma once

#include <QUrl>

#include "kit/controls/Control.h"
#include "kit/display/SignalRelay.h"

namespace mirea {

/// Shows a web page in the system's web view, and takes all input over its area. It is white until a page has loaded.
/// The web engine is loaded with the first page, not with the program.
class WebView : public Control {
public:
    WebView();

    /// Anything but an http or https address loads nothing.
    void loadURL(const QUrl& url);
    void stop();
    /// The address that was last given to load; empty until there is one.
    const QUrl& url() const { return _url; }

protected:
    void layOut() override;

private:
    void createPage();
    void fitEngine();

    QUrl _url;
    QQuickItem* _page = nullptr;
    std::optional<SignalRelay> _loadRelay;
};

}  // namespace mirea
