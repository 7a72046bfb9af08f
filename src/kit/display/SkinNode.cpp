#include "kit/display/SkinNode.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>

#include <map>
#include <tuple>

namespace mirea {
namespace {

/// Bilinear filtering shrinks a picture to half its size at best; beyond that it has to be reduced beforehand.
QSize uploadSize(const Skin& skin, const Skin::Slice& slice, qreal pixelsPerUnit) {
    QSize size = skin.texture.image.size();
    if (skin.fit != Skin::Fit::Contain) return size;
    while (size.width() > 2 * slice.target.width() * pixelsPerUnit + 1 && size.height() > 1) {
        size /= 2;
    }
    return size;
}

/// A texture lives as long as some node shows it, so it is always released on the render thread.
std::shared_ptr<QSGTexture> sharedTexture(QQuickWindow& window, const QImage& image, QSize size) {
    static thread_local std::map<std::tuple<QQuickWindow*, qint64, int>, std::weak_ptr<QSGTexture>> textures;
    const std::tuple key(&window, image.cacheKey(), size.width());
    if (auto texture = textures[key].lock()) return texture;

    std::erase_if(textures, [](const auto& entry) { return entry.second.expired(); });
    const QImage upload = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    std::shared_ptr<QSGTexture> texture(window.createTextureFromImage(upload, QQuickWindow::TextureCanUseAtlas));
    textures[key] = texture;
    return texture;
}

}  // namespace

SkinNode::~SkinNode() {
    // The children must go before the textures that they point to.
    while (QSGNode* child = firstChild()) {
        delete child;
    }
}

void SkinNode::add(QQuickWindow& window, const Skin& skin, const QRectF& area, qreal pixelsPerUnit) {
    if (skin.color.alpha() > 0) {
        QSGRectangleNode* node = window.createRectangleNode();
        // A rule thinner than a pixel would vanish wherever it falls between two.
        node->setRect({area.topLeft(), area.size().expandedTo(QSizeF(1, 1) / pixelsPerUnit)});
        node->setColor(skin.color);
        appendChildNode(node);
    }

    const auto slices = skin.slices(area.size(), pixelsPerUnit);
    if (slices.empty()) return;
    const QImage& image = skin.texture.image;
    const QSize size = uploadSize(skin, slices.front(), pixelsPerUnit);
    QSGTexture* texture = _textures.emplace_back(sharedTexture(window, image, size)).get();
    const auto toUpload =
        QTransform::fromScale(1.0 * size.width() / image.width(), 1.0 * size.height() / image.height());
    for (const auto& [source, target] : slices) {
        QSGImageNode* node = window.createImageNode();
        node->setTexture(texture);
        node->setFiltering(QSGTexture::Linear);
        node->setSourceRect(toUpload.mapRect(source));
        node->setRect(target.translated(area.topLeft()));
        appendChildNode(node);
    }
}

}  // namespace mirea
