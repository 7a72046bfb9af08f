/*
 * Moves time in steps, from one due call or animation frame to the next.
 */
#include "support/ManualClock.h"

#include <QCoreApplication>

namespace mirea {

ManualClock::ManualClock() {
    _animations.install();
}

void ManualClock::advance(Milliseconds duration) {
    constexpr Milliseconds FRAME = 16ms;
    const Milliseconds end = _now + duration;
    // Runs at least once, so advancing by 0 ms still delivers the calls that are due now.
    do {
        // Qt starts an animation from a posted event, which posts another.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        // Stops at the next call, but never goes back or past `end`. While animating, a step is at
        // most 16 ms: 40 ms without calls pass as 16, 32 and 40.
        _now = std::clamp(nextCall().value_or(end), _now, isAnimating() ? std::min(_now + FRAME, end) : end);
        if (isAnimating()) _animations.advance();
        runDueCalls();
    } while (_now < end);
}

void ManualClock::AnimationDriver::start() {
    _startedAt = _clock.now();
    QAnimationDriver::start();
}

}  // namespace mirea
