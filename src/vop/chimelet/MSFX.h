#pragma once

#include "vop/chimelet/IPlayable.h"

namespace mirea {

/// The player through which every sound effect is played. It is silent until `init`.
class MSFX {
public:
    static void init() { _isReady = true; }

    static void play(IPlayable& sound) {
        if (_isReady) sound.play(std::nullopt);
    }

private:
    static inline bool _isReady = false;
};

}  // namespace mirea
