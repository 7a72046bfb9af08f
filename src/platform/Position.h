#pragma once

namespace mirea {

/// A place on earth, in degrees.
struct Position {
    double latitude{};
    double longitude{};

    bool operator==(const Position&) const = default;
};

}  // namespace mirea
