/*
 * Moves the navigator left by the drawer's width times _openness and places the drawer at its
 * right edge. A request to open or close sets _isOpen at once, then the tween feeds slideTo, which
 * stores each openness and asks for a new layout. The toggle listener is added again whenever the
 * navigator reports a change.
 */
#include "kit/controls/Drawers.h"

#include "kit/display/Stage.h"

namespace mirea {
namespace {

constexpr Milliseconds SLIDE_DURATION = 250ms;

}  // namespace

Drawers::Drawers(std::unique_ptr<StackScreenNavigator> content)
    : _content(adopt(std::move(content))), _overlay(addPart<Image>()) {
    _content.onChange(this, &Drawers::listenToActiveScreen);
    _overlay.blockInput();
    _overlay.setShown(false);
    _overlay.onTriggered(this, [this] { setRightDrawerOpen(false); });
}

void Drawers::setRightDrawerOpen(bool open) {
    // The drawer is checked first, so a call made before there is one leaves _isOpen as it was.
    if (!_drawer || std::exchange(_isOpen, open) == open) return;
    if (open) Stage::current().interruptInput();
    // Starting from the present openness keeps a slide reversed at 0.4 from jumping to 1 first.
    _slide.play(SLIDE_DURATION, [this, from = _openness, to = open ? 1.0 : 0.0](qreal progress) {
        slideTo(std::lerp(from, to, progress));
    });
}

void Drawers::layOut() {
    const qreal drawerWidth = _openness > 0 ? std::min(_drawer->preferredWidth(), width()) : 0;
    const QRectF content = boundingRect().translated(-std::round(_openness * drawerWidth), 0);
    _content.place(content);
    _overlay.place(content);
    if (_drawer) _drawer->place({content.right(), 0, drawerWidth, height()});
}

void Drawers::useDrawer(Control& drawer, std::string_view toggleEvent) {
    _drawer = &drawer;
    _toggleEvent = toggleEvent;
    slideTo(0);
    listenToActiveScreen();
}

void Drawers::listenToActiveScreen() {
    if (Control* screen = _content.activeScreen())
        screen->addEventListener(_toggleEvent, this, &Drawers::toggleRightDrawer);
}

void Drawers::slideTo(qreal openness) {
    _openness = openness;
    _drawer->setShown(openness > 0);
    _overlay.setShown(openness > 0);
    _overlay.setOpacity(openness);
    invalidateLayout();
}

}  // namespace mirea
