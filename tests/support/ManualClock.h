#pragma once

#include <QAnimationDriver>

#include "platform/Clock.h"

namespace mirea {

/// The clock of a test: delayed calls, timers and Qt's animations stand still until the test advances it.
class ManualClock : public Clock {
public:
    ManualClock();

    Milliseconds now() const override { return _now; }

    /// Lets `duration` pass, running each call at its own moment.
    void advance(Milliseconds duration);
    bool isAnimating() const { return _animations.isRunning(); }

private:
    class AnimationDriver : public QAnimationDriver {
    public:
        explicit AnimationDriver(const Clock& clock) : _clock(clock) {}
        qint64 elapsed() const override { return (_clock.now() - _startedAt).count(); }

    private:
        void start() override;

        const Clock& _clock;
        Milliseconds _startedAt{};
    };

    void wakeAt(Milliseconds /*moment*/) override {}

    Milliseconds _now{};
    AnimationDriver _animations{*this};
};

}  // namespace mirea
