/*
 * Reports through the clock instead of directly, and raises nothing when it is neither off nor
 * given a position.
 */
#include "platform/FixedGeolocation.h"

#include "platform/Clock.h"

namespace mirea {

void FixedGeolocation::requestPermission() {
    Clock::current().delayedCall(this, 0ms, [this] {
        if (_isOff) {
            reportMuted(true);
        } else if (_position) {
            reportPosition(*_position);
        }
    });
}

}  // namespace mirea
