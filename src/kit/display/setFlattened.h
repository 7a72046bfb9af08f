#pragma once

#include <QQuickItem>

namespace mirea {

/// Draws `item` and its children from one cached picture at the device's resolution, which renews itself when they
/// change, or draws them directly again. An item too large for a texture is always drawn directly. To be called again
/// when its size or the stage's scale has changed.
void setFlattened(QQuickItem& item, QSizeF size, bool flattened);

}  // namespace mirea
