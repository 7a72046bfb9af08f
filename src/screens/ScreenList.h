#pragma once

#include <QStringList>

#include <optional>
#include <typeindex>

#include "networkutil/PushNotificationTarget.h"
#include "networkutil/recordKinds.h"

namespace mirea {

/// The screens' ids, the events that move between them, and what one screen leaves for the next. A screen is made anew
/// each time it is shown, so whatever it must find again lives here. Nothing of it is saved.
class ScreenList {
public:
    // Navigation events

    static constexpr std::string_view POP_SCREEN = "pop_screen";
    static constexpr std::string_view SHOW_TOP = "show_top";
    static constexpr std::string_view SHOW_SEARCH_ARTICLE_ENTRANCE = "show_search_article_entrance";
    static constexpr std::string_view SHOW_SEARCH_FROM_AREA = "show_search_from_area";
    static constexpr std::string_view SHOW_LIST_OF_SEARCH_RESULT = "show_list_of_search_result";
    static constexpr std::string_view SHOW_DETAIL_OF_SEARCH_RESULT = "show_detail_of_search_result";
    static constexpr std::string_view SHOW_SEARCH_FROM_HERE = "show_search_from_here";
    static constexpr std::string_view SHOW_SEARCH_FROM_ARTICLE_NAME = "show_search_from_article_name";
    static constexpr std::string_view SHOW_SEARCH_FROM_STATION = "show_search_from_station";
    static constexpr std::string_view SHOW_SEARCH_FROM_CONDITION = "show_search_from_condition";
    static constexpr std::string_view SHOW_SEARCH_FROM_HOUSE_TYPE = "show_search_from_house_type";
    static constexpr std::string_view SHOW_TRIAL_APPLICATION = "show_trial_application";
    static constexpr std::string_view SHOW_TRIAL_APPLICATION_CONFIRM = "show_trial_application_confirm";
    static constexpr std::string_view SHOW_THANKS = "show_thanks";
    static constexpr std::string_view SHOW_MY_PAGE = "show_my_page";
    static constexpr std::string_view SHOW_EDIT_PERSONAL_INFO_TRIAL_APPLICATION =
        "show_edit_personal_info_trial_application";
    static constexpr std::string_view SHOW_EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_CONFIRM =
        "show_edit_personal_info_for_trial_application_confirm";
    static constexpr std::string_view SHOW_EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_THANKS =
        "show_edit_personal_trial_application_thanks";
    static constexpr std::string_view SHOW_EDIT_CONDITION_SEARCH_ARTICLE = "show_edit_condition_search_article";
    static constexpr std::string_view SHOW_EDIT_CONDITION_SEARCH_ARTICLE_CONFIRM =
        "show_edit_condition_search_article_confirm";
    static constexpr std::string_view SHOW_EDIT_CONDITION_FOR_SEARCH_ARTICLE_THANKS =
        "show_edit_condition_search_article_thanks";
    static constexpr std::string_view SHOW_CHECK_HISTORY = "show_check_history";
    static constexpr std::string_view SHOW_LIST_OF_TRIAL_APPLICATION = "show_list_of_trial_application";
    static constexpr std::string_view SHOW_DETAIL_OF_TRIAL_APPLICATION = "show_detail_of_trial_aplication";
    static constexpr std::string_view SHOW_CANCEL_OF_TRIAL_APPLICATION_CONFIRM =
        "show_cancel_of_trial_aplication_confirm";
    static constexpr std::string_view SHOW_CANCEL_OF_TRIAL_APPLICATION_THANKS =
        "show_cancel_of_trial_aplication_thanks";
    static constexpr std::string_view SHOW_NEWS = "show_news";
    static constexpr std::string_view SHOW_DETAIL_OF_PUSH_NORTIFICATION = "show_detail_of_push_nortificaiton";

    // Screen ids

