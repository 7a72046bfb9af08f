/*
 * Runs the search that the shared refinement describes, choosing the server script by the fields
 * it holds.
 */
#include "screens/search/ListOfSearchResultSC.h"

#include "utils/sortUnits.h"

namespace mirea {
namespace {

// The first match wins, so `distance` decides even if `station_id` is also set. No refinement at
// all means the preset condition, and an empty record is sent.
Endpoint scriptFor(const std::optional<SearchRefinement>& refinement) {
    if (!refinement) return ServerConnectingInfo::BY_PRESET_CONDITION_SEARCH_PATH;
    if ((*refinement)["distance"].hasValue()) return ServerConnectingInfo::GEOLOCATION_PATH;
    if ((*refinement)["station_id"].hasValue()) return ServerConnectingInfo::FOR_STATION_SEARCH_LIST_PATH;
    return ServerConnectingInfo::FOR_SEARCH_LIST_PATH;
}

}  // namespace

void ListOfSearchResultSC::initialize() {
    AbstractUnitListSC::initialize();
    if (_isJump) return;
    _exchange.send(scriptFor(ScreenList::forSearchObj), ScreenList::forSearchObj.value_or(Record()),
                   std::bind_front(&ListOfSearchResultSC::onJsonParseComplete, this));
}

void ListOfSearchResultSC::onJsonParseComplete(const Answer& answer) {
    // The cheapest units come first from the start, and refining also begins from this order.
    showUnits("custom_article_list", sortUnits(answer.dataArray, BY_RISING_RENT));
}

}  // namespace mirea
