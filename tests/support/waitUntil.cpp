#include "support/waitUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace mirea {

bool waitUntil(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const QDeadlineTimer deadline(60s);
    // Wakes the loop for conditions that change without an event of this thread.
    QTimer poll;
    poll.start(2ms);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace mirea
