#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include "figures.h"
#include "measures.h"
#include "support/DevServer.h"
#include "theme/app/CustomTheme.h"

namespace mirea {
namespace {

/// With no window manager, a window that nearly fills the display lies in its corner. The top page's raised footer is
/// here, and it shows only when neither the splash nor the loading overlay covers the page.
constexpr QPoint PROBE(5, 950);
constexpr Seconds PATIENCE = 30s;
/// Long enough for the top page's pictures and the push chain.
constexpr Seconds STAY = 2s;

void waitForColor(const QColor& color) {
    const Stopwatch watch;
    QScreen& screen = *QGuiApplication::primaryScreen();
    while (screen.grabWindow(0, PROBE.x(), PROBE.y(), 1, 1).toImage().pixel(0, 0) != color.rgb()) {
        if (watch.elapsed() > PATIENCE) throw std::runtime_error("A launched program does not show");
        QThread::msleep(1);
    }
}

/// A built program, which has drawn what is waited for when the probe has a certain colour.
class Program {
public:
    Program(const QString& name, const QColor& color, const QProcessEnvironment& environment) : _color(color) {
        _process.setProgram(QCoreApplication::applicationDirPath() + '/' + name);
        _process.setProcessEnvironment(environment);
    }

    Seconds launchTime() {
        const Seconds time = launch();
        quit();
        return time;
    }

    double peakMegabytes() {
        launch();
        runFor(STAY);
        const double peak = megabytesOf(_process.processId(), "VmHWM");
        quit();
        return peak;
    }

private:
    Seconds launch() {
        waitForColor(Qt::black);
        const Stopwatch watch;
        _process.start();
        waitForColor(_color);
        return watch.elapsed();
    }

    void quit() {
        _process.kill();
        _process.waitForFinished();
    }

    QColor _color;
    QProcess _process;
};

}  // namespace

Figures launchFigures() {
    const DevServer server;
    const QTemporaryDir dataFolder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MIREA_BASE_URL", server.baseUrl());
    environment.insert("MIREA_DATA_DIR", dataFolder.path());
    // The user's keyring stays out of it.
    environment.insert("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    Program app("mirea", QColor(CustomTheme::FOOTER_COLOR), environment);
    Program bare("mirea-bare-window", Qt::white, environment);

    // The first runs store the identity, and fill the caches of the server and of the graphics driver.
    app.peakMegabytes();
    bare.peakMegabytes();
    const auto [appTime, bareTime] = compareTimes([&] { return app.launchTime(); }, [&] { return bare.launchTime(); });
    return {{"launch until the top page shows", appTime, "a bare window", bareTime, "ms", 2},
            {"peak memory at the top page", app.peakMegabytes(), "a bare window", bare.peakMegabytes(), "MB", 1.5}};
}

}  // namespace mirea
