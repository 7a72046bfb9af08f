#pragma once

#include "kit/controls/LayoutGroup.h"

namespace mirea {

/// Shows one screen at a time and remembers the way back. A screen is made anew each time it is shown, and disposed as
/// soon as it leaves. CHANGE is raised for each new screen, before that is initialised.
class StackScreenNavigator : public LayoutGroup {
public:
    struct PushEvent {
        std::string_view event;
        std::string_view screenId;
    };

    struct Screen {
        std::function<std::unique_ptr<Control>()> create;
        /// The event that goes back from this screen, if it has one.
        std::string_view popEvent{};
        std::vector<PushEvent> pushEvents{};
    };

    /// The ids and event types must outlive the navigator.
    void addScreen(std::string_view id, Screen screen) { _screens[id] = std::move(screen); }

    /// Forgets the stack and shows that screen.
    void setRootScreenID(std::string_view id);
    /// May be called by a screen, also from its `initialize`.
    void pushScreen(std::string_view id);
    void popScreen();
    /// Makes the root screen anew, also when it is the active one.
    void popToRootScreen() { setRootScreenID(_stack.front()); }

    /// Null and "" until there is a root screen.
    Control* activeScreen() const { return _activeScreen; }
    std::string_view activeScreenID() const { return _stack.empty() ? std::string_view() : _stack.back(); }

private:
    void showTopOfStack();

    std::map<std::string_view, Screen> _screens;
    std::vector<std::string_view> _stack;
    Control* _activeScreen = nullptr;
};

}  // namespace mirea
