/*
 * Holds the table of screens and the moves between them, and clears the state that screens share.
 * The table serves two readers: init hands its entries to the navigator, and screenClass finds the
 * class behind an id for ScreenController's jumps. A jump stores that class as its target, and
 * each screen compares it with its own type while initializing. Both readers use the one table, so
 * a screen added there can be navigated to and jumped to alike.
 */
#include "screens/ScreenList.h"

#include "screens/ScreenController.h"
#include "screens/application/CancelOfTrailApplicationThanksSC.h"
#include "screens/application/CancelOfTrialApplicationConfirmSC.h"
#include "screens/application/DetailOfTrialApplicationSC.h"
#include "screens/application/ListOfTrialApplicationSC.h"
#include "screens/application/ThanksSC.h"
#include "screens/application/TrialApplicationConfirmSC.h"
#include "screens/application/TrialApplicationSC.h"
#include "screens/mypage/EditConditionForSearchArticleConfirmSC.h"
#include "screens/mypage/EditConditionForSearchArticleSC.h"
#include "screens/mypage/EditConditionForSearchArticleThanksSC.h"
#include "screens/mypage/EditPersonalInfoForTrialApplicationConfirmSC.h"
#include "screens/mypage/EditPersonalInfoForTrialApplicationSC.h"
#include "screens/mypage/EditPersonalInfoThanksSC.h"
#include "screens/mypage/MyPageSC.h"
#include "screens/search/CheckHistorySC.h"
#include "screens/search/DetailSearchResultOnPushNotificationSC.h"
#include "screens/search/DetailSearchResultSC.h"
#include "screens/search/ListOfSearchResultSC.h"
#include "screens/search/News.h"
#include "screens/search/SearchArticleBranchSC.h"
#include "screens/search/SearchFromAreaSC.h"
#include "screens/search/SearchFromArticleNameSC.h"
#include "screens/search/SearchFromConditionSC.h"
#include "screens/search/SearchFromHereSC.h"
#include "screens/search/SearchFromHouseTypeSC.h"
#include "screens/search/SearchFromStationSC.h"
#include "screens/search/TopSC.h"

