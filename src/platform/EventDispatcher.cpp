/*
 * Keeps listeners in order of addition and lets handlers change that list while an event is being
 * raised. Dispatch walks a copy of the list whose entries are shared with the original, so
 * clearing an entry's receiver silences it in both.
 */
#include "platform/EventDispatcher.h"

namespace mirea {

EventDispatcher::~EventDispatcher() {
    // Also silences a raise still in progress when a handler destroys this dispatcher.
    removeAllEventListeners();
}

void EventDispatcher::removeEventListeners(const QObject* receiver) {
    removeIf([receiver](const Listener& listener) { return listener.receiver == receiver; });
}

void EventDispatcher::removeAllEventListeners() {
    removeIf([](const Listener&) { return true; });
}

void EventDispatcher::dispatchEvent(std::string_view type, Value data) {
    const Event event{type, this, std::move(data)};
    // A handler may add listeners, which wait for the next event, or remove some, which then hear nothing more.
    const auto listeners = _listeners;
    for (const auto& listener : listeners) {
        if (listener->receiver && listener->type == type) listener->handler(event);
    }
}

void EventDispatcher::add(std::string_view type, const QObject* receiver, std::any method,
                          std::function<void(const Event&)> handler) {
    // Listeners of dead receivers are already skipped by dispatchEvent(); this is where they leave
    // the list.
    removeIf([](const Listener& listener) { return listener.receiver.isNull(); });
    _listeners.push_back(
        std::make_shared<Listener>(Listener{std::string(type), receiver, std::move(method), std::move(handler)}));
}

void EventDispatcher::removeIf(const std::function<bool(const Listener&)>& matches) {
    std::erase_if(_listeners, [&matches](const auto& listener) {
        if (!matches(*listener)) return false;
        // Erasing alone would not reach the copy that a running dispatchEvent() holds.
        listener->receiver = nullptr;
        return true;
    });
}

}  // namespace mirea
