/*
 * Passes a touch on to the link only when the news screen is not scrolling and no earlier touch is
 * still being handled.
 */
#include "utils/ForScrollHyperlinkTextFieldTextRenderer.h"

#include <QScopedValueRollback>

#include "screens/ScreenController.h"

namespace mirea {

void ForScrollHyperlinkTextFieldTextRenderer::touchHandler(const Touch& touch) {
    if (_isNowChecking || ScreenController::isScroolingForNewsSC) return;
    // Resets the flag on return, even by an exception, so links cannot stay dead.
    const QScopedValueRollback checking(_isNowChecking, true);
    HyperlinkTextRenderer::touchHandler(touch);
}

}  // namespace mirea
