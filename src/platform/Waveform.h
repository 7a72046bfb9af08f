#pragma once

#include <QByteArray>

#include <optional>

#include "platform/Playback.h"

namespace mirea {

/// Sound as 16-bit samples.
struct Waveform {
    /// What `playback` sounds like, start and repeats included. Gives nothing when its file cannot be used.
    static std::optional<Waveform> of(const Playback& playback);

    int channelCount{};
    int sampleRate{};
    QByteArray samples;
};

}  // namespace mirea
