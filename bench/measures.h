#pragma once

#include <QString>

#include <chrono>
#include <functional>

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

/// The median times in milliseconds of two trials, each of which times itself. They run in a random order, so that
/// whatever else the machine does falls on both alike.
std::pair<double, double> compareTimes(const std::function<Seconds()>& first, const std::function<Seconds()>& second);

/// A line of a process's status, such as "VmRSS", in megabytes.
double megabytesOf(qint64 processId, const QString& line);

/// Runs the event loop for that long in real time.
void runFor(Seconds duration);

}  // namespace mirea
