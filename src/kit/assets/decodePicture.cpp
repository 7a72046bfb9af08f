#include "kit/assets/decodePicture.h"

#include <QBuffer>
#include <QImageReader>

namespace mirea {
namespace {

constexpr qint64 MAX_PIXELS = 32'000'000;

}  // namespace

Picture decodePicture(QByteArray file, QSize box) {
    QBuffer buffer(&file);
    QImageReader reader(&buffer);
    // Qt would also run its vector formats, which can name local files and take any time to draw.
    if (!QByteArrayList{"jpeg", "png", "gif", "webp", "bmp"}.contains(reader.format())) return {};
    const QSize stored = reader.size();
    if (stored.isEmpty() || qint64{stored.width()} * stored.height() > MAX_PIXELS) return {};

    // A camera stores an upright photograph on its side, and the reader turns it after reducing it.
    reader.setAutoTransform(true);
    const bool isOnItsSide = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize fitting = stored.scaled(isOnItsSide ? box.transposed() : box, Qt::KeepAspectRatio).expandedTo({1, 1});
    if (fitting.width() < stored.width() || fitting.height() < stored.height()) reader.setScaledSize(fitting);

    QImage image = reader.read();
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return {image, isOnItsSide ? stored.transposed() : stored};
}

}  // namespace mirea