namespace mirea {
namespace {

using L = ScreenList;

// Takes the place of the pop event for the top screen, ThanksSC and
// CancelOfTrailApplicationThanksSC. The other entries name POP_SCREEN there.
constexpr std::string_view NO_WAY_BACK;

// One entry of the table. The id and the screen go to the navigator; the class is kept beside them
// because a jump needs to know it before the screen exists.
struct Registration {
    std::string_view id;
    std::type_index screenClass;
    StackScreenNavigator::Screen screen;
};

// Takes the recorded class and the factory from the same T, so the two cannot disagree. If they
// did, a jump's destination would not recognise itself, and would build only its frame.
template <class T>
Registration screen(std::string_view id, std::string_view popEvent,
                    std::vector<StackScreenNavigator::PushEvent> pushEvents = {}) {
    // The lambda makes a new T at each call, so filling the table creates no screens. The values
    // follow the order of Registration's fields: id, class, then the screen with its factory, pop
    // event and push events.
    return {id, typeid(T), {[] { return make<T>(); }, popEvent, std::move(pushEvents)}};
}

// Built at the first call, from either init or screenClass, and kept for the rest of the run, so
// the returned reference stays valid.
const std::vector<Registration>& screenGraph() {
    // Each pair in an entry reads as event, then the id of the screen it pushes. Pairs belong to
    // the screen that raises the event, so the same one is repeated wherever it is needed:
    // SHOW_DETAIL_OF_SEARCH_RESULT stands under the top screen, the result list and the history.
    // For example, the entrance screen's SHOW_SEARCH_FROM_AREA pushes the area search, whose
    // SHOW_LIST_OF_SEARCH_RESULT pushes the list. Keep ids unique, as a lookup takes the first
    // match, and give each id its own class, since a jump tells screens apart by class alone.
    static const std::vector<Registration> graph = {
        screen<TopSC>(L::TOP_SCREEN, NO_WAY_BACK,
                      {{L::SHOW_SEARCH_ARTICLE_ENTRANCE, L::SEARCH_ARTICLE_ENTRANCE_SCREEN},
                       {L::SHOW_LIST_OF_SEARCH_RESULT, L::LIST_OF_SEARCH_RESULT_SCREEN},
                       {L::SHOW_DETAIL_OF_SEARCH_RESULT, L::DETAIL_OF_SEARCH_RESULT_SCREEN},
                       {L::SHOW_SEARCH_FROM_HERE, L::SEARCH_FROM_HERE_SCREEN},
                       {L::SHOW_MY_PAGE, L::MY_PAGE_SCREEN},
                       {L::SHOW_NEWS, L::NEWS_SCREEN}}),
        screen<SearchArticleBranchSC>(L::SEARCH_ARTICLE_ENTRANCE_SCREEN, L::POP_SCREEN,
                                      {{L::SHOW_SEARCH_FROM_AREA, L::SEARCH_FROM_AREA_SCREEN},
                                       {L::SHOW_SEARCH_FROM_HERE, L::SEARCH_FROM_HERE_SCREEN},
                                       {L::SHOW_SEARCH_FROM_ARTICLE_NAME, L::SEARCH_FROM_ARTICLE_NAME_SCREEN},
                                       {L::SHOW_SEARCH_FROM_STATION, L::SEARCH_FROM_STATION_SCREEN},
                                       {L::SHOW_SEARCH_FROM_CONDITION, L::SEARCH_FROM_CONDITION_SCREEN},
                                       {L::SHOW_SEARCH_FROM_HOUSE_TYPE, L::SEARCH_FROM_HOUSE_TYPE_SCREEN},
                                       {L::SHOW_LIST_OF_SEARCH_RESULT, L::LIST_OF_SEARCH_RESULT_SCREEN},
                                       {L::SHOW_CHECK_HISTORY, L::CHECK_HISTORY_SCREEN}}),
        screen<SearchFromAreaSC>(L::SEARCH_FROM_AREA_SCREEN, L::POP_SCREEN,
                                 {{L::SHOW_LIST_OF_SEARCH_RESULT, L::LIST_OF_SEARCH_RESULT_SCREEN}}),
        screen<ListOfSearchResultSC>(L::LIST_OF_SEARCH_RESULT_SCREEN, L::POP_SCREEN,
                                     {{L::SHOW_DETAIL_OF_SEARCH_RESULT, L::DETAIL_OF_SEARCH_RESULT_SCREEN}}),
        screen<DetailSearchResultSC>(L::DETAIL_OF_SEARCH_RESULT_SCREEN, L::POP_SCREEN,
                                     {{L::SHOW_TRIAL_APPLICATION, L::TRIAL_APPLICATION_SCREEN}}),
        screen<SearchFromHereSC>(L::SEARCH_FROM_HERE_SCREEN, L::POP_SCREEN,
                                 {{L::SHOW_LIST_OF_SEARCH_RESULT, L::LIST_OF_SEARCH_RESULT_SCREEN}}),
        screen<SearchFromArticleNameSC>(L::SEARCH_FROM_ARTICLE_NAME_SCREEN, L::POP_SCREEN,
                                        {{L::SHOW_LIST_OF_SEARCH_RESULT, L::LIST_OF_SEARCH_RESULT_SCREEN}}),
        screen<SearchFromStationSC>(L::SEARCH_FROM_STATION_SCREEN, L::POP_SCREEN,
                                    {{L::SHOW_LIST_OF_SEARCH_RESULT, L::LIST_OF_SEARCH_RESULT_SCREEN}}),
        screen<SearchFromConditionSC>(L::SEARCH_FROM_CONDITION_SCREEN, L::POP_SCREEN,
                                      {{L::SHOW_LIST_OF_SEARCH_RESULT, L::LIST_OF_SEARCH_RESULT_SCREEN}}),
        screen<SearchFromHouseTypeSC>(L::SEARCH_FROM_HOUSE_TYPE_SCREEN, L::POP_SCREEN,
                                      {{L::SHOW_LIST_OF_SEARCH_RESULT, L::LIST_OF_SEARCH_RESULT_SCREEN}}),
        screen<TrialApplicationSC>(L::TRIAL_APPLICATION_SCREEN, L::POP_SCREEN,
                                   {{L::SHOW_TRIAL_APPLICATION_CONFIRM, L::TRIAL_APPLICATION_CONFIRM_SCREEN}}),
        screen<TrialApplicationConfirmSC>(L::TRIAL_APPLICATION_CONFIRM_SCREEN, L::POP_SCREEN,
                                          {{L::SHOW_THANKS, L::THANKS_SCREEN}}),
        screen<ThanksSC>(L::THANKS_SCREEN, NO_WAY_BACK, {{L::SHOW_MY_PAGE, L::MY_PAGE_SCREEN}}),
        screen<MyPageSC>(
            L::MY_PAGE_SCREEN, L::POP_SCREEN,
            {{L::SHOW_LIST_OF_TRIAL_APPLICATION, L::LIST_OF_TRIAL_APPLICATION_SCREEN},
             {L::SHOW_EDIT_PERSONAL_INFO_TRIAL_APPLICATION, L::EDIT_PERSONAL_INFO_TRIAL_APPLICATION_SCREEN},
             {L::SHOW_EDIT_CONDITION_SEARCH_ARTICLE, L::EDIT_CONDITION_SEARCH_ARTICLE_SCREEN}}),
        screen<EditPersonalInfoForTrialApplicationSC>(L::EDIT_PERSONAL_INFO_TRIAL_APPLICATION_SCREEN, L::POP_SCREEN,
                                                      {{L::SHOW_EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_CONFIRM,
                                                        L::EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_CONFIRM_SCREEN}}),
        screen<EditPersonalInfoForTrialApplicationConfirmSC>(
            L::EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_CONFIRM_SCREEN, L::POP_SCREEN,
            {{L::SHOW_EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_THANKS,
              L::EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_THANKS_SCREEN}}),
        screen<EditPersonalInfoThanksSC>(L::EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_THANKS_SCREEN, L::POP_SCREEN),
        screen<EditConditionForSearchArticleSC>(
            L::EDIT_CONDITION_SEARCH_ARTICLE_SCREEN, L::POP_SCREEN,
            {{L::SHOW_EDIT_CONDITION_SEARCH_ARTICLE_CONFIRM, L::EDIT_CONDITION_SEARCH_ARTICLE_CONFIRM_SCREEN}}),
        screen<EditConditionForSearchArticleConfirmSC>(
            L::EDIT_CONDITION_SEARCH_ARTICLE_CONFIRM_SCREEN, L::POP_SCREEN,
            {{L::SHOW_EDIT_CONDITION_FOR_SEARCH_ARTICLE_THANKS, L::EDIT_CONDITION_SEARCH_ARTICLE_THANKS_SCREEN}}),
        screen<EditConditionForSearchArticleThanksSC>(L::EDIT_CONDITION_SEARCH_ARTICLE_THANKS_SCREEN, L::POP_SCREEN),
        screen<CheckHistorySC>(L::CHECK_HISTORY_SCREEN, L::POP_SCREEN,
                               {{L::SHOW_DETAIL_OF_SEARCH_RESULT, L::DETAIL_OF_SEARCH_RESULT_SCREEN},
                                {L::SHOW_DETAIL_OF_TRIAL_APPLICATION, L::DETAIL_OF_TRIAL_APPLICATION_SCREEN}}),
        screen<ListOfTrialApplicationSC>(
            L::LIST_OF_TRIAL_APPLICATION_SCREEN, L::POP_SCREEN,
            {{L::SHOW_DETAIL_OF_TRIAL_APPLICATION, L::DETAIL_OF_TRIAL_APPLICATION_SCREEN},
             {L::SHOW_CANCEL_OF_TRIAL_APPLICATION_CONFIRM, L::CANCEL_OF_TRIAL_APPLICATION_CONFIRM_SCREEN}}),
        screen<DetailOfTrialApplicationSC>(L::DETAIL_OF_TRIAL_APPLICATION_SCREEN, L::POP_SCREEN),
        screen<CancelOfTrialApplicationConfirmSC>(
            L::CANCEL_OF_TRIAL_APPLICATION_CONFIRM_SCREEN, L::POP_SCREEN,
            {{L::SHOW_CANCEL_OF_TRIAL_APPLICATION_THANKS, L::CANCEL_OF_TRIAL_APPLICATION_THANKS_SCREEN}}),
        screen<CancelOfTrailApplicationThanksSC>(L::CANCEL_OF_TRIAL_APPLICATION_THANKS_SCREEN, NO_WAY_BACK),
        screen<News>(L::NEWS_SCREEN, L::POP_SCREEN),
        screen<DetailSearchResultOnPushNotificationSC>(L::DETAIL_OF_PUSH_NORTIFICATION_SCREEN, L::POP_SCREEN,
                                                       {{L::SHOW_TRIAL_APPLICATION, L::TRIAL_APPLICATION_SCREEN}}),
    };
    return graph;
}

}  // namespace

// Runs after ScreenController has stored its navigator and before the root screen is set. The
// order of entries does not choose the root, which ScreenController names by id.
void ScreenList::init() {
    for (const Registration& registration : screenGraph()) {
        ScreenController::navigator()->addScreen(registration.id, registration.screen);
    }
}

std::type_index ScreenList::screenClass(std::string_view screenId) {
    // Compares the ids one by one and takes the class of the first match, so MY_PAGE_SCREEN gives
    // the type of MyPageSC. The id must be in the table, because the result is used without a
    // check for the end. It reads the table and not the navigator, so it does not depend on init.
    return std::ranges::find(screenGraph(), screenId, &Registration::id)->screenClass;
}

// Empties the records that screens leave for one another and puts the mode flags back. It touches
// only this state: it does not navigate, and screens already built are not told.
void ScreenList::resetAllObj() {
    resetForConditionObj();
    resetForArticleNameObj();
    resetForTraderInfoObj();
    resetForPersonalInfoObj();
    resetTrialApplicationObj();
    // From here isExistScreenListSearchObj shows its alert and returns false until a new
    // refinement is stored.
    resetSearchObj();
    resetDetailSCObj();
    resetForNairanDateAry();
    resetForNewsObj();
    // These flags have no empty state, so they return to the values they are declared with. If a
    // declared default changes, change it here as well.
    isCommonMode = true;
    isConditionMode = true;
    isBackFromConfrim = false;
    // A target left behind would make screens opened later believe that a jump is passing through
    // them, and build only their frame until the target class came up. For the same reason, a call
    // in the middle of a jump would make the remaining screens of its path build in full.
    resetJumpTargetScreenConstructor();
}

}  // namespace mirea
