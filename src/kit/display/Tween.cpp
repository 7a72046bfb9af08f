#include "kit/display/Tween.h"

#include "platform/guarded.h"

namespace mirea {

void Tween::play(Milliseconds duration, Step step) {
    stop();
    _duration = duration;
    _step = std::move(step);
    start();
}

void Tween::updateCurrentTime(int time) {
    const qreal progress = time < duration() ? _easing.valueForProgress(1.0 * time / duration()) : 1;
    // A copy runs, since a step may play the tween anew.
    guarded([step = _step, progress] { step(progress); });
}

}  // namespace mirea
