/*
 * Keeps a stack of screen ids, of which only the top one exists as a control: showing a new top
 * disposes the active screen and builds the next from its registered factory.
 */
#include "kit/controls/StackScreenNavigator.h"

#include <stdexcept>

namespace mirea {

void StackScreenNavigator::setRootScreenID(std::string_view id) {
    _stack.clear();
    pushScreen(id);
}

void StackScreenNavigator::pushScreen(std::string_view id) {
    const auto registered = _screens.find(id);
    if (registered == _screens.end()) throw std::invalid_argument("No screen is registered as " + std::string(id));
    // The map's own key is kept, so the caller's id need only last for this call.
    _stack.push_back(registered->first);
    showTopOfStack();
}

void StackScreenNavigator::popScreen() {
    // The root screen is never popped.
    if (_stack.size() < 2) return;
    _stack.pop_back();
    showTopOfStack();
}

void StackScreenNavigator::showTopOfStack() {
    if (_activeScreen) std::exchange(_activeScreen, nullptr)->dispose();

    // Held by value, as a listener to CHANGE or the screen's initialisation may push and so
    // reallocate the stack.
    const std::string_view id = _stack.back();
    const Screen& entry = _screens.at(id);
    Control& screen = addChild(entry.create());
    _activeScreen = &screen;
    screen.setAnchors(Anchors::fill());
    // Whatever else the navigator holds lies over its screens.
    setChildIndex(screen, 0);
    if (!entry.popEvent.empty()) screen.addEventListener(entry.popEvent, this, &StackScreenNavigator::popScreen);
    for (const PushEvent& push : entry.pushEvents) {
        screen.addEventListener(push.event, this, [this, push] { pushScreen(push.screenId); });
    }
    dispatchEvent(CHANGE);

    screen.ensureInitialized();
    screen.setObjectName(QString::fromUtf8(id));
}

}  // namespace mirea
