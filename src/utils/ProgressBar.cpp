/*
 * Paints a translucent rounded track with a graded bar inside it, whose width follows the clamped
 * ratio.
 */
#include "utils/ProgressBar.h"

#include <QPainter>

#include "kit/display/Skin.h"

namespace mirea {

ProgressBar::ProgressBar(int width, int height) {
    setSize(QSize(width, height));
    setAntialiasing(true);
}

void ProgressBar::setRatio(double ratio) {
    // NaN fails the comparison and becomes 0; std::min alone would let it through.
    _ratio = ratio > 0 ? std::min(ratio, 1.0) : 0;
    update();
}

void ProgressBar::paint(QPainter* painter) {
    const qreal inset = 0.2 * height();
    painter->setPen(Qt::NoPen);
    painter->setBrush(rgb(0x000000, 0.5));
    painter->drawRoundedRect(boundingRect(), inset, inset);

    // At 200 by 20 the inset is 4, which leaves 192 to fill, so a ratio of 0.5 draws 96.
    const QRectF bar(inset, inset, (width() - 2 * inset) * _ratio, height() - 2 * inset);
    QLinearGradient fill(bar.topLeft(), bar.bottomLeft());
    fill.setStops({{0, rgb(0xEEEEEE)}, {1, rgb(0xAAAAAA)}});
    painter->fillRect(bar, fill);
}

}  // namespace mirea
