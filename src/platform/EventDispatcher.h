#pragma once

#include <QObject>
#include <QPointer>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Record.h"

namespace mirea {

class EventDispatcher;

struct Event {
    std::string_view type{};
    /// The dispatcher that raised the event.
    EventDispatcher* target{};
    Value data{};
};

/// A source of events with string types. Handlers run inside the raise, in the order in which they were added, and
/// their exceptions reach the raiser. A handler takes the event or nothing, and is dropped when its receiver dies.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    /// Adds a member function of `receiver`, unless it is added for this type already, or else any callable, which
    /// `receiver` then owns.
    template <class Receiver, class Handler>
    void addEventListener(std::string_view type, Receiver* receiver, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            for (const auto& listener : _listeners) {
                if (listener->is(type, receiver, handler)) return;
            }
            add(type, receiver, handler, [receiver, handler](const Event& event) { call(event, handler, receiver); });
        } else {
            add(type, receiver, {}, [handler = std::move(handler)](const Event& event) { call(event, handler); });
        }
    }

    template <class Method>
    void removeEventListener(std::string_view type, const QObject* receiver, Method method) {
        removeIf([&](const Listener& listener) { return listener.is(type, receiver, method); });
    }

    /// Removes every handler of `receiver`, whatever its type.
    void removeEventListeners(const QObject* receiver);
    void removeAllEventListeners();

    void dispatchEvent(std::string_view type, Value data = {});

private:
    struct Listener {
        std::string type;
        QPointer<const QObject> receiver;
        std::any method;
        std::function<void(const Event&)> handler;

        template <class Method>
        bool is(std::string_view otherType, const QObject* otherReceiver, Method otherMethod) const {
            const auto* held = std::any_cast<Method>(&method);
            return type == otherType && receiver == otherReceiver && held && *held == otherMethod;
        }
    };

    template <class Handler, class... Receiver>
    static void call(const Event& event, const Handler& handler, Receiver*... receiver) {
        if constexpr (std::is_invocable_v<Handler, Receiver*..., const Event&>) {
            std::invoke(handler, receiver..., event);
        } else {
            std::invoke(handler, receiver...);
        }
    }

    void add(std::string_view type, const QObject* receiver, std::any method,
             std::function<void(const Event&)> handler);
    void removeIf(const std::function<bool(const Listener&)>& matches);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace mirea
