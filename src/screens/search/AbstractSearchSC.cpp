/*
 * Carries a choice from a search page to the result list through `ScreenList::forSearchObj`. The
 * search button stores the refinement and moves on only when `prepareSearch` gives true.
 */
#include "screens/search/AbstractSearchSC.h"

namespace mirea {

void AbstractSearchSC::initialize() {
    AbstractSC::initialize();
    // The reset must precede `addChoices`, or it would wipe a refinement set while the page is
    // built.
    ScreenList::resetSearchObj();
    if (!_isJump) addChoices();
}

void AbstractSearchSC::implementsHeaderElements() {
    AbstractSC::implementsHeaderElements();
    setTitleWithIcon(_icon, _title);
}

void AbstractSearchSC::implementsFooterElements() {
    AbstractSC::implementsFooterElements();
    useRightButton("custom_footer_search_button");
}

void AbstractSearchSC::button_triggerdHandeler(const Event& event) {
    if (event.target == _utilBtnFooterRightItems && prepareSearch())
        dispatchEvent(ScreenList::SHOW_LIST_OF_SEARCH_RESULT);
    AbstractSC::button_triggerdHandeler(event);
}

bool AbstractSearchSC::prepareSearch() {
    setSearchData();
    return isExistScreenListSearchObj();
}

void AbstractSearchSC::setSearchData() {
    const Record chosen = refinement();
    // An empty record is stored as no refinement at all.
    ScreenList::forSearchObj = chosen.empty() ? std::nullopt : std::optional(chosen);
}

}  // namespace mirea
