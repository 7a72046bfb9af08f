#pragma once

#include <optional>

#include "platform/Geolocation.h"

namespace mirea {

/// Geolocation that needs no hardware: once asked, it reports that it is off, or else its position, if it has one.
class FixedGeolocation : public Geolocation {
public:
    FixedGeolocation(bool isOff, std::optional<Position> position) : _isOff(isOff), _position(position) {}

    void requestPermission() override;

private:
    bool _isOff;
    std::optional<Position> _position;
};

}  // namespace mirea
