/*
 * Holds delayed calls sorted by due moment, and asks the concrete clock to wake it for the
 * earliest one.
 */
#include "platform/Clock.h"

#include "platform/guarded.h"

namespace mirea {

void Clock::delayedCall(const QObject* owner, Milliseconds delay, std::function<void()> call) {
    _calls.emplace(now() + delay, Call{owner, std::move(call)});
    wakeAt(_calls.begin()->first);
}

void Clock::cancelCalls(const QObject* owner) {
    std::erase_if(_calls, [owner](const auto& entry) { return entry.second.owner == owner; });
}

void Clock::runDueCalls() {
    // Read once, so a call that falls due later than this waits for the next wake.
    const Milliseconds moment = now();
    while (!_calls.empty() && _calls.begin()->first <= moment) {
        // Taken out before it runs, since the call may itself add or cancel calls.
        const Call call = std::move(_calls.extract(_calls.begin()).mapped());
        if (call.owner) guarded(call.run);
    }
    if (const auto next = nextCall()) wakeAt(*next);
}

std::optional<Milliseconds> Clock::nextCall() const {
    if (_calls.empty()) return std::nullopt;
    return _calls.begin()->first;
}

}  // namespace mirea
