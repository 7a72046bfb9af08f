/*
 * Measures and places the children by one layout. Both measures and the placing start from the
 * same filtered list, so a hidden child counts in none of them.
 */
#include "kit/controls/LayoutGroup.h"

namespace mirea {

void LayoutGroup::setLayout(const Layout& layout) {
    _layout = layout;
    invalidate();
}

qreal LayoutGroup::contentWidth() {
    return naturalWidth(_layout, shownItems());
}

qreal LayoutGroup::contentHeight(qreal width) {
    return arrange(_layout, shownItems(), width).size.height();
}

void LayoutGroup::layOut() {
    placeItems(_layout, shownItems(), contentRect());
}

std::vector<Control*> LayoutGroup::shownItems() const {
    std::vector<Control*> shown;
    std::ranges::copy_if(items(), std::back_inserter(shown), &Control::isShown);
    return shown;
}

}  // namespace mirea
