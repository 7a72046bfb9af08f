#include "screens/search/TopSC.h"

#include "networkutil/PushNotificationController.h"
#include "screens/ScreenController.h"

namespace mirea {

void TopSC::initialize() {
    AbstractSC::initialize();
    ScreenList::resetAllObj();
    if (std::exchange(PushNotificationController::getInstance().isLaunchedFromPushBannerOfJumpToDetailPage, false)) {
        ScreenController::jumpToPushDetailPageFromTopPagerOnPushNotificationOnLaunch();
        return;
    }
    if (_isJump) return;
    _exchange.send(ServerConnectingInfo::RECOMMEND_DATA_GET_PATH, {},
                   std::bind_front(&TopSC::onRecommendJsonParseComplete, this));
}

void TopSC::implementsHeaderElements() {
    AbstractSC::implementsHeaderElements();
    header().setBackgroundSkin({});
}

void TopSC::implementsFooterElements() {
    AbstractSC::implementsFooterElements();
    raiseFooter();
    removeBackButton();
    removeRightButton();
    auto& group = _footerCenterItems->add<LayoutGroup>(VerticalLayout{.gap = 20, .align = Align::Center});
    addNavigationButton(group, "my_page_button", ScreenList::SHOW_MY_PAGE);
    group.add<Label>("my_page_button_note_label",
                     "マイページでは仮申し込み用の個人情報登録、\nかんたん物件検索用の条件登録ができます。");
}

void TopSC::onRecommendJsonParseComplete(const Answer& answer) {
    _recommendDataAry = answer.dataArray;
    _exchange.send(ServerConnectingInfo::NEWS_DATA_GET_PATH, {},
                   std::bind_front(&TopSC::onNewsJsonParseComplete, this));
}

void TopSC::onNewsJsonParseComplete(const Answer& answer) {
    _newsDataAry = answer.dataArray;
    allDataLoaded();
}

void TopSC::allDataLoaded() {
    removeTopPadding();
    addNavigationButton(content(), "article_search_button", ScreenList::SHOW_SEARCH_ARTICLE_ENTRANCE)
        .setPercentWidth(80);
}

}  // namespace mirea
