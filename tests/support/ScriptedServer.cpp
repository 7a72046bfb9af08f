/*
 * Answers HTTP requests with scripted bytes or relays them to another server, all through the
 * signals of Qt sockets. Arriving bytes go to receive(), which waits for a whole request, notes it
 * and picks its reply. The reply goes out at once through respond(), or stays among the held
 * exchanges until release() sends it. A connection serves one request, since both respond() and
 * the end of a relayed answer close it.
 */
#include "support/ScriptedServer.h"

#include <QSslServer>

#include "support/waitUntil.h"

namespace mirea {
namespace {

Record decodeForm(QByteArray body) {
    Record fields;
    // Plus signs become spaces before the percent decoding, so that an encoded plus survives:
    // "a%2Bb+c" gives "a+b c".
    for (const QString& pair : QString(body.replace('+', ' ')).split('&', Qt::SkipEmptyParts)) {
        const auto decode = [](const QString& text) { return QUrl::fromPercentEncoding(text.toUtf8()); };
        // The value is all that follows the first "=", so "q=a=b" gives the field "q" the text
        // "a=b".
        fields.set(decode(pair.section('=', 0, 0)).toStdString(), decode(pair.section('=', 1)));
    }
    return fields;
}

/// Gives nothing while the request is incomplete.
std::optional<ScriptedServer::Request> parseRequest(const QByteArray& bytes) {
    const qsizetype headEnd = bytes.indexOf("\r\n\r\n");
    if (headEnd < 0) return std::nullopt;
    QStringList lines = QString(bytes.first(headEnd)).split("\r\n");
    const QString requestLine = lines.takeFirst();

    ScriptedServer::Request request;
    request.method = requestLine.section(' ', 0, 0);
    request.path = requestLine.section(' ', 1, 1);
    // The query is no part of the name: "/app/my_search.php?x=1" gives "my_search.php". A path
    // that ends in "/" gives an empty name.
    request.script = QUrl(request.path).fileName();
    for (const QString& line : lines) {
        request.headers.set(line.section(':', 0, 0).toLower().toStdString(), line.section(':', 1).trimmed());
    }
    request.body = bytes.sliced(headEnd + 4);
    // Works for any spelling of the header, as the names were put in lower case above. Text that
    // is no number counts as 0, so such a request is complete once its head is.
    if (request.body.size() < request.headers.text("content-length").toLongLong()) return std::nullopt;
    request.fields = decodeForm(request.body);
    return request;
}

QByteArray lastRequestOfConnection(ScriptedServer::Request request) {
    // forward() ends the client's connection when the upstream server closes its own, so that
    // server must not keep it open for a further request.
    request.headers.set("connection", "close");
    QString head = request.method + ' ' + request.path + " HTTP/1.1\r\n";
    for (const auto& [name, value] : request.headers) {
        head += QString::fromStdString(name) + ": " + value.text() + "\r\n";
    }
    return head.toUtf8() + "\r\n" + request.body;
}

bool matches(const ScriptedServer::Request& request, const QString& script) {
    return script.isEmpty() || request.script == script;
}

}  // namespace

ScriptedServer::ScriptedServer(const QString& upstream)
    : _upstream(upstream), _listener(std::make_unique<QTcpServer>()) {
    listen();
}

ScriptedServer::ScriptedServer(const QSslConfiguration& tls) : _scheme("https") {
    auto listener = std::make_unique<QSslServer>();
    listener->setSslConfiguration(tls);
    _listener = std::move(listener);
    listen();
}

QString ScriptedServer::baseUrl() const {
    return QString("%1://127.0.0.1:%2/").arg(_scheme).arg(_listener->serverPort());
}

void ScriptedServer::release(const QString& script) {
    // The list is emptied first and the loop runs over its old contents, so putting an exchange
    // back cannot disturb the loop. Those put back keep their order.
    for (const Exchange& exchange : std::exchange(_held, {})) {
        if (matches(exchange.request, script)) {
            respond(exchange);
        } else {
            _held.push_back(exchange);
        }
    }
}

int ScriptedServer::waitingClients() const {
    return static_cast<int>(std::ranges::count_if(_held, [](const Exchange& exchange) {
        // A client that has given up, whether its socket is closed or already deleted, no longer
        // counts as waiting.
        return exchange.client && exchange.client->state() == QTcpSocket::ConnectedState;
    }));
}

std::vector<ScriptedServer::Request> ScriptedServer::requests(const QString& script) const {
    std::vector<Request> found = _requests;
    std::erase_if(found, [&script](const Request& request) { return !matches(request, script); });
    return found;
}

ScriptedServer::Request ScriptedServer::last(const QString& script) const {
    const auto found = requests(script);
    return found.empty() ? Request() : found.back();
}

QStringList ScriptedServer::scripts() const {
    QStringList names;
    for (const Request& request : _requests) {
        if (request.script.endsWith(".php")) names << request.script;
    }
    return names;
}

bool ScriptedServer::waitFor(const QString& script, std::size_t count) const {
    // Requests noted before the call count too, back to the last clearRequests().
    return waitUntil([&] { return requests(script).size() >= count; });
}

void ScriptedServer::listen() {
    if (!_listener->listen(QHostAddress::LocalHost)) qFatal("Cannot listen on loopback");
    // Over https this signal comes after the handshake, so the socket is ready for HTTP. The
    // sockets are children of the listener, which is the last member and is destroyed first, while
    // the lists that receive() uses still exist.
    QObject::connect(_listener.get(), &QTcpServer::pendingConnectionAvailable, _listener.get(), [this] {
        QTcpSocket* client = _listener->nextPendingConnection();
        QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] { receive(*client); });
    });
}

