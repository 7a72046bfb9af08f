/*
 * Sends the stored unit ids to the server and lists the units it answers with, so the list shows
 * current data and not a saved copy.
 */
#include "screens/search/CheckHistorySC.h"

#include "networkutil/HistoryContoller.h"

namespace mirea {

void CheckHistorySC::initialize() {
    AbstractUnitListSC::initialize();
    if (_isJump) return;
    _exchange.send(ServerConnectingInfo::CHECK_HISTORY_PATH, {{"jyuto_id", HistoryContoller::getInstance().history()}},
                   std::bind_front(&CheckHistorySC::onJsonParseComplete, this));
}

void CheckHistorySC::onJsonParseComplete(const Answer& answer) {
    showUnits("check_hisotory_screen_custom_list", answer.dataArray);
}

std::string_view CheckHistorySC::detailEvent(const ArticleRecord& unit) const {
    // Only "1" leads to the application's detail; any other value, or none, leads to the ordinary
    // one.
    return unit.text("my_yoyaku") == "1" ? ScreenList::SHOW_DETAIL_OF_TRIAL_APPLICATION
                                         : ScreenList::SHOW_DETAIL_OF_SEARCH_RESULT;
}

}  // namespace mirea
