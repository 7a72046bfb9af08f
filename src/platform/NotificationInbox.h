#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;

namespace mirea {

/// Where `mirea --notification` reaches the instance that runs on the same data folder: an owner-only local socket.
class NotificationInbox {
public:
    /// Gives false when no instance runs on `dataDir`.
    static bool deliver(const QString& dataDir, const QString& payload);

    /// The folder must exist.
    NotificationInbox(const QString& dataDir, std::function<void(const QString& payload)> receive);
    ~NotificationInbox();

private:
    std::unique_ptr<QLocalServer> _server;
};

}  // namespace mirea
