/*
 * Fills the code search with estates grouped by living sphere, requested without parameters.
 */
#include "screens/search/SearchFromArticleNameSC.h"

namespace mirea {

void SearchFromArticleNameSC::addChoices() {
    loadCountedList(ServerConnectingInfo::FOR_SEARCH_LIST_PATH, {}, estatesBySphere(),
                    "article_name_screen_custom_list");
}

}  // namespace mirea
