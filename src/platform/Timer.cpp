#include "platform/Timer.h"

namespace mirea {

Timer::Timer(Milliseconds period, int repeatCount, std::function<void()> tick)
    : _period(period), _repeatCount(repeatCount), _tick(std::move(tick)) {}

void Timer::restart() {
    stop();
    scheduleTick(_repeatCount);
}

void Timer::stop() {
    Clock::current().cancelCalls(this);
}

void Timer::scheduleTick(int ticksLeft) {
    if (ticksLeft <= 0) return;
    Clock::current().delayedCall(this, _period, [this, ticksLeft, tick = _tick] {
        // Scheduled first, so that the tick may stop, restart or destroy the timer.
        scheduleTick(ticksLeft - 1);
        tick();
    });
}

}  // namespace mirea
