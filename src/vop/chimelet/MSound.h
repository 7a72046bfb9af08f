#pragma once

#include "vop/chimelet/IPlayable.h"

namespace mirea {

/// A sound file with the settings that it is played with. Earlier playbacks go on when it is played again.
class MSound : public IPlayable {
public:
    explicit MSound(QString sound, int loops = 0, double volume = 1);

    double volume() const { return _volume; }
    /// Rounds to hundredths. A negative value changes nothing.
    void setVolume(double volume);

    SoundChannel play(std::optional<Milliseconds> position) override;

private:
    QString _sound;
    int _loops;
    double _volume = 1;
    Milliseconds _starttime{};
    SoundChannel _lastchannel{};
};

}  // namespace mirea
