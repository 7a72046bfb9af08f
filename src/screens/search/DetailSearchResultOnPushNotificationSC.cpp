#include "screens/search/DetailSearchResultOnPushNotificationSC.h"

namespace mirea {

void DetailSearchResultOnPushNotificationSC::initialize() {
    AbstractDetailSC::initialize();
    if (_isJump || !ScreenList::fromPushNotificationObj) return;
    _exchange.send(ServerConnectingInfo::CHECK_HISTORY_PATH,
                   {{"jyuto_id", ScreenList::fromPushNotificationObj->jyuto_id}},
                   std::bind_front(&DetailSearchResultOnPushNotificationSC::onJsonParseComplete, this));
}

void DetailSearchResultOnPushNotificationSC::onJsonParseComplete(const Answer& answer) {
    if (answer.dataArray.empty() || answer.dataArray.front().empty())
        throw std::runtime_error("The answer holds no unit");
    ScreenList::forDetailSCObj = answer.dataArray.front();
    showUnit(answer.dataArray.front());
}

}  // namespace mirea
