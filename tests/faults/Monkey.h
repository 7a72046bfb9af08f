#pragma once

#include <QRandomGenerator>

#include "faults/Witness.h"

namespace mirea {

/// Uses a launched app at random, on a device and with a server that are just as erratic. A seed gives the same moves
/// each time, as far as the moments at which answers and pictures come let it.
class Monkey {
public:
    Monkey(AppDriver& app, Witness& witness, quint32 seed) : _app(app), _witness(witness), _random(seed) {}

    void step();
    /// Ends every fault, and does what a user would do to get back to the top page.
    void goHome();

    /// The latest moves, each with the screen that it was made on.
    const QStringList& trail() const { return _trail; }

private:
    struct Move {
        const char* name;
        int weight;
        void (Monkey::*make)();
    };
    static const Move MOVES[];

    // The finger, which may stay down over other moves
    void tapControl();
    void tapAnywhere();
    void doubleTap();
    void touchTwice();
    void goOn();
    void holdControl();
    void slide();
    void fling();
    void turnWheel();
    void press(QPointF point);
    /// Where a press that is meant for `point` lands. The witness hears of it.
    QPointF aimAt(QPointF point);
    void lift();

    // The keyboard
    void type();
    void compose();
    void pressKey();
    void fillForm();

    // The device
    void wait();
    void switchApps();
    void notify();
    void changeNetwork();
    void changePosition();
    void resizeWindow();

    // The server
    void spoilScript();
    void holdScript();
    void mendServer();
    void cancelElsewhere();
    void releaseAnswers();

    /// Prefers what has been chosen least often, and so finds its way into the corners of the app.
    QPointF chooseControl();
    bool isFree();
    QPointF anyPoint() { return {1 + _random.bounded(Stage::WIDTH - 3), 1 + _random.bounded(Stage::HEIGHT - 3)}; }
    bool oneIn(int cases) { return _random.bounded(cases) == 0; }
    template <class Range>
    const auto& anyOf(const Range& range) {
        return std::data(range)[_random.bounded(static_cast<int>(std::size(range)))];
    }

    AppDriver& _app;
    Witness& _witness;
    QRandomGenerator _random;
    std::optional<QPointF> _finger;
    bool _isInFront = true;
    std::map<QString, int> _timesChosen;
    QStringList _trail;
};

}  // namespace mirea
