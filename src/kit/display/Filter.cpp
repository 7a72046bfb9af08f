/*
 * Draws the soft image behind a skin's shadow or glow. render() paints the skin into an alpha mask
 * with a margin as wide as the blur, blurs it twice, colours it and caches the result; bounds()
 * adds the same margin and the offset, so image and place belong together.
 */
#include "kit/display/Filter.h"

#include <QCache>
#include <QPainter>

#include <cmath>

namespace mirea {
namespace {

constexpr int SHADOW_BLUR = 8;
constexpr qsizetype CACHE_BYTES = 4 << 20;

/// Replaces each of `count` values, `step` apart, by the mean of those within `radius` of it.
void blurLine(uchar* line, int count, qsizetype step, int radius, std::vector<int>& sums) {
    // sums[i] holds the total of the first i values, so each mean costs one subtraction whatever
    // the radius.
    sums.assign(count + 1, 0);
    for (int i = 0; i < count; ++i) {
        sums[i + 1] = sums[i] + line[i * step];
    }
    for (int i = 0; i < count; ++i) {
        // Divides by the full window even at the ends, as if zeros lay beyond them. With radius 1,
        // 0 0 255 0 0 becomes 0 85 85 85 0.
        line[i * step] = (sums[std::min(i + radius + 1, count)] - sums[std::max(i - radius, 0)]) / (2 * radius + 1);
    }
}

void boxBlur(QImage& mask, int radius) {
    std::vector<int> sums;
    uchar* pixels = mask.bits();
    for (int y = 0; y < mask.height(); ++y) {
        blurLine(pixels + y * mask.bytesPerLine(), mask.width(), 1, radius, sums);
    }
    for (int x = 0; x < mask.width(); ++x) {
        blurLine(pixels + x, mask.height(), mask.bytesPerLine(), radius, sums);
    }
}

QImage outline(const Skin& skin, QSize size, int margin) {
    QImage mask(size.grownBy({margin, margin, margin, margin}), QImage::Format_Alpha8);
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    painter.translate(margin, margin);
    painter.fillRect(QRect({}, size), skin.color);
    for (const auto& [source, target] : skin.slices(size)) {
        painter.drawImage(target, skin.texture.image, source);
    }
    return mask;
}

QImage tinted(const QImage& mask, const QColor& color) {
    QImage image = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

}  // namespace

Filter Filter::dropShadow(const QColor& color, qreal distance, qreal angle) {
    return {color, QPointF(std::cos(angle), std::sin(angle)) * distance, SHADOW_BLUR};
}

Filter Filter::glow(const QColor& color, int blur) {
    return {color, {}, blur};
}

Texture Filter::render(const Skin& skin, QSize size) const {
    static QCache<QList<qint64>, QImage> cache(CACHE_BYTES);
    // Of the skin's colour only the alpha counts, as the mask holds nothing else. The offset
    // merely moves bounds().
    const QList<qint64> key{
        skin.texture.image.cacheKey(), skin.color.alpha(), size.width(), size.height(), color.rgba(), blur};
    if (const QImage* cached = cache.object(key)) return {*cached};

    QImage mask = outline(skin, size, blur);
    // Two box blurs come close to a Gaussian one.
    boxBlur(mask, blur / 2);
    // The radii add up to the margin even for an odd blur: 5 gives 2 and 3.
    boxBlur(mask, blur - blur / 2);
    const QImage image = tinted(mask, color);
    // The cache owns the copy and may delete it at once if it is too large, so `image` is what
    // gets returned.
    cache.insert(key, std::make_unique<QImage>(image).release(), image.sizeInBytes());
    return {image};
}

QRectF Filter::bounds(QSize size) const {
    return QRectF(offset, size).adjusted(-blur, -blur, blur, blur);
}

}  // namespace mirea
