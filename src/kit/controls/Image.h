#pragma once

#include "kit/controls/Control.h"

namespace mirea {

/// Shows one skin: a picture at its own size, or a plain rectangle.
class Image : public Control {
public:
    explicit Image(const Skin& skin = {}) { setBackgroundSkin(skin); }
    explicit Image(const Texture& texture, qreal scale = 1) : Image(Skin::picture(texture, scale)) {}

    bool canResize() const override { return backgroundSkin().fit != Skin::Fit::Contain && Control::canResize(); }
};

}  // namespace mirea
