#pragma once

#include <list>

#include "kit/controls/SimpleScrollBar.h"
#include "kit/display/SignalRelay.h"
#include "kit/display/Tween.h"

namespace mirea {

enum class ScrollPolicy {
    /// Scrolls when the content is larger than the viewport.
    Auto,
    On,
    Off,
};

/// The base of every control whose content scrolls, on Qt Quick's Flickable. It scrolls vertically unless told
/// otherwise. A drag that scrolls cancels the touch of whatever it began on.
class Scroller : public Control {
public:
    /// A drag, a fling or an animated scroll began, or came to rest. A jump raises neither.
    static constexpr std::string_view SCROLL_START = "scroll_start";
    static constexpr std::string_view SCROLL_COMPLETE = "scroll_complete";
    /// The position changed, however that came about.
    static constexpr std::string_view SCROLL = "scroll";

    static constexpr Milliseconds PAGE_THROW_DURATION = 500ms;

    using ScrollBarFactory = std::function<std::unique_ptr<SimpleScrollBar>(Qt::Orientation)>;

    Scroller();

    static std::unique_ptr<SimpleScrollBar> scrollBarFactory(Qt::Orientation direction);

    void setHorizontalScrollPolicy(ScrollPolicy policy) { assign(_horizontalPolicy, policy); }
    void setVerticalScrollPolicy(ScrollPolicy policy) { assign(_verticalPolicy, policy); }
    /// Without a factory there are no scroll bars.
    void setScrollBarFactory(ScrollBarFactory factory) { _scrollBarFactory = std::move(factory); }
    void setClipContent(bool clips) { _flickable.setClip(clips); }
    /// Ends each horizontal drag, or turn of the wheel, on a whole page, as wide as the viewport.
    void setSnapToPages(bool snaps);

    bool isScrolling() const { return _isScrolling; }
    QPointF scrollPosition() const;
    QPointF maxScrollPosition() const;
    /// Scrolls as near to `position` as the content allows, at once or animated.
    void scrollToPosition(QPointF position, Milliseconds duration = 0ms);
    /// Scrolls just far enough to show `area` of `item`, if that lies in the content.
    void scrollIntoView(const QQuickItem& item, const QRectF& area);

    int pageIndex() const;
    int pageCount() const;
    void scrollToPage(int index, Milliseconds duration = 0ms);

    void dispose() override;

protected:
    void layOut() override;

    /// Where the content shows.
    virtual QRectF viewportRect() { return contentRect(); }
    /// Places the content for a viewport of that size, and gives the content's size.
    virtual QSizeF layOutContent(QSizeF viewport) = 0;
    /// The item that moves: the host of every part that scrolls.
    QQuickItem& contentHost() const { return _contentHost; }
    ScrollPolicy horizontalScrollPolicy() const { return _horizontalPolicy; }
    ScrollPolicy verticalScrollPolicy() const { return _verticalPolicy; }
    /// Makes sure that the content's size is known before the scroller is asked to move in it.
    void layOutNow();
    /// Sets the position, whatever the content's size.
    void moveTo(QPointF position);
    /// The same, and ends an animated scroll.
    void jumpTo(QPointF position);

private:
    QPointF clamped(QPointF position) const;
    void positionChanged();
    void dragChanged();
    void movingChanged();
    void snapToPage();
    void updateScrolling();
    void layOutScrollBar(Qt::Orientation direction, const QRectF& viewport);

    QQuickItem& _flickable;
    QQuickItem& _contentHost;
    ScrollPolicy _horizontalPolicy = ScrollPolicy::Off;
    ScrollPolicy _verticalPolicy = ScrollPolicy::Auto;
    ScrollBarFactory _scrollBarFactory = scrollBarFactory;
    std::map<Qt::Orientation, SimpleScrollBar*> _scrollBars;
    bool _snapsToPages = false;
    bool _isScrolling = false;
    int _pageAtMoveStart = 0;
    Tween _animation;
    std::list<SignalRelay> _relays;
};

}  // namespace mirea
