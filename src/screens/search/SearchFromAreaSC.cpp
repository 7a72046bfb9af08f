/*
 * Offers the area lists as the choices of a code search.
 */
#include "screens/search/SearchFromAreaSC.h"

#include "screens/widgets/AreaLists.h"

namespace mirea {

void SearchFromAreaSC::addChoices() {
    setList(add<AreaLists>());
}

}  // namespace mirea
