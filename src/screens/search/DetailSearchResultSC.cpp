/*
 * Shows the unit held in `ScreenList::forDetailSCObj`; without one the page stays empty.
 */
#include "screens/search/DetailSearchResultSC.h"

namespace mirea {

void DetailSearchResultSC::initialize() {
    AbstractDetailSC::initialize();
    if (!_isJump && ScreenList::forDetailSCObj) showUnit(*ScreenList::forDetailSCObj);
}

}  // namespace mirea
