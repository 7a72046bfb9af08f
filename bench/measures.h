#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <vector>

// The instruments that the figures share.

namespace mirea {

using Seconds = std::chrono::duration<double>;

class Stopwatch {
public:
    void restart() { _start = std::chrono::steady_clock::now(); }
    Seconds elapsed() const { return std::chrono::steady_clock::now() - _start; }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

/// The median times in milliseconds of trials, each of which times itself. Their runs are shuffled together, so that
/// whatever else the machine does falls on all of them alike.
std::vector<double> medianTimes(const std::vector<std::function<Seconds()>>& trials);

/// The same for a structured binding, one time to each trial.
template <class... Trials>
std::array<double, sizeof...(Trials)> compareTimes(const Trials&... trials) {
    std::array<double, sizeof...(Trials)> medians{};
    std::ranges::copy(medianTimes({trials...}), medians.begin());
    return medians;
}

/// A line of a process's status, such as "VmRSS", in megabytes.
double megabytesOf(qint64 processId, const QString& line);

/// Runs the event loop for that long in real time.
void runFor(Seconds duration);

}  // namespace mirea
