#pragma once

#include <QImage>

namespace mirea {

/// A picture together with the number of its pixels that make one stage unit.
struct Texture {
    QImage image{};
    qreal density = 1;

    bool isNull() const { return image.isNull(); }
    /// In stage units.
    QSizeF size() const { return QSizeF(image.size()) / density; }

    bool operator==(const Texture& other) const {
        return image.cacheKey() == other.image.cacheKey() && density == other.density;
    }
};

}  // namespace mirea
