#include <set>

#include "TimedApp.h"
#include "figures.h"
#include "visitEveryScreen.h"

namespace mirea {
namespace {

/// Lets time pass on the app's clock, and also on the real one, which Qt's own timers read.
int framesDuring(TimedApp& app, Milliseconds appTime, Seconds realTime) {
    constexpr int STEPS = 20;
    int frames = 0;
    const QObject counter;
    QObject::connect(&app.window, &QQuickWindow::frameSwapped, &counter, [&frames] { ++frames; });
    for (int step = 0; step < STEPS; ++step) {
        app.advance(appTime / STEPS);
        runFor(realTime / STEPS);
    }
    return frames;
}

}  // namespace

Figures idleFigures() {
    TimedApp app;
    double idle = 0;
    std::set<std::string> watched;
    visitEveryScreen(app, [&](const auto& openScreen) {
        openScreen();
        if (!watched.insert(app.screen()).second) return;
        // What the screen, or the launch, does a moment later is not idling yet.
        app.advance(1s);
        app.finishAnimations();
        app.drawWithPictures();
        runFor(50ms);
        // A carousel turns after five seconds, and is then not idle.
        const int frames = framesDuring(app, 3s, 600ms);
        if (frames > 0) qWarning("%s draws while idle", app.screen().c_str());
        idle += frames;
    });

    app.drawWithPictures();
    app.device.deactivate();
    const double background = framesDuring(app, 60s, 2s);
    return {{"frames while idle, on all screens", idle, "", 0, "", 0},
            {"frames in the background, on the top page", background, "", 0, "", 0}};
}

}  // namespace mirea
