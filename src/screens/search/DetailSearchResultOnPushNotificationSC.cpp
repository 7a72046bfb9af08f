#include "screens/search/DetailSearchResultOnPushNotificationSC.h"

namespace mirea {
namespace {

/// A notification leads here over the top page, which drops the held unit. So one is only held on the way back from
/// its application form, where the user may have declined a later notification.
QString unitIdToShow() {
    const QString heldId = ScreenList::forDetailSCObj.value_or(ArticleRecord()).text("jyuto_id");
    return heldId.isEmpty() ? ScreenList::fromPushNotificationObj->jyuto_id : heldId;
}

}  // namespace

void DetailSearchResultOnPushNotificationSC::initialize() {
    AbstractDetailSC::initialize();
    if (_isJump || !ScreenList::fromPushNotificationObj) return;
    _exchange.send(ServerConnectingInfo::CHECK_HISTORY_PATH, {{"jyuto_id", unitIdToShow()}},
                   std::bind_front(&DetailSearchResultOnPushNotificationSC::onJsonParseComplete, this));
}

void DetailSearchResultOnPushNotificationSC::onJsonParseComplete(const Answer& answer) {
    if (answer.dataArray.empty() || answer.dataArray.front().empty())
        throw std::runtime_error("The answer holds no unit");
    ScreenList::forDetailSCObj = answer.dataArray.front();
    showUnit(answer.dataArray.front());
}

}  // namespace mirea
