/*
 * Delivers a picture scaled for a box from the nearest source: the cache of decoded pictures, the
 * cache of downloaded files, or the network. Files are decoded on a small thread pool, and a
 * future watcher brings the result back to the request's thread, which fills both caches and calls
 * the handler. Failures arrive at the same handler as an empty picture.
 */
#include "kit/assets/PictureRequest.h"

#include <QCache>
#include <QPromise>
#include <QThreadPool>

#include "platform/guarded.h"
#include "platform/keptForTheRun.h"

namespace mirea {
namespace {

// Both limits are in bytes, 24 MiB and 4 MiB, as keep() gives each entry's cost in bytes.
constexpr qsizetype PICTURE_CACHE_BYTES = 24 << 20;
constexpr qsizetype FILE_CACHE_BYTES = 4 << 20;

QCache<QString, Picture>& pictures() {
    static QCache<QString, Picture> cache(PICTURE_CACHE_BYTES);
    return cache;
}

/// Saves a second download when a picture shows at another size.
QCache<QString, QByteArray>& files() {
    static QCache<QString, QByteArray> cache(FILE_CACHE_BYTES);
    return cache;
}

/// Few, because the allocator keeps a heap for each thread, and each of those stays as large as it has ever been.
QThreadPool& decoders() {
    static QThreadPool& pool = keptForTheRun<QThreadPool>();
    pool.setMaxThreadCount(2);
    return pool;
}

template <class T>
void keep(QCache<QString, T>& cache, const QString& key, const T& value, qsizetype bytes) {
    // The cache owns the copy and deletes it on eviction. An entry that costs more than the whole
    // limit, such as a 5 MiB file, is not kept.
    cache.insert(key, std::make_unique<T>(value).release(), bytes + key.size());
}

}  // namespace

PictureRequest::PictureRequest(QString address, QSize box, Handler handler)
    : _address(std::move(address)), _box(box), _handler(std::move(handler)) {
    if (const Picture* picture = pictures().object(cacheKey())) {
        // Here the handler runs before the constructor returns.
        finish(*picture);
    } else if (const QByteArray* file = files().object(_address)) {
        decode(*file);
    } else {
        _download.addEventListener(HttpRequest::COMPLETE, this, [this] { decode(_download.bytes()); });
        _download.addEventListener(HttpRequest::IO_ERROR, this, [this] { finish({}); });
        _download.addEventListener(HttpRequest::SECURITY_ERROR, this, [this] { finish({}); });
        _download.get(_address);
    }
}

QString PictureRequest::cacheKey() const {
    // One address has an entry for each box size, with a key such as "100x50 " followed by the
    // address.
    return QString("%1x%2 ").arg(_box.width()).arg(_box.height()) + _address;
}

void PictureRequest::decode(const QByteArray& file) {
    // Connected before the future is set, so that a quick result is not missed. The captured copy
    // keeps the bytes alive if the cache drops the file.
    connect(&_decoding, &QFutureWatcherBase::finished, this, [this, file] {
        const Picture picture = _decoding.result();
        // Bytes that do not decode are not cached.
        if (!picture.image.isNull()) {
            keep(files(), _address, file, file.size());
            keep(pictures(), cacheKey(), picture, picture.image.sizeInBytes());
        }
        guarded([&] { finish(picture); });
    });

    // Shared, because a QPromise cannot be copied while the pool's std::function must be.
    const auto promise = std::make_shared<QPromise<Picture>>();
    promise->start();
    _decoding.setFuture(promise->future());
    // Captures nothing of the request itself, so the decoding does not depend on its lifetime.
    decoders().start([promise, file, box = _box] {
        promise->addResult(decodePicture(file, box));
        promise->finish();
    });
}

void PictureRequest::finish(const Picture& picture) {
    // Cleared first, so that the handler already finds the request finished.
    _isRunning = false;
    _handler(picture);
}

}  // namespace mirea