void ScriptedServer::receive(QTcpSocket& client) {
    // Peeking leaves an unfinished request in the socket, so the next readyRead parses it again
    // from its first byte.
    const auto request = parseRequest(client.peek(client.bytesAvailable()));
    if (!request) return;
    client.readAll();
    _requests.push_back(*request);
    // The reply is chosen on arrival, even if it is then held: scripting another one later does
    // not change it.
    const Exchange exchange{&client, *request, nextReply(request->script)};
    if (exchange.reply.isHeld) {
        _held.push_back(exchange);
    } else {
        respond(exchange);
    }
}

Reply ScriptedServer::nextReply(const QString& script) {
    // After once(A), once(B) and always(C) for a script, its requests get A, B, C, C and so on.
    auto& queue = _once[script];
    if (queue.empty()) return _always.contains(script) ? _always[script] : Reply::forwarded();
    Reply reply = queue.front();
    queue.pop_front();
    return reply;
}

void ScriptedServer::respond(const Exchange& exchange) {
    const auto& [client, request, reply] = exchange;
    if (!client) return;
    if (reply.isForwarded && !_upstream.isEmpty()) return forward(request, *client);
    client->write(reply.isForwarded ? Reply::with({}, 404).response : reply.response);
    // Qt closes the socket only after the written bytes have gone out, so a long reply is not cut
    // short.
    client->disconnectFromHost();
}

void ScriptedServer::forward(const Request& request, QTcpSocket& client) {
    // The Host header stays the client's, so the addresses that the upstream server gives out lead back here.
    auto* upstream = new QTcpSocket(&client);
    QObject::connect(upstream, &QTcpSocket::readyRead, &client,
                     [upstream, &client] { client.write(upstream->readAll()); });
    // The upstream server's closing of the connection comes as an error too.
    QObject::connect(upstream, &QTcpSocket::errorOccurred, &client, &QTcpSocket::disconnectFromHost);
    upstream->connectToHost(_upstream.host(), _upstream.port(80));
    // The connection is not up yet; Qt buffers the bytes until it is.
    upstream->write(lastRequestOfConnection(request));
}

}  // namespace mirea
