// Prints the table of `make bench`. It needs an X display of 700 × 1240 to itself.
//
//   mirea-bench                 all figures
//   mirea-bench GROUP           one group of them, such as "launch", for use under a profiler
//   mirea-bench screen-times    the time of every showing of every screen

#include <QGuiApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>

#include "figures.h"

namespace mirea {
namespace {

struct Group {
    std::string_view name;
    Figures (*measure)();
};

constexpr Group GROUPS[] = {
    {"launch", launchFigures}, {"screens", screenFigures}, {"long-list", longListFigures},
    {"rounds", roundFigures},  {"typing", typingFigures},  {"idle", idleFigures},
};

constexpr auto ROW = "%-80s %10s   %-22s %10s %6s %6s  %s\n";

QByteArray amount(double value, int decimals, const char* unit = "") {
    return (QByteArray::number(value, 'f', decimals) + ' ' + unit).trimmed();
}

void printFigure(const Figure& figure) {
    const auto& [name, measured, against, reference, unit, limit] = figure;
    const bool isRatio = reference > 0;
    const double held = isRatio ? measured / reference : measured;
    std::printf(ROW, name.c_str(), amount(measured, isRatio ? 1 : 0, unit).constData(), against.c_str(),
                isRatio ? amount(reference, 1, unit).constData() : "", isRatio ? amount(held, 2).constData() : "",
                QByteArray::number(limit).constData(), held <= limit ? "met" : "MISSED");
}

/// The app's single instances last as long as their process, so each group gets a process of its own.
int printTable(const QString& program) {
    std::printf(ROW, "figure", "measured", "against", "", "ratio", "limit", "");
    std::fflush(stdout);
    const auto isMeasured = [&](const Group& group) {
        return QProcess::execute(program, {QString::fromUtf8(group.name)}) == EXIT_SUCCESS;
    };
    return std::ranges::all_of(GROUPS, isMeasured) ? EXIT_SUCCESS : EXIT_FAILURE;
}

void printGroup(std::string_view name) {
    // With this loop a frame is drawn when it is asked for, and animations follow the driver's clock. The launched
    // programs keep the loop that Qt chooses.
    if (name != "launch") qputenv("QSG_RENDER_LOOP", "basic");
    if (name == "screen-times") return printScreenTimes();
    const auto* group = std::ranges::find(GROUPS, name, &Group::name);
    if (group == std::end(GROUPS)) throw std::invalid_argument("No group of figures is named " + std::string(name));
    std::ranges::for_each(group->measure(), printFigure);
}

}  // namespace
}  // namespace mirea

int main(int argc, char** argv) try {
    qputenv("QT_QPA_PLATFORM", "xcb");
    const QGuiApplication application(argc, argv);
    if (argc == 1) return mirea::printTable(QGuiApplication::applicationFilePath());
    mirea::printGroup(argv[1]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "mirea-bench: %s\n", error.what());
    return EXIT_FAILURE;
}
