/*
 * Requests the recommended units, then the news, and builds the page once both answers are in.
 * Banners and tiles lead on through shared ScreenList objects: the handler stores the chosen item
 * there first and then dispatches the event of the next screen. A launch from a push banner, or a
 * jump, ends the set-up before anything is requested.
 */
#include "screens/search/TopSC.h"

#include "kit/display/Stage.h"
#include "networkutil/PushNotificationController.h"
#include "screens/ScreenController.h"
#include "screens/widgets/EndlessCarousel.h"

namespace mirea {
namespace {

/// Every tile exists and loads its picture at once, so an answer that has run away must not be shown whole.
constexpr std::size_t MAX_TILES = 300;

}  // namespace

void TopSC::initialize() {
    AbstractSC::initialize();
    ScreenList::resetAllObj();
    // The exchange reads the flag and clears it in one step, so that the launch causes one jump
    // and a later visit to this screen loads its data as usual.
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
    // Kept until the news answer arrives, because the page is built from both lists together.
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
    addBanners();
    addNavigationButton(content(), "article_search_button", ScreenList::SHOW_SEARCH_ARTICLE_ENTRANCE)
        .setPercentWidth(80);
    addRecommendedUnits();
}

void TopSC::addBanners() {
    auto& band = add<LayoutGroup>();
    // The height is the carousel's top margin plus its own height: 30 + 250 = 280.
    band.setBackgroundSkin(Skin::solid(rgb(0xEEEEEE), {Stage::WIDTH, 280}));
    auto& carousel = band.addChild(
        std::make_unique<EndlessCarousel>("custom_banner_list", std::bind_front(&TopSC::onBannerClickHandler, this)));
    carousel.setFixedSize(580, 250);
    carousel.setAnchors({.top = 30, .horizontalCenter = 0});
    carousel.start(_newsDataAry, 1);
}

void TopSC::addRecommendedUnits() {
    // Empty records go before the cut, so that they take no places from real units: of 310 records
    // with 15 empty, 295 remain and none is cut.
    std::erase_if(_recommendDataAry, std::mem_fn(&Record::empty));
    if (_recommendDataAry.size() > MAX_TILES) _recommendDataAry.resize(MAX_TILES);

    auto& block = add<LayoutGroup>(VerticalLayout{.gap = 20});
    // The heading keeps its place when there are no tiles.
    block.setMinSize(590, 0);
    block.add<Label>("recommend_article_label", "★おすすめ物件情報");
    auto& tiles = block.add<List>("recommend_article_list", _recommendDataAry);
    // The handler holds the list by reference beyond this call, so the list must stay in the block
    // for as long as it can raise a change.
    tiles.onChange(this, [this, &tiles] { onRecommendListChangeHandler(tiles.selectedItem()); });
}

void TopSC::onBannerClickHandler(const NewsItem& item) {
    // The first field that is filled decides: an item with both an estate and a link opens the
    // estate's units, and the news page is left for items with neither.
    if (!item.text("danchi_id").isEmpty()) {
        // The same key as in the search by estate name, here with a single estate.
        ScreenList::forSearchObj = SearchRefinement{{"dn", item["danchi_id"]}};
        dispatchEvent(ScreenList::SHOW_LIST_OF_SEARCH_RESULT);
    } else if (!item.text("link_url").isEmpty()) {
        ScreenController::showOuterPage(item.text("link_url"));
    } else {
        ScreenList::forNewsObj = item;
        dispatchEvent(ScreenList::SHOW_NEWS);
    }
}

void TopSC::onRecommendListChangeHandler(const ArticleRecord* unit) {
    // A change can also leave nothing selected, and then there is no unit to show.
    if (!unit) return;
    ScreenList::forDetailSCObj = *unit;
    dispatchEvent(ScreenList::SHOW_DETAIL_OF_SEARCH_RESULT);
}

}  // namespace mirea
