#pragma once

#include <string>
#include <vector>

// What the app's speed is held to. Each figure is compared with another of the same run, so that it says the same on a
// fast machine as on a slow one.

namespace mirea {

struct Figure {
    std::string name;
    double measured;
    std::string against;
    /// 0 for a figure that is held to the limit itself, and not to a ratio.
    double reference;
    const char* unit;
    double limit;
};

using Figures = std::vector<Figure>;

constexpr double FRAME_MS = 1000.0 / 60;

/// The time until the top page shows and the peak memory there, of the built program seen from outside.
Figures launchFigures();
/// The slowest screen to build and lay out: when a process first shows it, and later. Each is given without and with
/// the reading of its answer's JSON.
Figures screenFigures();
/// The time to read 10,000 units, and to scroll among them.
Figures longListFigures();
/// The memory after many rounds along the main road.
Figures roundFigures();
/// The time from a key to its frame, in inputs that hold a text of runaway length.
Figures typingFigures();
/// The frames that are drawn while nothing happens.
Figures idleFigures();

/// One process's share of `screenFigures`: prints each screen's id and times, at every showing.
void printScreenTimes();

}  // namespace mirea
