/*
 * Runs the server as a child process and learns its address from the first line it prints.
 */
#include "support/DevServer.h"

#include <QUrl>

#include <sys/prctl.h>

#include <csignal>
#include <stdexcept>

namespace mirea {
namespace {

constexpr int PATIENCE_MS = 60'000;

}  // namespace

DevServer::DevServer() {
    _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Linux then kills the child when its parent dies, even if no destructor runs.
    _process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    start(0);
}

DevServer::~DevServer() {
    _process.kill();
    _process.waitForFinished(PATIENCE_MS);
}

QString DevServer::program() {
    return MIREA_SERVER_PROGRAM;
}

bool DevServer::stop() {
    _process.terminate();
    return _process.waitForFinished(PATIENCE_MS) && _process.exitStatus() == QProcess::NormalExit &&
           _process.exitCode() == 0;
}

void DevServer::restart() {
    // The result is ignored, as waiting for a process that has already ended returns false.
    stop();
    start(QUrl(_baseUrl).port());
}

void DevServer::start(int port) {
    _process.start(program(), {"--port", QString::number(port), "--db", databasePath()});
    // Output may arrive in pieces, so this waits for a whole line. Port 0 lets the system choose,
    // and only this line tells which port it chose.
    while (!_process.canReadLine()) {
        if (!_process.waitForReadyRead(PATIENCE_MS)) throw std::runtime_error("the development server did not start");
    }
    _baseUrl = QString::fromUtf8(_process.readLine().trimmed());
}

}  // namespace mirea
