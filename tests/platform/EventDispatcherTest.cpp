/*
 * Registers handlers on a dispatcher, raises events and compares what each receiver heard. The
 * tests pin down how registrations are told apart, and what a handler may do to the dispatcher
 * while an event is still being delivered.
 */
#include <gmock/gmock.h>

#include "platform/EventDispatcher.h"
#include "support/Printers.h"

namespace mirea {
namespace {

struct Receiver : QObject {
    void noteData(const Event& event) { heard += event.data.text(); }
    void noteCall() { heard += '!'; }

    QString heard;
};

TEST(EventDispatcher, KeepsOneRegistrationForEachReceiverMethodAndType) {
    EventDispatcher source;
    Receiver first;
    Receiver second;
    source.addEventListener("done", &first, &Receiver::noteData);
    source.addEventListener("done", &first, &Receiver::noteCall);
    // This repeats the first registration and must not add a second one, or "a" would be heard
    // twice.
    source.addEventListener("done", &first, &Receiver::noteData);
    source.addEventListener("failed", &first, &Receiver::noteData);
    source.addEventListener("done", &second, &Receiver::noteData);
    source.dispatchEvent("done", "a");
    // Only this one registration goes: the first receiver still notes "!" for the second "done"
    // and "c" for "failed".
    source.removeEventListener("done", &first, &Receiver::noteData);
    source.dispatchEvent("done", "b");
    source.dispatchEvent("failed", "c");

    EXPECT_EQ(first.heard, "a!!c");
    EXPECT_EQ(second.heard, "ab");
}

TEST(EventDispatcher, AHandlerMayChangeTheListenersOfTheRunningEvent) {
    EventDispatcher source;
    const QObject owner;
    Receiver removed;
    Receiver added;
    auto dying = std::make_unique<Receiver>();
    source.addEventListener("done", &owner, [&] {
        source.removeEventListeners(&removed);
        // A listener added during an event first hears the next one. The second event runs this
        // line again, and the repeated registration still yields one "b".
        source.addEventListener("done", &added, &Receiver::noteData);
        dying.reset();
    });
    source.addEventListener("done", &removed, &Receiver::noteData);
    source.addEventListener("done", dying.get(), [] { ADD_FAILURE() << "a dead receiver was called"; });
    source.dispatchEvent("done", "a");
    source.dispatchEvent("done", "b");

    EXPECT_EQ(removed.heard, "");
    EXPECT_EQ(added.heard, "b");
}

TEST(EventDispatcher, AHandlerMayThrowToTheRaiserOrDestroyTheSource) {
    auto source = std::make_unique<EventDispatcher>();
    Receiver receiver;
    source->addEventListener("failed", &receiver, [] { throw std::runtime_error("unusable"); });
    // The source is destroyed inside its own dispatchEvent, which must then return without
    // reaching the listener registered after this one.
    source->addEventListener("done", &receiver, [&] { source.reset(); });
    source->addEventListener("done", &receiver, &Receiver::noteCall);

    EXPECT_THROW(source->dispatchEvent("failed"), std::runtime_error);
    source->dispatchEvent("done");
    EXPECT_EQ(receiver.heard, "");
}

}  // namespace
}  // namespace mirea
