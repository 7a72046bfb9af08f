#pragma once

#include "measures.h"
#include "support/app/AppDriver.h"

namespace mirea {

/// The app in this process, with a stopwatch that starts anew at every tap and at every byte of an answer.
class TimedApp : public QObject, public AppDriver {
public:
    TimedApp();

    struct Time {
        Seconds whole;
        /// The part of it after the answer has been read into records.
        Seconds building;
    };

    /// The time from the last byte of the last answer that `action` causes, or from its last tap where it causes none,
    /// until the stage is laid out and what it replaced is deleted. Nothing is drawn meanwhile.
    Time timeToLayOut(const std::function<void()>& action);
    /// From now on frames come only from `drawFrame`. They are slow where the processor draws them.
    void drawOnlyWhenAsked();
    /// Draws a frame now, and returns when it is on the display.
    void drawFrame();
    /// Waits for the pictures in view and draws them.
    void drawWithPictures();
    /// Goes from the top page to the list of a search for all units.
    void searchForAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restart();

    bool _drawsOnlyWhenAsked = false;
    Stopwatch _whole;
    Stopwatch _building;
};

}  // namespace mirea
