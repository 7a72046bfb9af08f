#include <QCoreApplication>

#include <iostream>
#include <map>
#include <sstream>

#include "TimedApp.h"
#include "figures.h"
#include "visitEveryScreen.h"

namespace mirea {
namespace {

constexpr double FRAME_MS = 1000.0 / 60;
constexpr int PROCESSES = 5;
constexpr int TOURS = 2;

/// Milliseconds by screen id.
using ScreenTimes = std::map<std::string, std::vector<double>>;

std::string timesOfFreshProcess() {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {"screen-times"});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw std::runtime_error("The screens could not be timed");
    }
    return process.readAll().toStdString();
}

Figure slowestOf(const ScreenTimes& screens, const std::string& showing) {
    Figure slowest{"", 0, "a frame at 60 Hz", FRAME_MS, "ms", 1};
    for (auto [id, times] : screens) {
        std::ranges::sort(times);
        const double median = times[times.size() / 2];
        if (median <= slowest.measured) continue;
        slowest.measured = median;
        slowest.name = std::string("slowest screen, ").append(showing).append(": ").append(id);
    }
    return slowest;
}

}  // namespace

void printScreenTimes() {
    TimedApp app;
    for (int tour = 0; tour < TOURS; ++tour) {
        visitEveryScreen(app, [&app](const auto& openScreen) {
            const Seconds time = app.timeToLayOut(openScreen);
            std::cout << app.screen() << ' ' << time / 1.0ms << '\n';
            app.drawWithPictures();
        });
    }
}

Figures screenFigures() {
    ScreenTimes first;
    ScreenTimes later;
    for (std::size_t process = 0; process < PROCESSES; ++process) {
        std::istringstream lines(timesOfFreshProcess());
        std::string id;
        for (double time = 0; lines >> id >> time;) {
            (first[id].size() == process ? first : later)[id].push_back(time);
        }
    }
    return {slowestOf(first, "first showing"), slowestOf(later, "later")};
}

}  // namespace mirea
