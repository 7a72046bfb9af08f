#pragma once

#include "platform/EventDispatcher.h"
#include "platform/Position.h"

namespace mirea {

/// Follows the device's position for as long as it lives.
class Geolocation : public QObject, public EventDispatcher {
public:
    /// muted() has changed.
    static constexpr std::string_view STATUS = "status";
    /// The data is {latitude, longitude}, in degrees.
    static constexpr std::string_view UPDATE = "update";

    /// Asks the user for access, and starts following. No event is raised before this has returned.
    virtual void requestPermission() = 0;
    /// True while the user refuses access or the location service is off.
    bool muted() const { return _muted; }

    // The device's side.
    void reportMuted(bool muted);
    void reportPosition(Position position);

private:
    bool _muted = false;
};

}  // namespace mirea
