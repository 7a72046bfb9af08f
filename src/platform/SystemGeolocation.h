#pragma once

#include "platform/Geolocation.h"

class QGeoPositionInfoSource;

namespace mirea {

/// The device's own position, through Qt Positioning.
class SystemGeolocation : public Geolocation {
public:
    /// Gives none when the system has no source of positions.
    static std::unique_ptr<Geolocation> create();

    explicit SystemGeolocation(std::unique_ptr<QGeoPositionInfoSource> source);
    ~SystemGeolocation() override;

    void requestPermission() override;

private:
    std::unique_ptr<QGeoPositionInfoSource> _source;
};

}  // namespace mirea
