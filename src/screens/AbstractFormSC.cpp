#include "screens/AbstractFormSC.h"

namespace mirea {

void AbstractFormSC::initialize() {
    AbstractSC::initialize();
    if (_isJump) return;

    if (std::exchange(ScreenList::isBackFromConfrim, false)) {
        // A double tap on the review's back button would leave the form too, and lose all that was entered.
        _doubleTapGuard.protect(*_backBtnInFooterLeftItems);
        allDataLoaded();
    } else {
        load();
    }
}

void AbstractFormSC::implementsFooterElements() {
    AbstractSC::implementsFooterElements();
    useRightButton("custom_footer_confim_button");
}

void AbstractFormSC::button_triggerdHandeler(const Event& event) {
    if (event.target == _utilBtnFooterRightItems && _isBuilt) confirm();
    AbstractSC::button_triggerdHandeler(event);
}

void AbstractFormSC::allDataLoaded() {
    buildForm();
    _isBuilt = true;
}

}  // namespace mirea
