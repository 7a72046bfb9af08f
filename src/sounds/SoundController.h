#pragma once

#include "vop/chimelet/MSound.h"

namespace mirea {

/// The click that every button plays.
class SoundController {
public:
    /// Takes the click from the start-up assets. Before this, and without that sound, `playSE` plays nothing.
    static void init();
    static void playSE();

private:
    static inline std::optional<MSound> _click_m_snd;
};

}  // namespace mirea
