/*
 * Keeps a single precise one-shot timer for the next due call; a moment already past gives a zero
 * delay, never a negative one.
 */
#include "platform/SystemClock.h"

namespace mirea {

SystemClock::SystemClock() {
    _sinceStart.start();
    _alarm.setSingleShot(true);
    _alarm.setTimerType(Qt::PreciseTimer);
    _alarm.callOnTimeout([this] { runDueCalls(); });
}

void SystemClock::wakeAt(Milliseconds moment) {
    _alarm.start(std::max(moment - now(), 0ms));
}

}  // namespace mirea
