/*
 * Finds the slowest screen, apart for first and later showings in a process. screenFigures runs
 * this program anew five times, one after another; each run tours the screens twice in
 * printScreenTimes and writes lines of id, whole and building time, which the parent reads back
 * and sorts into the two kinds.
 */
#include <QCoreApplication>

#include <iostream>
#include <map>
#include <sstream>

#include "TimedApp.h"
#include "figures.h"
#include "visitEveryScreen.h"

namespace mirea {
namespace {

constexpr int PROCESSES = 5;
constexpr int TOURS = 2;

/// Milliseconds by screen id.
using ScreenTimes = std::map<std::string, std::vector<double>>;

std::string timesOfFreshProcess() {
    QProcess process;
    // Warnings go straight to the terminal and stay out of the output that is parsed.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {"screen-times"});
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw std::runtime_error("The screens could not be timed");
    }
    return process.readAll().toStdString();
}

Figure slowestOf(const ScreenTimes& screens, const std::string& showing) {
    Figure slowest{"", 0, "a frame at 60 Hz", FRAME_MS, "ms", 1};
    // Copies each entry, as sorting must not touch the caller's times.
    for (auto [id, times] : screens) {
        std::ranges::sort(times);
        // The third of five times; of an even number, the upper of the middle two.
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
            const auto [whole, building] = app.timeToLayOut(openScreen);
            std::cout << app.screen() << ' ' << whole / 1.0ms << ' ' << building / 1.0ms << '\n';
            // Comes after the time is taken, so pictures do not count.
            app.drawWithPictures();
        });
    }
}

Figures screenFigures() {
    struct {
        ScreenTimes whole, building;
    } first, later;
    for (std::size_t process = 0; process < PROCESSES; ++process) {
        std::istringstream lines(timesOfFreshProcess());
        std::string id;
        for (double whole = 0, building = 0; lines >> id >> whole >> building;) {
            // A screen has one first time from each earlier process. In process 2 its first line
            // finds two and goes to first; the next finds three and goes to later. This holds only
            // if every process shows the same screens.
            auto& showing = first.whole[id].size() == process ? first : later;
            showing.whole[id].push_back(whole);
            showing.building[id].push_back(building);
        }
    }
    return {slowestOf(first.building, "first time"), slowestOf(later.building, "later"),
            slowestOf(first.whole, "first time, JSON too"), slowestOf(later.whole, "later, JSON too")};
}

}  // namespace mirea
