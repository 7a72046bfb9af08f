/*
 * Shows the condition controls and has each change call setSearchData.
 */
#include "screens/search/SearchFromConditionSC.h"

namespace mirea {

void SearchFromConditionSC::addChoices() {
    _controls = &add<ConditionControls>();
    _controls->onChange(this, &SearchFromConditionSC::setSearchData);
}

}  // namespace mirea
