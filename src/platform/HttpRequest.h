#pragma once

#include <QByteArray>
#include <QUrl>

#include <optional>

#include "platform/EventDispatcher.h"

class QNetworkReply;

namespace mirea {

/// One exchange over http or https. It ends with one of its three events, raised from the event loop. Starting another
/// exchange or destroying the object, also from one of its handlers, aborts the running one, which reports nothing.
class HttpRequest : public EventDispatcher {
public:
    /// The whole answer has come, with a status of 2xx.
    static constexpr std::string_view COMPLETE = "complete";
    /// Any other status, no connection, a bad certificate, an answer that is cut off or too long.
    static constexpr std::string_view IO_ERROR = "io_error";
    /// The server redirected from https to http.
    static constexpr std::string_view SECURITY_ERROR = "security_error";

    HttpRequest();
    ~HttpRequest() override;

    /// Posts each field as its display text. The form is sent at most once, so a redirect is a failure too.
    void post(const QUrl& url, const Record& fields, const Record& headers = {});
    /// Fetches a file, such as a picture, following redirects. All fetches share their connections.
    void get(const QUrl& url, qint64 maxBytes = 16 << 20);
    void abort();

    /// The answer; empty until COMPLETE.
    const QByteArray& bytes() const { return _bytes; }
    QString text() const { return QString::fromUtf8(_bytes); }

private:
    void await(QNetworkReply* reply, qint64 maxBytes);
    /// Ends with IO_ERROR from the event loop, as a request that Qt refused would.
    void failWithoutRequest();
    /// Takes the bytes that have come. Gives false when they make the answer too long.
    bool receive(qint64 maxBytes);
    void finish(std::string_view outcome);

    QPointer<QNetworkReply> _reply;
    /// Receives the notices of the running reply. Those still queued die with it.
    std::optional<QObject> _receiver;
    QByteArray _received;
    QByteArray _bytes;
};

}  // namespace mirea
