#include <QCommandLineParser>
#include <QGuiApplication>

#include <sys/stat.h>

#include <csignal>
#include <iostream>

#include "WebServer.h"

namespace {

constexpr int USAGE_ERROR = 2;

int fail(const std::string& message, int status) {
    std::cerr << "mirea-server: " << message << '\n';
    return status;
}

/// Qt remarks on a missing XDG_RUNTIME_DIR, as on any build machine, though nothing here uses that folder.
void printQtMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.contains("XDG_RUNTIME_DIR")) std::cerr << message.toStdString() << '\n';
}

/// Keeps the signals that stop the server away from every thread started later, so that `sigwait` gets them.
sigset_t blockStopSignals() {
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&stops, stop);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    return stops;
}

}  // namespace

int main(int argc, char** argv) {
    const sigset_t stops = blockStopSignals();
    // The database holds personal information.
    umask(S_IRWXG | S_IRWXO);

    // Lettering a picture needs Qt's fonts, but neither a display nor the desktop's theme.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* name : {"DISPLAY", "QT_QPA_PLATFORMTHEME"})
        qunsetenv(name);
    qInstallMessageHandler(printQtMessage);
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationVersion(MIREA_VERSION);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "A stand-in for the corporation's server. Prints its base address once it is ready.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({"port", "The loopback port to listen on; 0, the default, takes a free one.", "N", "0"});
    parser.addOption({"db", "The SQLite database, created when missing.", "FILE"});
    if (!parser.parse(QGuiApplication::arguments())) return fail(parser.errorText().toStdString(), USAGE_ERROR);
    parser.process(application);

    bool isPort = false;
    const int port = parser.value("port").toUShort(&isPort);
    if (!isPort) return fail("--port takes a number from 0 to 65535", USAGE_ERROR);
    if (parser.value("db").isEmpty()) return fail("--db FILE is required", USAGE_ERROR);

    try {
        mirea::server::WebServer server(port, parser.value("db").toStdString());
        std::cout << server.baseUrl() << '\n' << std::flush;
        int received = 0;
        sigwait(&stops, &received);
    } catch (const std::exception& error) {
        return fail(error.what(), EXIT_FAILURE);
    }
}
