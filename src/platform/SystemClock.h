#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "platform/Clock.h"

namespace mirea {

/// The clock of the running program: real time, on Qt's event loop.
class SystemClock : public Clock {
public:
    SystemClock();

    Milliseconds now() const override { return Milliseconds(_sinceStart.elapsed()); }

private:
    void wakeAt(Milliseconds moment) override;

    QElapsedTimer _sinceStart;
    QTimer _alarm;
};

}  // namespace mirea
