#pragma once

namespace mirea::server {

/// A place on the earth, in degrees.
struct Position {
    double latitude = 0;
    double longitude = 0;

    /// The distance along the great circle.
    double metresTo(Position other) const;
    /// The place so many metres away; meant for the few kilometres of one region.
    Position moved(double east, double north) const;
};

}  // namespace mirea::server