    static constexpr std::string_view TOP_SCREEN = "top_screen";
    static constexpr std::string_view SEARCH_ARTICLE_ENTRANCE_SCREEN = "search_article_entrance_screen";
    static constexpr std::string_view SEARCH_FROM_AREA_SCREEN = "search_from_area_screen";
    static constexpr std::string_view LIST_OF_SEARCH_RESULT_SCREEN = "list_of_search_result_screen";
    static constexpr std::string_view DETAIL_OF_SEARCH_RESULT_SCREEN = "detail_of_search_result_screen";
    static constexpr std::string_view SEARCH_FROM_HERE_SCREEN = "search_from_here_screen";
    static constexpr std::string_view SEARCH_FROM_ARTICLE_NAME_SCREEN = "search_from_article_name_screen";
    static constexpr std::string_view SEARCH_FROM_STATION_SCREEN = "search_from_station_screen";
    static constexpr std::string_view SEARCH_FROM_CONDITION_SCREEN = "search_from_condition_screen";
    static constexpr std::string_view SEARCH_FROM_HOUSE_TYPE_SCREEN = "search_from_house_type_screen";
    static constexpr std::string_view TRIAL_APPLICATION_SCREEN = "trial_application_screen";
    static constexpr std::string_view TRIAL_APPLICATION_CONFIRM_SCREEN = "trial_application_confirm_screen";
    static constexpr std::string_view THANKS_SCREEN = "thanks_screen";
    static constexpr std::string_view MY_PAGE_SCREEN = "my_page_screen";
    static constexpr std::string_view EDIT_PERSONAL_INFO_TRIAL_APPLICATION_SCREEN =
        "edit_personal_info_trial_application_screen";
    static constexpr std::string_view EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_CONFIRM_SCREEN =
        "edit_personal_info_for_trial_application_confirm_screen";
    static constexpr std::string_view EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_THANKS_SCREEN =
        "edit_personal_trial_application_thanks_screen";
    static constexpr std::string_view EDIT_CONDITION_SEARCH_ARTICLE_SCREEN = "edit_condition_search_article_screen";
    static constexpr std::string_view EDIT_CONDITION_SEARCH_ARTICLE_CONFIRM_SCREEN =
        "edit_condition_search_article_confirm_screen";
    static constexpr std::string_view EDIT_CONDITION_SEARCH_ARTICLE_THANKS_SCREEN =
        "edit_condition_search_article_thanks_screen";
    static constexpr std::string_view CHECK_HISTORY_SCREEN = "check_history_screen";
    static constexpr std::string_view LIST_OF_TRIAL_APPLICATION_SCREEN = "show_list_of_trial_application_screen";
    static constexpr std::string_view DETAIL_OF_TRIAL_APPLICATION_SCREEN = "detail_of_trial_aplication_screen";
    static constexpr std::string_view CANCEL_OF_TRIAL_APPLICATION_CONFIRM_SCREEN =
        "cancel_of_trial_aplication_confirm_screen";
    static constexpr std::string_view CANCEL_OF_TRIAL_APPLICATION_THANKS_SCREEN =
        "cancel_of_trial_aplication_thanks_screen";
    static constexpr std::string_view NEWS_SCREEN = "news_screen";
    static constexpr std::string_view DETAIL_OF_PUSH_NORTIFICATION_SCREEN = "detail_of_push_nortificaiton_screen";

    /// Registers every screen with the navigator.
    static void init();
    /// The class that is registered under `screenId`.
    static std::type_index screenClass(std::string_view screenId);

    // Shared screen state

    /// The unit being viewed, applied for or cancelled.
    static inline std::optional<ArticleRecord> forDetailSCObj;
    /// The search refinement. Without one, the result list searches by the registered condition.
    static inline std::optional<SearchRefinement> forSearchObj;
    /// The application form's record: first the personal information, then the application under review.
    static inline std::optional<Record> forTrialApplicationObj;
    /// The general user's half of the personal information being registered.
    static inline std::optional<Record> forPersonalInfoObj;
    /// The agent's half.
    static inline std::optional<Record> forTraderInfoObj;
    /// The search condition being registered, by conditions.
    static inline std::optional<Record> forConditionObj;
    /// The same by estate names.
    static inline std::optional<Record> forArticleNameObj;
    /// The news item to show.
    static inline std::optional<NewsItem> forNewsObj;
    /// The viewing dates of the unit being applied for.
    static inline std::optional<QStringList> forNairanDateAry;
    /// General user, or else real-estate agent.
    static inline bool isCommonMode = true;
    /// The registered condition is one by conditions, or else by estate names.
    static inline bool isConditionMode = true;
    /// A review's back button was pressed: the form rebuilds itself from its kept record, and clears this.
    static inline bool isBackFromConfrim = false;
    /// The last notification that the user opened. No reset clears it.
    static inline std::optional<PushNotificationTarget> fromPushNotificationObj;
    /// The screen that a jump is heading for. Those that it passes through build only their frame.
    static inline std::optional<std::type_index> jumpTargetScreenConstructor;

    static void resetDetailSCObj() { forDetailSCObj.reset(); }
    static void resetSearchObj() { forSearchObj.reset(); }
    static void resetTrialApplicationObj() { forTrialApplicationObj.reset(); }
    static void resetForPersonalInfoObj() { forPersonalInfoObj.reset(); }
    static void resetForTraderInfoObj() { forTraderInfoObj.reset(); }
    static void resetForConditionObj() { forConditionObj.reset(); }
    static void resetForArticleNameObj() { forArticleNameObj.reset(); }
    static void resetForNewsObj() { forNewsObj.reset(); }
    static void resetForNairanDateAry() { forNairanDateAry.reset(); }
    static void resetJumpTargetScreenConstructor() { jumpTargetScreenConstructor.reset(); }
    static void resetAllObj();
};

}  // namespace mirea
