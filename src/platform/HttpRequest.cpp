#include "platform/HttpRequest.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "platform/guarded.h"
#include "platform/isWebAddress.h"

namespace mirea {
namespace {

constexpr qint64 MAX_ANSWER_BYTES = 256 << 20;

/// A body that cannot be rewound. Given any other, Qt posts again when the server closes without answering.
class OneShotBody : public QIODevice {
public:
    OneShotBody(QByteArray bytes, QObject* parent) : QIODevice(parent), _unread(std::move(bytes)) {
        QIODevice::open(ReadOnly);
    }

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override { return _unread.size() + QIODevice::bytesAvailable(); }

private:
    qint64 readData(char* data, qint64 maxSize) override {
        if (_unread.isEmpty()) return -1;
        const qint64 size = std::min<qint64>(maxSize, _unread.size());
        std::copy_n(_unread.constData(), size, data);
        _unread.remove(0, size);
        return size;
    }
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

    QByteArray _unread;
};

QByteArray formBody(const Record& fields) {
    QByteArrayList pairs;
    for (const auto& [key, value] : fields) {
        pairs << QByteArray::fromStdString(key).toPercentEncoding() + '=' + QUrl::toPercentEncoding(value.text());
    }
    return pairs.join('&');
}

QNetworkRequest webRequest(const QUrl& url, qint64 maxBytes) {
    QNetworkRequest request(url);
    request.setDecompressedSafetyCheckThreshold(maxBytes);
    return request;
}

QNetworkAccessManager& sharedManager() {
    static QPointer<QNetworkAccessManager> manager;
    if (!manager) manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

std::string_view outcomeOf(const QNetworkReply& reply) {
    const QUrl target = reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    const bool isDowngrade = reply.url().scheme() == "https" && target.scheme() == "http";
    if (isDowngrade || reply.error() == QNetworkReply::InsecureRedirectError) return HttpRequest::SECURITY_ERROR;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply.error() == QNetworkReply::NoError && status / 100 == 2 ? HttpRequest::COMPLETE : HttpRequest::IO_ERROR;
}

}  // namespace

HttpRequest::HttpRequest() = default;

HttpRequest::~HttpRequest() {
    abort();
}

void HttpRequest::post(const QUrl& url, const Record& fields, const Record& headers) {
    if (!isWebAddress(url)) return failWithoutRequest();
    const QByteArray body = formBody(fields);
    QNetworkRequest request = webRequest(url, MAX_ANSWER_BYTES);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    request.setRawHeader("Connection", "close");
    for (const auto& [name, value] : headers) {
        request.setRawHeader(QByteArray::fromStdString(name), value.text().toUtf8());
    }
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    // A manager of its own means a fresh connection: a kept one may have gone stale, and there is no second try.
    auto* manager = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkReply* reply = manager->post(request, new OneShotBody(body, manager));
    QObject::connect(reply, &QObject::destroyed, manager, &QObject::deleteLater, Qt::QueuedConnection);
    await(reply, MAX_ANSWER_BYTES);
}

void HttpRequest::get(const QUrl& url, qint64 maxBytes) {
    if (!isWebAddress(url)) return failWithoutRequest();
    await(sharedManager().get(webRequest(url, maxBytes)), maxBytes);
}

void HttpRequest::abort() {
    _receiver.reset();
    _received.clear();
    QNetworkReply* reply = std::exchange(_reply, nullptr);
    if (!reply) return;
    reply->abort();
    reply->deleteLater();
}

void HttpRequest::await(QNetworkReply* reply, qint64 maxBytes) {
    abort();
    _bytes.clear();
    _reply = reply;
    // Queued, so that no handler runs, and nothing is aborted, in the middle of Qt's own work on the reply.
    const auto on = [reply, &receiver = _receiver.emplace()](auto signal, auto handler) {
        QObject::connect(reply, signal, &receiver, handler, Qt::QueuedConnection);
    };
    on(&QNetworkReply::readyRead, [=, this] {
        if (!receive(maxBytes)) finish(IO_ERROR);
    });
    on(&QNetworkReply::finished, [=, this] { finish(receive(maxBytes) ? outcomeOf(*reply) : IO_ERROR); });
}

void HttpRequest::failWithoutRequest() {
    // Addresses come from the server, and Qt would read file: and qrc: too. Nor is Qt given an empty address, since it
    // reports a request for one twice, or complains, when it is aborted at once.
    abort();
    _bytes.clear();
    QMetaObject::invokeMethod(
        &_receiver.emplace(), [this] { finish(IO_ERROR); }, Qt::QueuedConnection);
}

bool HttpRequest::receive(qint64 maxBytes) {
    if (_received.size() + _reply->bytesAvailable() > maxBytes) return false;
    _received += _reply->readAll();
    return true;
}

void HttpRequest::finish(std::string_view outcome) {
    if (outcome == COMPLETE) _bytes = std::move(_received);
    abort();
    guarded([this, outcome] { dispatchEvent(outcome); });
}

}  // namespace mirea
