/*
 * Builds a menu of navigation buttons: one entry for the registered condition, then a grid filled
 * from a table that pairs a style name with an event. The footer's right button carries no event
 * in that table and is recognised by its target in the button handler.
 */
#include "screens/search/SearchArticleBranchSC.h"

namespace mirea {
namespace {

struct Way {
    std::string_view styleName;
    std::string_view event;
};

constexpr Way WAYS[] = {
    {"search_from_area_button", ScreenList::SHOW_SEARCH_FROM_AREA},
    {"search_from_station_button", ScreenList::SHOW_SEARCH_FROM_STATION},
    {"search_from_here_button", ScreenList::SHOW_SEARCH_FROM_HERE},
    {"search_from_condition_button", ScreenList::SHOW_SEARCH_FROM_CONDITION},
    {"search_from_article_name_button", ScreenList::SHOW_SEARCH_FROM_ARTICLE_NAME},
    {"search_from_housing_type_button", ScreenList::SHOW_SEARCH_FROM_HOUSE_TYPE},
};

}  // namespace

void SearchArticleBranchSC::initialize() {
    AbstractSC::initialize();
    // Comes before the jump test, so the reset also happens on a jump. The first button below
    // counts on no refinement being held.
    ScreenList::resetAllObj();
    if (_isJump) return;

    // With no refinement held, the result list searches by the registered condition.
    addNavigationButton(content(), "search_from_registered_condition_button", ScreenList::SHOW_LIST_OF_SEARCH_RESULT);
    auto& grid = add<LayoutGroup>(TiledRowsLayout{.columns = 3, .horizontalGap = 20, .verticalGap = 20});
    // Six ways in three columns give two rows; a new entry in the table becomes a further tile
    // here.
    for (const auto& [styleName, event] : WAYS) {
        addNavigationButton(grid, styleName, event).setFixedSize(180, 160);
    }
}

void SearchArticleBranchSC::implementsHeaderElements() {
    AbstractSC::implementsHeaderElements();
    setTitleWithIcon("icon_search_article", "物件検索");
}

void SearchArticleBranchSC::implementsFooterElements() {
    AbstractSC::implementsFooterElements();
    useRightButton("browsing_history_button");
}

void SearchArticleBranchSC::button_triggerdHandeler(const Event& event) {
    // The base handler still runs afterwards, for this button as for the others.
    if (event.target == _utilBtnFooterRightItems) dispatchEvent(ScreenList::SHOW_CHECK_HISTORY);
    AbstractSC::button_triggerdHandeler(event);
}

}  // namespace mirea
