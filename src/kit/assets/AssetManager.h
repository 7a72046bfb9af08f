#pragma once

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <variant>

#include "kit/assets/TextureAtlas.h"

namespace mirea {

/// Loads pictures, atlases and sounds from files, off the main thread, and holds each under its file's name without
/// the extension. A file that cannot be loaded ends the program with an error that names it.
class AssetManager : public QObject {
public:
    using ProgressHandler = std::function<void(double ratio)>;

    /// Pixels to the stage unit for the pictures queued from now on. Those in a folder "2x" have twice as many.
    qreal scaleFactor() const { return _scaleFactor; }
    void setScaleFactor(qreal factor) { _scaleFactor = factor; }

    /// Starts decoding the picture of an atlas that will be queued later, on a thread of its own, so that the queue
    /// finds it decoded. Made for the start of the program: it may run before the application object exists.
    static void prefetch(const QString& path);
    /// Queues a file, or every file of a folder. A picture and an XML index of one name make an atlas.
    void enqueue(const QString& path);
    /// Loads the queue. `onProgress` hears ratios up to 1, and never hears 1 if something fails.
    void loadQueue(ProgressHandler onProgress);

    /// Decodes the picture anew at each call.
    Texture getTexture(std::string_view name) const;
    /// Null when there is no such atlas.
    const TextureAtlas* getTextureAtlas(std::string_view name) const;
    /// The path of the sound's file, or "".
    QString getSound(std::string_view name) const;

    /// Reports that the app cannot go on without `asset`, and makes it exit with an error.
    static void failOnMissing(std::string_view asset);

private:
    /// A picture outside an atlas is large and seldom shown, so it stays in its file's form until it is asked for.
    struct EncodedPicture {
        QByteArray png;
        qreal density;
    };

    using Asset = std::variant<EncodedPicture, TextureAtlas, QString>;

    /// The files of one asset, by their extension.
    struct Source {
        std::map<QString, QString> paths;
        qreal density = 1;
    };

    static Asset load(const Source& source);
    void finish(const std::string& name, Asset asset);

    template <class T>
    const T* find(std::string_view name) const {
        const auto found = _assets.find(name);
        return found == _assets.end() ? nullptr : std::get_if<T>(&found->second);
    }

    qreal _scaleFactor = 1;
    std::map<std::string, Source> _queue;
    std::map<std::string, Asset, std::less<>> _assets;
    std::size_t _total = 0;
    std::size_t _loaded = 0;
    ProgressHandler _onProgress;
    QThreadPool _workers;
};

}  // namespace mirea
