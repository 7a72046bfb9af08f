#pragma once

#include <QFutureWatcher>

#include "kit/assets/decodePicture.h"
#include "platform/HttpRequest.h"

namespace mirea {

/// Fetches one picture and decodes it off the main thread. Recent pictures, and their files, are kept in two bounded
/// caches. Destroying the request abandons it.
class PictureRequest : public QObject {
public:
    using Handler = std::function<void(const Picture&)>;

    /// `handler` runs once, with a null image for a failure. For a cached picture it runs before this returns.
    PictureRequest(QString address, QSize box, Handler handler);

    bool isRunning() const { return _isRunning; }

private:
    QString cacheKey() const;
    void decode(const QByteArray& file);
    void finish(const Picture& picture);

    QString _address;
    QSize _box;
    Handler _handler;
    bool _isRunning = true;
    HttpRequest _download;
    QFutureWatcher<Picture> _decoding;
};

}  // namespace mirea
