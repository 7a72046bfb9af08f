/*
 * Creates the click once, at the first `init` that finds its sound, and plays it through the
 * effects player.
 */
#include "sounds/SoundController.h"

#include "Root.h"
#include "vop/chimelet/MSFX.h"

namespace mirea {

void SoundController::init() {
    MSFX::init();
    const QString click = Root::sAssets().getSound("click");
    if (!_click_m_snd && !click.isEmpty()) _click_m_snd.emplace(click, 0, 0.5);
}

void SoundController::playSE() {
    if (_click_m_snd) MSFX::play(*_click_m_snd);
}

}  // namespace mirea
