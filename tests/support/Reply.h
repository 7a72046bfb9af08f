#pragma once

#include <QByteArray>
#include <QString>

namespace mirea {

/// What a ScriptedServer does with a request.
struct Reply {
    static Reply with(const QByteArray& body, int status = 200) {
        return raw(head(status, body.size()) + "\r\n" + body);
    }
    /// Closes the connection without a word.
    static Reply dropped() { return raw({}); }
    /// Sends all of `body`, but has promised more.
    static Reply cut(const QByteArray& body) { return raw(head(200, body.size() + 1) + "\r\n" + body); }
    static Reply redirect(const QString& url, int status = 302) {
        return raw(head(status, 0) + "Location: " + url.toUtf8() + "\r\n\r\n");
    }
    /// Sends these bytes as the whole response.
    static Reply raw(const QByteArray& response) { return {.response = response}; }
    /// Whatever the upstream server answers; 404 without one.
    static Reply forwarded() { return {.isForwarded = true}; }

    /// The same, but not before the test releases it.
    Reply held() const { return {response, isForwarded, true}; }

    QByteArray response{};
    bool isForwarded = false;
    bool isHeld = false;

private:
    static QByteArray head(int status, qsizetype length) {
        return QString("HTTP/1.1 %1 Scripted\r\nConnection: close\r\nContent-Length: %2\r\n")
            .arg(status)
            .arg(length)
            .toUtf8();
    }
};

}  // namespace mirea
