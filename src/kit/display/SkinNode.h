#pragma once

#include <QSGNode>
#include <QSGTexture>

#include <memory>
#include <vector>

#include "kit/display/Skin.h"

class QQuickWindow;

namespace mirea {

/// The scene-graph node that draws skins. Nodes that show the same picture share its texture.
class SkinNode : public QSGNode {
public:
    SkinNode() = default;
    ~SkinNode() override;

    /// Draws `skin` over what the node holds. `pixelsPerUnit` tells how large a stage unit is on the screen.
    void add(QQuickWindow& window, const Skin& skin, const QRectF& area, qreal pixelsPerUnit);

private:
    std::vector<std::shared_ptr<QSGTexture>> _textures;
};

}  // namespace mirea
