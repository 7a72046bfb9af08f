#pragma once

#include <QString>

#include "platform/Clock.h"

namespace mirea {

/// One playing of a sound.
struct Playback {
    /// The path of a WAV file of 16-bit samples, on disk or among the resources.
    QString file{};
    /// From 0 to 1.
    double volume = 1;
    /// Repeats after the first playing.
    int loops = 0;
    /// Where in the sound each playing starts.
    Milliseconds start{};
};

/// Tells playbacks apart: they are numbered from 1.
using SoundChannel = int;

}  // namespace mirea
