/*
 * Carries one notification per connection over a local socket whose path both sides work out from
 * the data folder. The sender writes the text and disconnects, and the receiver takes the end of
 * the stream as the end of the message.
 */
#include "platform/NotificationInbox.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include "platform/guarded.h"

namespace mirea {
namespace {

QString socketPath(const QString& dataDir) {
    // The whole path of a socket has room for about 100 bytes.
    constexpr qsizetype LONGEST_FOLDER = 85;
    // Resolves symbolic links, so that two spellings of one folder lead to one socket. It is empty
    // for a folder that does not exist.
    const QString folder = QDir(dataDir).canonicalPath();
    // Counted in bytes, not characters: 85 and the 13 of the file name make 98.
    if (folder.toUtf8().size() <= LONGEST_FOLDER) return folder + "/inbox.socket";
    const QByteArray digest = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).first(8).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/mirea-" + digest;
}

}  // namespace

bool NotificationInbox::deliver(const QString& dataDir, const QString& payload) {
    if (!QDir(dataDir).exists()) return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath(dataDir));
    if (!socket.waitForConnected()) return false;
    socket.write(payload.toUtf8());
    // write() only fills a buffer, which must drain before the socket is destroyed on return.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten()) return false;
    }
    return true;
}

NotificationInbox::NotificationInbox(const QString& dataDir, std::function<void(const QString& payload)> receive)
    : _server(std::make_unique<QLocalServer>()) {
    QObject::connect(_server.get(), &QLocalServer::newConnection, [this, receive = std::move(receive)] {
        QLocalSocket* sender = _server->nextPendingConnection();
        QObject::connect(sender, &QLocalSocket::readChannelFinished, [sender, receive] {
            // Deletion waits for the event loop, so the sender can still be read below.
            sender->deleteLater();
            guarded([&] { receive(QString::fromUtf8(sender->readAll())); });
        });
    });
    const QString path = socketPath(dataDir);
    // A socket file left behind by a crash would make listen() fail.
    QLocalServer::removeServer(path);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!_server->listen(path))
        qWarning("Notifications cannot be received: %s", qUtf8Printable(_server->errorString()));
}

NotificationInbox::~NotificationInbox() = default;

}  // namespace mirea
