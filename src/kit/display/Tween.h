#pragma once

#include <QAbstractAnimation>
#include <QEasingCurve>

#include <functional>

#include "platform/Clock.h"

namespace mirea {

/// Eases from 0 to 1 over a time, with one step for each frame.
class Tween : public QAbstractAnimation {
public:
    using Step = std::function<void(qreal progress)>;

    explicit Tween(QEasingCurve::Type easing = QEasingCurve::OutCubic) : _easing(easing) {}

    /// Starts over, in place of what is playing.
    void play(Milliseconds duration, Step step);
    bool isPlaying() const { return state() == Running; }
    int duration() const override { return static_cast<int>(_duration.count()); }

protected:
    void updateCurrentTime(int time) override;

private:
    QEasingCurve _easing;
    Milliseconds _duration{};
    Step _step;
};

}  // namespace mirea
