/*
 * Leads one app through the same round of screens 500 times and compares its resident memory at
 * the end with that after 50 rounds. What the early rounds fill for good is in both figures, so
 * the ratio shows what later rounds add.
 */
#include <QCoreApplication>

#include "TimedApp.h"
#include "figures.h"
#include "kit/controls/List.h"
#include "screens/ScreenList.h"

namespace mirea {
namespace {

constexpr int EARLY_ROUNDS = 50;
constexpr int ALL_ROUNDS = 500;

/// Each round opens another unit, so that the caches meet new pictures.
void goRound(TimedApp& app, int round) {
    app.searchForAll();
    List& list = *app.all<List>().at(0);
    // Starts over after the last unit: with 120 units, round 130 scrolls to index 10. The list
    // must not be empty.
    list.scrollToIndex(round % static_cast<int>(list.dataProvider().size()));
    app.drawWithPictures();
    app.tapAt(app.frameOf(list).topLeft() + QPointF(300, 100));
    app.drawWithPictures();
    app.tap("trial_application_button");
    app.drawFrame();
    if (app.screen() != ScreenList::TRIAL_APPLICATION_SCREEN) throw std::runtime_error("A round misses the form");
    while (app.screen() != ScreenList::TOP_SCREEN) {
        app.tapBack();
    }
    app.drawWithPictures();

    // What the driver notes is not the app's memory.
    app.server.clearRequests();
    app.device.sounds.clear();
}

}  // namespace

Figures roundFigures() {
    TimedApp app;
    app.launch();
    app.drawOnlyWhenAsked();
    int round = 0;
    // The round count lives outside, so the second call goes on from round 50 and adds 450.
    const auto megabytesAfter = [&](int rounds) {
        while (round < rounds) {
            goRound(app, round++);
        }
        return megabytesOf(QCoreApplication::applicationPid(), "VmRSS");
    };
    const double early = megabytesAfter(EARLY_ROUNDS);
    return {{"memory after 500 rounds", megabytesAfter(ALL_ROUNDS), "after 50", early, "MB", 1.05}};
}

}  // namespace mirea
