/*
 * Picks a decoding size from the room the layout gives, requests the picture at that size and
 * shows it when it comes. Showing it invalidates the control, so `layOut` runs again, and there
 * the stretch limit keeps the same request from being repeated. A new source drops the request,
 * which makes the next layout start afresh.
 */
#include "kit/controls/ImageLoader.h"

#include <QtMath>

#include "kit/assets/PictureRequest.h"
#include "kit/display/Stage.h"

namespace mirea {
namespace {

/// How far a picture is stretched, as its place or the window grows, before it is decoded anew.
constexpr qreal MAX_STRETCH = 1.2;

}  // namespace

ImageLoader::ImageLoader(QString source) : _image(addPart<Image>()), _source(std::move(source)) {
    connect(&Stage::current(), &QQuickItem::scaleChanged, this, [this] { invalidateLayout(); });
}

// Defined here because `unique_ptr` needs the complete `PictureRequest` to delete it.
ImageLoader::~ImageLoader() = default;

void ImageLoader::setSource(const QString& source) {
    if (source == _source) return;
    _source = source;
    _request.reset();
    show({});
}

bool ImageLoader::isLoading() const {
    return _request && _request->isRunning();
}

void ImageLoader::dispose() {
    _request.reset();
    Control::dispose();
}

qreal ImageLoader::contentWidth() {
    if (picture().isNull()) return 0;
    if (!hasFixedHeight()) return _fullSize.width();
    return (heightForWidth(0) - padding().vertical()) * _fullSize.width() / _fullSize.height();
}

qreal ImageLoader::contentHeight(qreal width) {
    return picture().isNull() ? 0 : width * _fullSize.height() / _fullSize.width();
}

void ImageLoader::layOut() {
    _image.place(contentRect());
    if (_source.isEmpty()) return;
    // Taken only before the first request: later the room may follow the picture itself.
    if (!_request) _givenSize = contentRect().size();

    const QSize box = neededBox();
    const QSize enough = _requestedBox * MAX_STRETCH;
    // Both sides must fit: after a request for 100 by 100, a box of 120 by 110 keeps it, 121 by 50
    // replaces it.
    if (_request && box.boundedTo(enough) == box) return;
    _requestedBox = box;
    _request = std::make_unique<PictureRequest>(_source, box, [this](const Picture& loaded) {
        // A failed decode leaves what was shown before.
        if (!loaded.image.isNull()) show(loaded);
    });
}

QSize ImageLoader::neededBox() const {
    const QSizeF room = contentRect().size();
    const QSizeF units(_givenSize.width() > 0 ? room.width() : Stage::WIDTH,
                       _givenSize.height() > 0 ? room.height() : 2 * Stage::HEIGHT);
    const QSizeF pixels = units * Stage::current().pixelsPerUnit();
    return {qCeil(pixels.width()), qCeil(pixels.height())};
}

void ImageLoader::show(const Picture& picture) {
    _fullSize = picture.fullSize;
    _image.setBackgroundSkin(Skin::picture({picture.image}));
    invalidate();
}

}  // namespace mirea
