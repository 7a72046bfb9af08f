#pragma once

#include <QThread>

#include "platform/Playback.h"

namespace mirea {

/// Plays sounds over one another. Opening the audio device can take long, so it happens on a thread of its own, which
/// the first sound starts. Without an audio device it stays silent.
class SoundPlayer {
public:
    ~SoundPlayer();

    SoundChannel play(const Playback& playback);

private:
    QThread _thread;
    /// Lives on the thread, and owns the channels that are playing.
    QObject* _mixer = nullptr;
    SoundChannel _lastChannel = 0;
};

}  // namespace mirea
