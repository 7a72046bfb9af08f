/*
 * Records what the app asks for and passes the test's positions on to the service objects the app
 * holds.
 */
#include "support/FakeDevice.h"

#include "platform/FixedGeolocation.h"

namespace mirea {

SoundChannel FakeDevice::playSound(const Playback& playback) {
    sounds.push_back(playback);
    // Channels are numbered from 1 in order of playing.
    return static_cast<SoundChannel>(sounds.size());
}

std::unique_ptr<Geolocation> FakeDevice::createGeolocation() {
    if (!hasGeolocation) return nullptr;
    // A late object starts with the state reported so far.
    auto geolocation = std::make_unique<FixedGeolocation>(_isMuted, _position);
    _geolocations << geolocation.get();
    return geolocation;
}

void FakeDevice::reportPosition(Position position) {
    _position = position;
    // Goes through a copy, because a listener may create another object, which appends to the
    // list.
    for (const auto& geolocation : QList(_geolocations)) {
        // Null once the app has destroyed the object.
        if (geolocation) geolocation->reportPosition(position);
    }
}

void FakeDevice::setGeolocationMuted(bool muted) {
    _isMuted = muted;
    for (const auto& geolocation : QList(_geolocations)) {
        if (geolocation) geolocation->reportMuted(muted);
    }
}

bool FakeDevice::isFollowingPosition() const {
    return std::ranges::any_of(_geolocations, [](const auto& geolocation) { return !geolocation.isNull(); });
}

}  // namespace mirea
