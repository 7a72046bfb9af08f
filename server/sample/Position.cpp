/*
 * Measures and shifts places on a spherical earth: metresTo with the haversine formula, moved with
 * a flat approximation at the starting latitude.
 */
#include "sample/Position.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace mirea::server {
namespace {

constexpr double EARTH_RADIUS = 6'371'008.8;
constexpr double DEGREE = std::numbers::pi / 180;

double haversine(double degrees) {
    return std::pow(std::sin(degrees * DEGREE / 2), 2);
}

}  // namespace

double Position::metresTo(Position other) const {
    const double narrowing = std::cos(latitude * DEGREE) * std::cos(other.latitude * DEGREE);
    const double arc = haversine(other.latitude - latitude) + narrowing * haversine(other.longitude - longitude);
    // Rounding can lift arc slightly above 1 for opposite places, and asin would then return NaN.
    return 2 * EARTH_RADIUS * std::asin(std::sqrt(std::min(arc, 1.0)));
}

Position Position::moved(double east, double north) const {
    constexpr double metresPerDegree = EARTH_RADIUS * DEGREE;
    // A degree of longitude shrinks with the cosine of the latitude, hence the second division.
    return {latitude + north / metresPerDegree, longitude + east / metresPerDegree / std::cos(latitude * DEGREE)};
}

}  // namespace mirea::server
