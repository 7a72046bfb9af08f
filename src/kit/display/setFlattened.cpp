#include "kit/display/setFlattened.h"

#include "kit/display/Stage.h"

namespace mirea {
namespace {

/// The side, in pixels, that every graphics chip can hold. Qt has no public way to ask for the real limit.
constexpr qreal LARGEST_TEXTURE = 4096;

}  // namespace

void setFlattened(QQuickItem& item, QSizeF size, bool flattened) {
    const Stage& stage = Stage::current();
    const qreal longestSide = std::max(size.width(), size.height()) * stage.pixelsPerUnit();
    // The software renderer repaints only what changes anyway, and its layers can show an outdated picture.
    const bool isSoftware = stage.window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    const bool isCached = flattened && !isSoftware && !size.isEmpty() && longestSide <= LARGEST_TEXTURE;
    QObject& layer = *item.property("layer").value<QObject*>();
    // The layer multiplies this by the window's own pixel ratio.
    if (isCached) layer.setProperty("textureSize", (size * stage.scale()).toSize());
    layer.setProperty("enabled", isCached);
}

}  // namespace mirea
