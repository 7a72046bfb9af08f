/*
 * Drives a Qt Quick Flickable and adds animated scrolling, page snapping and scroll bars that
 * fade. Layout gives the Flickable its viewport, content size and directions. Its signals come
 * back through relays: a new position invalidates the layout, which moves the bars, while drags
 * and other movement decide when to snap. Public scroll calls validate the control tree first, so
 * that limits come from current sizes. The animation and the Flickable's own movement together
 * make up the scrolling state, whose changes raise the start and complete events.
 */
#include "kit/controls/Scroller.h"

#include <cmath>

#include "kit/display/Leaf.h"
#include "platform/guarded.h"

namespace mirea {
namespace {

// The values of Flickable's enumerations.
constexpr int HORIZONTAL_FLICK = 1;
constexpr int VERTICAL_FLICK = 2;
constexpr int STOP_AT_BOUNDS = 0;

/// The share of a page that a drag must cover to turn it.
constexpr qreal PAGE_TURN = 0.15;
constexpr Milliseconds SNAP_DURATION = 250ms;

bool scrolls(ScrollPolicy policy, qreal content, qreal viewport) {
    return policy == ScrollPolicy::On || (policy == ScrollPolicy::Auto && content > viewport);
}

}  // namespace

Scroller::Scroller()
    : _flickable(createLeaf(*this,
                            "Flickable { clip: true; pixelAligned: true; maximumFlickVelocity: 6000; "
                            "flickDeceleration: 3000; boundsBehavior: Flickable.DragOverBounds }")),
      _contentHost(*_flickable.property("contentItem").value<QQuickItem*>()) {
    _relays.emplace_back(_flickable, SIGNAL(contentXChanged()), [this] { positionChanged(); });
    _relays.emplace_back(_flickable, SIGNAL(contentYChanged()), [this] { positionChanged(); });
    _relays.emplace_back(_flickable, SIGNAL(draggingChanged()), [this] { dragChanged(); });
    _relays.emplace_back(_flickable, SIGNAL(movingChanged()), [this] { movingChanged(); });
    // Covers an animated scroll that ends by itself, which the Flickable does not report as
    // movement.
    connect(&_animation, &Tween::finished, this, [this] { guarded([this] { updateScrolling(); }); });
}

std::unique_ptr<SimpleScrollBar> Scroller::scrollBarFactory(Qt::Orientation direction) {
    return make<SimpleScrollBar>(direction);
}

void Scroller::setSnapToPages(bool snaps) {
    _snapsToPages = snaps;
    if (snaps) _flickable.setProperty("boundsBehavior", STOP_AT_BOUNDS);
}

QPointF Scroller::scrollPosition() const {
    // A Flickable scrolls by moving its content item the other way: an item at y -120 means a
    // position of 120.
    return -_contentHost.position();
}

QPointF Scroller::maxScrollPosition() const {
    return {std::max(0.0, _contentHost.width() - _flickable.width()),
            std::max(0.0, _contentHost.height() - _flickable.height())};
}

void Scroller::scrollToPosition(QPointF position, Milliseconds duration) {
    layOutNow();
    if (duration <= 0ms) return jumpTo(clamped(position));
    _animation.play(duration, [this, from = scrollPosition(), to = clamped(position)](qreal progress) {
        moveTo({std::lerp(from.x(), to.x(), progress), std::lerp(from.y(), to.y(), progress)});
    });
    updateScrolling();
}

void Scroller::scrollIntoView(const QQuickItem& item, const QRectF& area) {
    if (!_contentHost.isAncestorOf(&item)) return;
    layOutNow();
    const QRectF wanted = item.mapRectToItem(&_contentHost, area);
    const QPointF now = scrollPosition();
    // Moves as little as possible: in a viewport 100 high at position 0, an area from 150 to 180
    // gives 80. An area taller than the viewport is shown from its top.
    const qreal y = std::min(wanted.top(), std::max(now.y(), wanted.bottom() - _flickable.height()));
    if (y != now.y()) scrollToPosition({now.x(), y});
}

int Scroller::pageIndex() const {
    return _flickable.width() > 0 ? qRound(scrollPosition().x() / _flickable.width()) : 0;
}

int Scroller::pageCount() const {
    // Content of 900 in a viewport of 300 can scroll by 600, which is two turns and so three
    // pages.
    return _flickable.width() > 0 ? qRound(maxScrollPosition().x() / _flickable.width()) + 1 : 1;
}

void Scroller::scrollToPage(int index, Milliseconds duration) {
    layOutNow();
    scrollToPosition({index * _flickable.width(), scrollPosition().y()}, duration);
}

void Scroller::dispose() {
    _animation.stop();
    Control::dispose();
}

void Scroller::layOut() {
    const QRectF viewport = viewportRect();
    _flickable.setPosition(viewport.topLeft());
    _flickable.setSize(viewport.size());
    // Content never counts as smaller than the viewport, so the share that a bar shows is at most
    // 1.
    const QSizeF content = layOutContent(viewport.size()).expandedTo(viewport.size());
    _flickable.setProperty("contentWidth", content.width());
    _flickable.setProperty("contentHeight", content.height());

    const int directions = (scrolls(_horizontalPolicy, content.width(), viewport.width()) ? HORIZONTAL_FLICK : 0) |
                           (scrolls(_verticalPolicy, content.height(), viewport.height()) ? VERTICAL_FLICK : 0);
    _flickable.setProperty("flickableDirection", directions);
    // To a Flickable, direction 0 means automatic and not none, so it must also stop taking input.
    _flickable.setProperty("interactive", directions != 0);
    if (directions & HORIZONTAL_FLICK) layOutScrollBar(Qt::Horizontal, viewport);
    if (directions & VERTICAL_FLICK) layOutScrollBar(Qt::Vertical, viewport);
}

void Scroller::moveTo(QPointF position) {
    _flickable.setProperty("contentX", position.x());
    _flickable.setProperty("contentY", position.y());
}

void Scroller::jumpTo(QPointF position) {
    moveTo(position);
    // Only now, since a fling that the move has ended may have begun to snap.
    _animation.stop();
    updateScrolling();
}

QPointF Scroller::clamped(QPointF position) const {
    const QPointF max = maxScrollPosition();
    return {std::clamp(position.x(), 0.0, max.x()), std::clamp(position.y(), 0.0, max.y())};
}

// Starts at the topmost owner, because the scroller's own size may depend on the layouts above it.
void Scroller::layOutNow() {
    Control* top = this;
    while (top->owner()) {
        top = top->owner();
    }
    top->validate();
}

void Scroller::positionChanged() {
    // The bars are placed in layOut, so they follow the position only through a new layout.
    invalidateLayout();
    dispatchEvent(SCROLL);
}

void Scroller::dragChanged() {
    if (isDisposed()) return;
    if (_flickable.property("dragging").toBool()) {
        // The finger takes over from a running animation. The page noted here is the one that
        // snapToPage counts from.
        _animation.stop();
        _pageAtMoveStart = pageIndex();
    } else if (_snapsToPages) {
        // The animation's first step also ends the fling that the Flickable is about to start.
        snapToPage();
    }
}

void Scroller::movingChanged() {
    // The wheel moves the content without a drag.
    if (_flickable.property("moving").toBool()) {
        _pageAtMoveStart = pageIndex();
    } else if (_snapsToPages && !_animation.isPlaying() && !isDisposed()) {
        snapToPage();
    }
    updateScrolling();
}

void Scroller::snapToPage() {
    // Measured in pages: with a width of 300, a drag from 300 to 360 gives 0.2 and turns to the
    // next page, while one to 330 gives 0.1 and goes back. A longer drag still turns just one
    // page, and scrollToPosition clamps a step past either end.
    const qreal turned = scrollPosition().x() / _flickable.width() - _pageAtMoveStart;
    const int step = std::abs(turned) < PAGE_TURN ? 0 : turned > 0 ? 1 : -1;
    scrollToPage(_pageAtMoveStart + step, SNAP_DURATION);
}

void Scroller::updateScrolling() {
    const bool scrolling = _animation.isPlaying() || _flickable.property("moving").toBool();
    // Several paths report the same change, so only a real switch goes further. The flag is
    // updated even after disposal, but then no event follows.
    if (std::exchange(_isScrolling, scrolling) == scrolling || isDisposed()) return;
    for (const auto& [direction, bar] : _scrollBars) {
        scrolling ? bar->appear() : bar->fadeOut();
    }
    dispatchEvent(scrolling ? SCROLL_START : SCROLL_COMPLETE);
}

void Scroller::layOutScrollBar(Qt::Orientation direction, const QRectF& viewport) {
    if (!_scrollBars.contains(direction)) {
        // A bar is first made by a layout during scrolling, so content that never scrolls gets
        // none.
        if (!_isScrolling || !_scrollBarFactory) return;
        _scrollBars[direction] = &adopt(_scrollBarFactory(direction));
    }
    SimpleScrollBar& bar = *_scrollBars[direction];
    QRectF frame = viewport;
    if (direction == Qt::Vertical) {
        frame.setLeft(viewport.right() - bar.preferredWidth());
        // With content 1000 high, a viewport of 250 and a position of 500, the range starts at 0.5
        // and is 0.25 long.
        bar.setVisibleRange(scrollPosition().y() / _contentHost.height(), viewport.height() / _contentHost.height());
    } else {
        frame.setTop(viewport.bottom() - bar.heightForWidth(viewport.width()));
        bar.setVisibleRange(scrollPosition().x() / _contentHost.width(), viewport.width() / _contentHost.width());
    }
    bar.place(frame);
}

}  // namespace mirea
