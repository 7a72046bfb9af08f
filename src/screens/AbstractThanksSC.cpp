/*
 * Runs the base footer step first, because the two buttons it then removes must exist, and handles
 * the new button's jump itself since no event is stored for it.
 */
#include "screens/AbstractThanksSC.h"

#include "screens/ScreenController.h"

namespace mirea {

void AbstractThanksSC::implementsFooterElements() {
    AbstractSC::implementsFooterElements();
    removeBackButton();
    removeRightButton();
    _utilBtnInFooterCenterItems = &addButton(*_footerCenterItems, "my_page_button");
}

void AbstractThanksSC::button_triggerdHandeler(const Event& event) {
    if (event.target == _utilBtnInFooterCenterItems) ScreenController::jumpToMyPage();
    AbstractSC::button_triggerdHandeler(event);
}

}  // namespace mirea
