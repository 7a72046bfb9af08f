/*
 * Plays a sound file on the current device with the stored volume, loops and start, and keeps the
 * latest channel.
 */
#include "vop/chimelet/MSound.h"

#include <cmath>

#include "platform/Device.h"

namespace mirea {

MSound::MSound(QString sound, int loops, double volume) : _sound(std::move(sound)), _loops(loops) {
    setVolume(volume);
}

void MSound::setVolume(double volume) {
    // NaN is ignored as well. 0.126 becomes 0.13.
    if (volume >= 0) _volume = std::round(volume * 100) / 100;
}

SoundChannel MSound::play(std::optional<Milliseconds> position) {
    _lastchannel = Device::current().playSound({_sound, _volume, _loops, position.value_or(_starttime)});
    return _lastchannel;
}

}  // namespace mirea
