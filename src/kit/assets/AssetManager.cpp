/*
 * Turns files into named assets in two stages: enqueueing groups paths by base name, and loading
 * gives each group to a worker thread. Workers only read and decode; they post the result back to
 * the manager's own thread, which alone changes the asset map and the counters. Atlas pictures may
 * be decoded even earlier through a shared table of futures, which the loading step looks into
 * first. Errors travel as exceptions whose message is the file's path, and end in a request to
 * exit.
 */
#include "kit/assets/AssetManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QSysInfo>

#include <png.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "platform/guarded.h"

namespace mirea {
namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    // The message is the bare path, because loadQueue() passes it on as the name of the asset that
    // failed.
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(path.toStdString());
    return file.readAll();
}

/// With libpng itself, and with nothing of Qt that keeps a thread's data: Qt takes the first thread that needs such
/// data for the main one, and its image reader and conversions do. The atlases are decoded before the application
/// object exists, on a thread of their own.
QImage decodePng(const QByteArray& png) {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&header, png.constData(), png.size())) return {};
    // In memory, libpng's BGRA is Qt's 0xAARRGGBB on a little-endian machine, and its ARGB on a big-endian one.
    header.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(int(header.width), int(header.height), QImage::Format_ARGB32);
    if (image.isNull() || !png_image_finish_read(&header, nullptr, image.bits(), image.bytesPerLine(), nullptr)) {
        // Needed when the image could not be allocated, as libpng then still holds its read state.
        png_image_free(&header);
        return {};
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // PNG stores colours not multiplied by alpha. Half-transparent red, 0x80FF0000, becomes
        // 0x80800000. The pixels change in place, so afterwards only the format's label has to
        // follow.
        std::transform(line, line + image.width(), line, [](QRgb pixel) { return qPremultiply(pixel); });
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

/// One name for each file, however the path to it is written.
QString keyOf(const QString& path) {
    const QFileInfo file(path);
    // The canonical path of a missing file is empty, which would give all missing files one key.
    return file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
}

/// Pictures being decoded ahead of their queue.
struct Prefetched {
    std::mutex lock;
    std::map<QString, std::future<QImage>> pictures;

    // Hands out each picture once. No value means that it was never prefetched; a null image means
    // that its decoding failed.
    std::optional<QImage> take(const QString& path) {
        std::future<QImage> picture;
        {
            const std::lock_guard hold(lock);
            auto found = pictures.find(keyOf(path));
            if (found == pictures.end()) return std::nullopt;
            picture = std::move(found->second);
            pictures.erase(found);
        }
        // Waits outside the lock, so that a picture still being decoded does not hold up threads
        // that want another one.
        return picture.get();
    }
};

Prefetched& prefetched() {
    static Prefetched instance;
    return instance;
}

QImage pictureAt(const QString& path) {
    std::optional<QImage> early = prefetched().take(path);
    // A failed prefetch is not tried again here: its null image leads to the exception below.
    QImage image = early ? *std::move(early) : decodePng(contentOf(path));
    if (image.isNull()) throw std::runtime_error(path.toStdString());
    return image;
}

TextureAtlas atlasAt(const QString& path, const Texture& sheet) {
    try {
        return {contentOf(path), sheet};
    } catch (const std::runtime_error&) {
        // Replaces the parser's message with the path, which is what the error report shows.
        throw std::runtime_error(path.toStdString());
    }
}

}  // namespace

void AssetManager::prefetch(const QString& path) {
    Prefetched& early = prefetched();
    const std::lock_guard hold(early.lock);
    // The thread reads with the standard library and gets its own copy of the path.
    early.pictures[keyOf(path)] = std::async(std::launch::async, [file = path.toStdString()] {
        std::ifstream in(file, std::ios::binary);
        const std::string png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Buffer iterators leave the stream's state alone at the end of the file, so a file that
        // failed to open is what makes this false.
        return in ? decodePng(QByteArray::fromStdString(png)) : QImage();
    });
}

