#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace mirea {

/// The built development server as a child of the test, on a free port and with a database of its own.
/// It is ready once constructed, and dies with the test even when that crashes.
class DevServer {
public:
    DevServer();
    ~DevServer();

    /// The path of the built mirea-server.
    static QString program();

    /// Such as "http://127.0.0.1:40123/". It stays the same over restarts.
    QString baseUrl() const { return _baseUrl; }
    QString databasePath() const { return _folder.filePath("server.db"); }

    /// Asks the server to stop and waits for it. Gives whether it ended cleanly.
    bool stop();
    /// Starts the server, after stopping it if need be, on the same port and database.
    void restart();

private:
    void start(int port);

    QTemporaryDir _folder;
    QProcess _process;
    QString _baseUrl;
};

}  // namespace mirea
