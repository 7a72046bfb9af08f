/*
 * Passes a row's selection on to its list, which alone keeps it, and refills the row's parts at
 * most once per commit, however often the record has changed since.
 */
#include "kit/controls/LayoutGroupListItemRenderer.h"

#include "kit/controls/ListBase.h"

namespace mirea {

LayoutGroupListItemRenderer::LayoutGroupListItemRenderer(const Layout& layout) : LayoutGroup(layout) {
    setTouchable(true);
}

// A row that its list has released has index -1, so it reads as unselected without asking the
// list.
bool LayoutGroupListItemRenderer::isSelected() const {
    return index() >= 0 && list()->isSelected(index());
}

void LayoutGroupListItemRenderer::setSelected(bool selected) {
    if (index() >= 0) list()->setItemSelected(index(), selected);
}

void LayoutGroupListItemRenderer::commit() {
    if (std::exchange(_isDataStale, false)) commitData();
}

void LayoutGroupListItemRenderer::recordChanged() {
    _isDataStale = true;
    invalidate();
}

}  // namespace mirea
