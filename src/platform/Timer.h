#pragma once

#include "platform/Clock.h"

namespace mirea {

/// A repeating timer on the current clock. It stops when it dies.
class Timer : public QObject {
public:
    Timer(Milliseconds period, int repeatCount, std::function<void()> tick);

    /// Starts from zero, also when it is running: the next tick comes a whole period from now.
    void restart();
    void stop();

private:
    void scheduleTick(int ticksLeft);

    Milliseconds _period;
    int _repeatCount;
    std::function<void()> _tick;
};

}  // namespace mirea