void AssetManager::enqueue(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir()) {
        // Lists files only, so folders inside the folder are not entered.
        for (const QFileInfo& entry : QDir(path).entryInfoList(QDir::Files)) {
            enqueue(entry.filePath());
        }
        return;
    }
    // "button.png" and "button.xml" meet in one entry, "button". A second file with the same name
    // and extension replaces the first.
    Source& source = _queue[file.completeBaseName().toStdString()];
    source.paths[file.suffix()] = path;
    source.density = _scaleFactor * (file.dir().dirName() == "2x" ? 2 : 1);
}

void AssetManager::loadQueue(ProgressHandler onProgress) {
    _onProgress = std::move(onProgress);
    // Totals run on over several queues: after 10 loaded assets, another 10 start reporting at
    // 11/20, or 0.55.
    _total += _queue.size();
    // Without work no finish() would ever report, so the handler hears 1 at once, during this
    // call.
    if (_queue.empty()) _onProgress(1);
    for (const auto& entry : std::exchange(_queue, {})) {
        // The pool is the last member and so is destroyed first, waiting for its running tasks
        // while the rest of the manager still exists.
        _workers.start([this, entry] {
            try {
                // load() runs here on the worker, as the inner closure is built, so its exceptions
                // reach the handler below. Only finish() runs on the manager's thread, and the map
                // needs no lock.
                QMetaObject::invokeMethod(
                    this, [this, name = entry.first, asset = load(entry.second)] { finish(name, asset); });
            } catch (const std::runtime_error& error) {
                QMetaObject::invokeMethod(this, [path = std::string(error.what())] { failOnMissing(path); });
            }
        });
    }
}

Texture AssetManager::getTexture(std::string_view name) const {
    const auto* picture = find<EncodedPicture>(name);
    const Texture texture = picture ? Texture{decodePng(picture->png), picture->density} : Texture();
    // A name that belongs to an atlas or a sound counts as missing too.
    if (texture.isNull()) failOnMissing(name);
    return texture;
}

const TextureAtlas* AssetManager::getTextureAtlas(std::string_view name) const {
    return find<TextureAtlas>(name);
}

QString AssetManager::getSound(std::string_view name) const {
    const auto* path = find<QString>(name);
    return path ? *path : QString();
}

void AssetManager::failOnMissing(std::string_view asset) {
    qCritical("An asset is missing or unreadable: %s", std::string(asset).c_str());
    // Only asks the event loop to end. The caller goes on, so getTexture() still returns its null
    // texture.
    QCoreApplication::exit(EXIT_FAILURE);
}

// The extensions decide the kind: a PNG with an XML index is an atlas, a PNG without one stays
// encoded, and anything else is kept as a path.
AssetManager::Asset AssetManager::load(const Source& source) {
    const auto picture = source.paths.find("png");
    if (picture == source.paths.end()) {
        const QString& path = source.paths.begin()->second;
        if (!QFileInfo(path).isReadable()) throw std::runtime_error(path.toStdString());
        return path;
    }
    if (const auto index = source.paths.find("xml"); index != source.paths.end()) {
        return atlasAt(index->second, {pictureAt(picture->second), source.density});
    }
    // Probes the file without decoding the whole picture.
    if (!QImageReader(picture->second, "PNG").canRead()) throw std::runtime_error(picture->second.toStdString());
    return EncodedPicture{contentOf(picture->second), source.density};
}

void AssetManager::finish(const std::string& name, Asset asset) {
    _assets.insert_or_assign(name, std::move(asset));
    // Counted before the report, so that the last asset gives exactly 1. A failed asset is never
    // counted, which keeps the ratio below 1.
    ++_loaded;
    guarded([this] { _onProgress(static_cast<double>(_loaded) / static_cast<double>(_total)); });
}

}  // namespace mirea
