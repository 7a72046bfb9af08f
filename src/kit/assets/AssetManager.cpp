#include "kit/assets/AssetManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

#include <stdexcept>

#include "platform/guarded.h"

namespace mirea {
namespace {

QByteArray contentOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error(path.toStdString());
    return file.readAll();
}

QImage decodePng(const QByteArray& png) {
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage pictureAt(const QString& path) {
    QImage image = decodePng(contentOf(path));
    if (image.isNull()) throw std::runtime_error(path.toStdString());
    return image;
}

TextureAtlas atlasAt(const QString& path, const Texture& sheet) {
    try {
        return {contentOf(path), sheet};
    } catch (const std::runtime_error&) {
        throw std::runtime_error(path.toStdString());
    }
}

}  // namespace

void AssetManager::enqueue(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir()) {
        for (const QFileInfo& entry : QDir(path).entryInfoList(QDir::Files)) {
            enqueue(entry.filePath());
        }
        return;
    }
    Source& source = _queue[file.completeBaseName().toStdString()];
    source.paths[file.suffix()] = path;
    source.density = _scaleFactor * (file.dir().dirName() == "2x" ? 2 : 1);
}

void AssetManager::loadQueue(ProgressHandler onProgress) {
    _onProgress = std::move(onProgress);
    _total += _queue.size();
    if (_queue.empty()) _onProgress(1);
    for (const auto& entry : std::exchange(_queue, {})) {
        _workers.start([this, entry] {
            try {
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
    QCoreApplication::exit(EXIT_FAILURE);
}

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
    if (!QImageReader(picture->second, "PNG").canRead()) throw std::runtime_error(picture->second.toStdString());
    return EncodedPicture{contentOf(picture->second), source.density};
}

void AssetManager::finish(const std::string& name, Asset asset) {
    _assets.insert_or_assign(name, std::move(asset));
    ++_loaded;
    guarded([this] { _onProgress(static_cast<double>(_loaded) / static_cast<double>(_total)); });
}

}  // namespace mirea
