#pragma once

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <deque>
#include <map>
#include <memory>

#include "platform/Record.h"
#include "support/Reply.h"

class QSslConfiguration;

namespace mirea {

/// An HTTP server on loopback and on the test's own event loop. It notes every request, and replies as the test has
/// scripted, or else passes the request on to the upstream server. A script is the last part of a path.
///
///     server.always("news_data_get.php", Reply::with("[]"));
///     server.once("my_search.php", Reply::forwarded().held());
///     ASSERT_TRUE(server.waitFor("my_search.php"));
///     EXPECT_EQ(server.last("my_search.php").fields["uuid"], uuid);
///     server.release();
class ScriptedServer {
public:
    struct Request {
        QString method;
        QString path;
        QString script;
        /// By their names in lower case.
        Record headers;
        QByteArray body;
        /// The decoded form, every value a text.
        Record fields;
    };

    /// `upstream` is the base address of a server on plain http, or empty.
    explicit ScriptedServer(const QString& upstream = {});
    /// Serves https.
    explicit ScriptedServer(const QSslConfiguration& tls);

    /// Ends in "/".
    QString baseUrl() const;
    QUrl url(const QString& path) const { return baseUrl() + path; }

    /// Replies so to the next request only. Several are used in their order, and before what always() says.
    void once(const QString& script, const Reply& reply) { _once[script].push_back(reply); }
    void always(const QString& script, const Reply& reply) { _always[script] = reply; }
    /// Sends the replies that are being held: those of `script`, or all.
    void release(const QString& script = {});
    /// How many clients are still waiting for a held reply.
    int waitingClients() const;

    /// The requests so far, in their order: those of `script`, or all.
    std::vector<Request> requests(const QString& script = {}) const;
    /// The latest request of `script`; an empty one when there is none.
    Request last(const QString& script) const;
    /// The names of the ".php" scripts that were requested, in their order: the requests without pages and pictures.
    QStringList scripts() const;
    /// Runs the event loop until `script` has been requested `count` times in all.
    [[nodiscard]] bool waitFor(const QString& script, std::size_t count = 1) const;
    void clearRequests() { _requests.clear(); }

private:
    struct Exchange {
        QPointer<QTcpSocket> client;
        Request request;
        Reply reply;
    };

    void listen();
    void receive(QTcpSocket& client);
    Reply nextReply(const QString& script);
    void respond(const Exchange& exchange);
    void forward(const Request& request, QTcpSocket& client);

    QUrl _upstream;
    QString _scheme = "http";
    std::map<QString, std::deque<Reply>> _once;
    std::map<QString, Reply> _always;
    std::vector<Request> _requests;
    std::vector<Exchange> _held;
    std::unique_ptr<QTcpServer> _listener;
};

}  // namespace mirea
