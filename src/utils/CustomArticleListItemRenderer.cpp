/*
 * Follows a touch through its phases and treats a release inside the row as a tap.
 */
#include "utils/CustomArticleListItemRenderer.h"

namespace mirea {

void CustomArticleListItemRenderer::touchHandler(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) {
        _currentState = "down";
    } else if (touch.phase == Touch::Phase::Ended && touch.inside) {
        _currentState = "hover";
        // Handed on even when the row does not open.
        handOnUnit();
        if (canOpen()) setSelected(true);
    } else if (touch.phase != Touch::Phase::Moved) {
        // Reached by a release outside the row, among others.
        _currentState = "up";
    }
}

}  // namespace mirea
