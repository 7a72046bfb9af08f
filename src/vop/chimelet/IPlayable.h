#pragma once

#include <optional>

#include "platform/Playback.h"

namespace mirea {

/// A sound that can be played.
class IPlayable {
public:
    virtual ~IPlayable() = default;

    /// Starts a new playback, from `position` or else from the sound's own start.
    virtual SoundChannel play(std::optional<Milliseconds> position) = 0;
};

}  // namespace mirea
