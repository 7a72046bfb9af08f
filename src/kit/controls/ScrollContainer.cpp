/*
 * Sizes the content to fill at least the viewport. It grows wider only when horizontal scrolling
 * is not off, and its height follows from the width chosen.
 */
#include "kit/controls/ScrollContainer.h"

namespace mirea {

ScrollContainer::ScrollContainer(const Layout& layout) : _content(adopt(make<LayoutGroup>(layout), &contentHost())) {}

QSizeF ScrollContainer::layOutContent(QSizeF viewport) {
    const bool mayWiden = horizontalScrollPolicy() != ScrollPolicy::Off;
    const qreal width = mayWiden ? std::max(viewport.width(), _content.preferredWidth()) : viewport.width();
    const QSizeF size(width, std::max(viewport.height(), _content.heightForWidth(width)));
    _content.place({{}, size});
    return size;
}

}  // namespace mirea
