/*
 * Connects a signal by its name to a slot that runs the stored handler through guarded().
 */
#include "kit/display/SignalRelay.h"

#include "platform/guarded.h"

namespace mirea {

SignalRelay::SignalRelay(const QObject& sender, const char* signal, std::function<void()> handler)
    : _handler(std::move(handler)) {
    connect(&sender, signal, this, SLOT(relay()));
}

void SignalRelay::relay() {
    guarded(_handler);
}

}  // namespace mirea
