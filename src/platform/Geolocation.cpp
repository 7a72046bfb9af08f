/*
 * Turns device reports into events; the muted flag is stored before STATUS goes out, so handlers
 * read the new value.
 */
#include "platform/Geolocation.h"

namespace mirea {

void Geolocation::reportMuted(bool muted) {
    if (std::exchange(_muted, muted) != muted) dispatchEvent(STATUS);
}

void Geolocation::reportPosition(Position position) {
    dispatchEvent(UPDATE, Record{{"latitude", position.latitude}, {"longitude", position.longitude}});
}

}  // namespace mirea
