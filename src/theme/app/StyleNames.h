/*
 * Holds the strings that tie a control's style to the theme function that dresses it: the theme's
 * `add...Looks` methods hand a constant to `addLook` together with a setter. There is no state and
 * no code to run, just compile-time views of string literals. The key is the text and not the
 * identifier, so code that goes through the constant follows a changed value by itself, while a
 * copied literal does not. An entry has no effect until a look is registered for it.
 */
#pragma once

#include <string_view>

namespace mirea {

/// The style names of the app's looks.
struct StyleNames {
    // Static constexpr members are implicitly inline, so they need no definition in a source file,
    // and views of literals stay valid for the whole run of the program.
    static constexpr std::string_view LOADING_LABEL = "loading_label";
    static constexpr std::string_view MENU_BUTTON = "menu_button";
    static constexpr std::string_view HEADER_LOGO_BUTTON = "header_logo_button";
    // The names that follow extend this text by a suffix, as in `custom_panel_screen_header`.
    // Comparisons have to take in the whole string, since a prefix test for the screen would also
    // match its header, footer and titles.
    static constexpr std::string_view CUSTOM_PANEL_SCREEN = "custom_panel_screen";
    static constexpr std::string_view CUSTOM_PANEL_SCREEN_HEADER = "custom_panel_screen_header";
    static constexpr std::string_view CUSTOM_PANEL_SCREEN_FOOTER = "custom_panel_screen_footer";
    static constexpr std::string_view CUSTOM_PANEL_SCREEN_HEADER_TITLE = "custom_panel_screen_header_title";
    static constexpr std::string_view CUSTOM_PANEL_SCREEN_HEADER_MIDDLE_TITLE =
        "custom_panel_screen_header_middle_title";
    static constexpr std::string_view CUSTOM_PANEL_SCREEN_HEADER_SMALL_TITLE = "custom_panel_screen_header_small_title";
    static constexpr std::string_view CUSTOM_PANEL_SCREEN_FOOTER_BACK_BUTTON = "custom_panel_screen_footer_back_button";
    static constexpr std::string_view CUSTOM_FOOTER_SEARCH_BUTTON = "custom_footer_search_button";
    // The key a lookup sees is `custom_footer_confim_button`; a literal used in place of the
    // constant has to repeat exactly that text.
    static constexpr std::string_view CUSTOM_FOOTER_CONFIRM_BUTTON = "custom_footer_confim_button";
    static constexpr std::string_view CUSTOM_FOOTER_SEND_DATA_BUTTON = "custom_footer_send_data_button";
    static constexpr std::string_view CUSTOM_ONLY_LABEL_BUTTON = "custom_only_label_button";
    // An independent key that happens to begin with the one above, so changing the text above
    // leaves this one as it is.
    static constexpr std::string_view CUSTOM_ONLY_LABEL_BUTTON_BLACK = "custom_only_label_button_black";
    static constexpr std::string_view CUSTOM_ONLY_LABEL_BIG_BUTTON = "custom_only_label_big_button";
    // The text contains `notificaiton`, so searching for `notification_banner` with case ignored
    // finds the identifier but not the value.
    static constexpr std::string_view NOTIFICATION_BANNER_BUTTON = "notificaiton_banner_button";
    static constexpr std::string_view CUSTOM_ONLY_LABEL_FOR_FOOTER_BUTTON = "custom_only_label_for_footer_button";
    static constexpr std::string_view COMMON_BIG_HEADER = "common_big_header";
    static constexpr std::string_view COMMON_BIG_LABEL = "common_big_label";
    static constexpr std::string_view COMMON_LABEL = "common_label";
    static constexpr std::string_view COMMON_SMALL_LABEL = "common_small_label";
    static constexpr std::string_view COMMON_LABEL_EMPHA = "common_label_empha";
    static constexpr std::string_view COMMON_LABEL_ALERT = "common_label_alert";
    static constexpr std::string_view COMMON_LABEL_WHITE = "common_label_white";
    // Registered in addLinkLooks for the bold HTML label of size 28. The value starts with
    // `cummon`, unlike the labels above, so a filter on the `common_` prefix passes over this one
    // and the next.
    static constexpr std::string_view COMMON_BIG_LABEL_FOR_HTML = "cummon_big_label_for_html";
    // Registered in addLinkLooks for the HTML label of size 25. Its text renderer differs from the
    // big label's, so swapping the two constants changes the renderer as well as the font.
    static constexpr std::string_view COMMON_LABEL_FOR_HTML = "cummon_label_for_html";
    static constexpr std::string_view COMMON_INPUT = "common_input";
    static constexpr std::string_view CONFIRM_OK_INPUT = "confirm_ok_input";
    // The multiline keys contain `mulitiline`, here and in the next value, so the text cannot be
    // derived by lower-casing the identifier.
    static constexpr std::string_view COMMON_MULTILINE_INPUT = "common_mulitiline_input";
    static constexpr std::string_view CONFIRM_OK_MULTILINE_INPUT = "confirm_ok_mulitiline_input";
    static constexpr std::string_view CUSTOM_ALERT = "custom_alert";
    static constexpr std::string_view CUSTOM_ALERT_HEADER = "custom_alert_header";
    static constexpr std::string_view CUSTOM_ALERT_MESSAGE = "custom_alert_message";
    static constexpr std::string_view CUSTOM_ALERT_BUTTON_GROUP = "custom_alert_button_group";
    static constexpr std::string_view CUSTOM_ALERT_BUTTON = "custom_alert_button";
    // This alert has keys of its own for the box, the button group and the button, but none for a
    // header or a message, whereas CUSTOM_ALERT has one for each of those parts.
    static constexpr std::string_view CUSTOM_LOCAL_DATA_RESET_CONFIRM_ALERT = "custom_local_data_reset_confirm_alert";
    static constexpr std::string_view CUSTOM_LOCAL_DATA_RESET_CONFIRM_ALERT_BUTTON_GROUP =
        "custom_local_data_reset_confirm_alert_button_group";
    static constexpr std::string_view CUSTOM_LOCAL_DATA_RESET_CONFIRM_ALERT_BUTTON =
        "custom_local_data_reset_confirm_alert_button";
    // For this alert only the box and the message have keys of their own.
    static constexpr std::string_view CUSTOM_APP_VERSION_ALERT = "custom_app_version_alert";
    static constexpr std::string_view CUSTOM_APP_VIRSION_ALERT_MESSAGE = "custom_app_version_alert_message";
    static constexpr std::string_view CUSTOM_DRAWERS = "custom_drawers";
    static constexpr std::string_view CUSTOM_DRWERS_LIST = "custom_drawers_list";
    // This value ends in `_list_renderer`, while the banner and recommend rows below end in
    // `_list_item_renderer`. A rule that builds a row's key from its list's key by adding
    // `_item_renderer` would miss this one.
    static constexpr std::string_view CUSTOM_DRAWERS_LIST_ITEM_RENDERER = "custom_drawers_list_renderer";
    static constexpr std::string_view CUSTOM_BANNER_LIST = "custom_banner_list";
    static constexpr std::string_view CUSTOM_BANNER_LIST_ITEM_RENDERER = "custom_banner_list_item_renderer";
    static constexpr std::string_view RECOMMEND_ARTICLE_LIST = "recommend_article_list";
    static constexpr std::string_view RECOMMEND_ARTICLE_LIST_ITEM_RENDERER = "recommend_article_list_item_renderer";
    static constexpr std::string_view RECOMMEND_ARTICLE_LABEL = "recommend_article_label";
    static constexpr std::string_view ARTICLE_SEARCH_BUTTON = "article_search_button";
    static constexpr std::string_view MY_PAGE_BUTTON = "my_page_button";
    static constexpr std::string_view MY_PAGE_BUTTON_NOTE_LABEL = "my_page_button_note_label";
    static constexpr std::string_view VERSION_LABEL = "version_label";
    static constexpr std::string_view SEARCH_FROM_REGISTERED_CONDITON_BUTTON =
        "search_from_registered_condition_button";
    static constexpr std::string_view SEARCH_FROM_AREA_BUTTON = "search_from_area_button";
    static constexpr std::string_view SEARCH_FROM_STATION_BUTTON = "search_from_station_button";
    static constexpr std::string_view SEARCH_FROM_HERE_BUTTON = "search_from_here_button";
    static constexpr std::string_view SEARCH_FROM_CONDITION_BUTTON = "search_from_condition_button";
    static constexpr std::string_view SEARCH_FROM_ARTICLE_NAME_BUTTON = "search_from_article_name_button";
    static constexpr std::string_view SEARCH_FROM_HOUSING_TYPE_BUTTON = "search_from_housing_type_button";
    static constexpr std::string_view BROWSING_HISTORY_BUTTON = "browsing_history_button";
    static constexpr std::string_view SEPARATE_FROM_LIST_HEADER = "separate_from_list_header";
    static constexpr std::string_view SEPARATE_FROM_LIST_HEADER_2 = "separate_from_list_header_2";
    static constexpr std::string_view TILEROWS_LIST = "tilerows_list";
    static constexpr std::string_view TILEROWS_LIST_ITEM_RENDERER = "tilerows_list_item_renderer";
    static constexpr std::string_view SORT_PICKER_LIST = "sort_picker_list";
    static constexpr std::string_view SORT_TRIGGERED_BUTTON = "sort_triggered_button";
    static constexpr std::string_view CUSTOM_CHECK = "custom_check";
    static constexpr std::string_view REFINE_BUTTON = "refine_button";
    // In addUnitListLooks this key gives a list rows of type CustomArticleListItemRenderer. The
    // setter chooses the row type itself, so the list key is enough to decide which kind of row
    // appears.
    static constexpr std::string_view CUSTOM_ARTICLE_LIST = "custom_article_list";
    // The row's own key, separate from the list's: its setter only puts a background behind the
    // row, while layout and row type come from the look of CUSTOM_ARTICLE_LIST.
    static constexpr std::string_view CUSTOM_ARTILEC_LIST_ITEM_RENDERER = "custom_article_list_item_renderer";
    // The four label keys are the row's value plus a part name, for example
    // `custom_article_list_item_renderer` + `_price_label`. The compiler does not link them, so if
    // the row's value changes, these keep the old stem until they are edited too.
    static constexpr std::string_view CUSTOM_ARTILEC_LIST_ITEM_RENDERER_ARTICLENAME_LABEL =
        "custom_article_list_item_renderer_articlename_label";
    static constexpr std::string_view CUSTOM_ARTILEC_LIST_ITEM_RENDERER_PRICE_LABEL =
        "custom_article_list_item_renderer_price_label";
    static constexpr std::string_view CUSTOM_ARTILEC_LIST_ITEM_RENDERER_PLACE_LABEL =
        "custom_article_list_item_renderer_place_label";
    static constexpr std::string_view CUSTOM_ARTILEC_LIST_ITEM_RENDERER_NAIRAN_SMALL_LABEL =
        "custom_article_list_item_renderer_nairan_small_label";
    // The value ends in `_botton`, so code that picks out keys by a `_button` ending would pass
    // over it.
    static constexpr std::string_view CUSTOM_ICON_EXP_BUTTON = "custom_icon_exp_botton";
    static constexpr std::string_view TRIAL_APPICAITON_BUTTON = "trial_application_button";
    static constexpr std::string_view DETAIL_SCREEN_HEADER_ARTICLE_TITLE = "detail_screen_header_article_title";
    // The identifier has a lower-case `l` in `FlOOR`. C++ names are case-sensitive, so uses must
    // spell it that way.
    static constexpr std::string_view DETAIL_SCREEN_HEADER_FlOOR_PLANS_LABEL = "detail_screen_header_floor_plans_label";
    static constexpr std::string_view DETAIL_SCREEN_HEADER_PRICE_LABEL = "detail_screen_header_price_label";
    static constexpr std::string_view DETAIL_SCREEN_PRICE_OPTION_LABEL = "detail_screen_price_option_label";
    static constexpr std::string_view DETAIL_PAGE_BANNER_LIST = "detail_page_banner_list";
    // The list key above contains `page` and this row key does not, so the one cannot be formed
    // from the other by adding a suffix.
    static constexpr std::string_view DETAIL_BANNER_LIST_ITEM_RENDERER = "detail_banner_list_item_renderer";
    // A grouped list takes three keys: the list, its rows and its header rows. The image variant
    // below has its own list and row keys but no header key.
    static constexpr std::string_view DETAIL_SCREEN_CUSTOM_GROUPED_LIST = "detail_screen_custom_grouped_list";
    static constexpr std::string_view DETAIL_SCREEN_GROUPED_LIST_ITEM_RENDERER =
        "detail_screen_grouped_list_item_renderer";
    static constexpr std::string_view DETAIL_SCREEN_GROUPED_LIST_HEADER_RENDERER =
        "detail_screen_grouped_list_header_renderer";
    static constexpr std::string_view DETAIL_AREA_INFO_HEADER = "detail_area_info_header";
    static constexpr std::string_view DETAIL_INCIDENTAL_EQUIMPMENT_INFO_HEADER =
        "detail_incidental_equipment_info_header";
    static constexpr std::string_view DETAIL_NAIRAN_INFO_HEADER = "detail_nairan_info_header";
    static constexpr std::string_view DETAIL_SCREEN_CUSTOM_GROUPED_LIST_FOR_IAMGE =
        "detail_screen_custom_grouped_list_for_image";
    // `_for_image` is appended to the plain row's key, so the stem of this value is that row and
    // not the image list.
    static constexpr std::string_view DETAIL_SCREEN_GROUPED_LIST_ITEM_RENDERER_FOR_IMAGE =
        "detail_screen_grouped_list_item_renderer_for_image";
    // Another identifier with a lower-case `l`, in `DETAIl`; a reference in full capitals does not
    // compile.
    static constexpr std::string_view DETAIl_SCREEN_CONFIRM_MAP_BUTTON = "detail_screen_confirm_map_button";
    static constexpr std::string_view CUSTOM_RADIO = "custom_radio";
    static constexpr std::string_view ARTICLE_NAME_SCREEN_CUSTOM_LIST = "article_name_screen_custom_list";
    static constexpr std::string_view ARTICLE_NAME_SCREEN_CUSTOM_LIST_ITEM_RENDERER =
        "article_name_screen_custom_list_item_renderer";
    static constexpr std::string_view STATION_SCREEN_TILEROWS_LIST = "station_screen_tilerows_list";
    static constexpr std::string_view STATION_SCREEN_TILEROWS_LIST_ITEM_RENDERER =
        "station_screen_tilerows_list_item_renderer";
    static constexpr std::string_view CONDITION_SCREEN_TILEROWS_LIST = "condition_screen_tilerows_list";
    static constexpr std::string_view CONDITION_SCREEN_TILEROWS_LIST_ITEM_RENDERER =
        "condition_screen_tilerows_list_item_renderer";
    // The value has `custom_` before `picker_list` although the identifier does not, and the
    // button key below follows the form of the value.
    static constexpr std::string_view CONDITION_SCREEN_PICKER_LIST = "condition_screen_custom_picker_list";
    static constexpr std::string_view CONDITION_SCREEN_PICKER_LIST_BUTTON =
        "condition_screen_custom_picker_list_button";
    static constexpr std::string_view HOUSE_TYPE_REMODEL_CHECK = "house_type_remodel_check";
    static constexpr std::string_view TRIAL_APPLICATION_SCREEN_TITLE = "trial_application_screen_title";
    static constexpr std::string_view TRIAL_APPLICATION_SCREEN_SMALL_LABEL = "trial_application_screen_small_label";
    static constexpr std::string_view TRIAL_APPLICATION_SCREEN_RADIO = "trial_application_screen_radio";
    static constexpr std::string_view TRIAL_APPLICATION_SCREEN_RADIO_SMALL = "trial_application_screen_radio_small";
    static constexpr std::string_view TRIAL_APPLICATION_SCREEN_CHECK = "trial_application_screen_radio_small";
    static constexpr std::string_view TRIAL_APPLICATION_SCREEN_PICKER_LIST = "trial_application_screen_picker_list";
    static constexpr std::string_view TRIAL_APPLICATION_SCREEN_PICKER_LIST_BUTTON =
        "trial_application_screen_picker_list_button";
    // The time picker's pair mirrors the plain picker's pair above, with `_time` placed before
    // `_button` in the second key.
    static constexpr std::string_view TRIAL_APPLICATION_SCREEN_PICKER_LIST_TIME =
        "trial_application_screen_picker_list_time";
    static constexpr std::string_view TRIAL_APPLICATION_SCREEN_PICKER_LIST_TIME_BUTTON =
        "trial_application_screen_picker_list_time_button";
    static constexpr std::string_view MY_PAGE_SCREEN_BUTTON = "my_page_screen_button";
    static constexpr std::string_view MY_PAGE_RADIO = "my_page_radio";
    static constexpr std::string_view EDIT_CONDITION_SCREEN_CUSTOM_LIST = "edit_condition_screen_custom_list";
    static constexpr std::string_view EDITE_CONDITION_SCREEN_CUSTOM_LIST_ITEM_RENDERER =
        "edit_condition_screen_custom_list_item_renderer";
    // Registered in addUnitListLooks. Its setter also turns variable row heights off, which the
    // other three list setters there leave alone.
    static constexpr std::string_view TRIAL_APPLICATION_ARTICLE_LIST = "trial_application_article_list";
    // For these rows there are keys for the two buttons inside, this one and the cancel button,
    // but none for the row itself.
    static constexpr std::string_view TRIAL_APPLICATION_ARTICLE_LIST_ITEM_RENDERER_BUTTON =
        "trial_application_article_list_item_renderer_button";
    static constexpr std::string_view TRIAL_APPLICATION_ARTICLE_LIST_ITEM_RENDERER_CANCEL_BUTTON =
        "trial_application_article_list_item_renderer_cancel_button";
    // Repeats the key of the other list in full after `cancel_of_`, so a substring search for
    // `trial_application_article_list` finds both lists and the row buttons too.
    static constexpr std::string_view CANCEL_OF_TRIAL_APPLICATION_ARTICLE_LIST =
        "cancel_of_trial_application_article_list";
    static constexpr std::string_view CANCEL_LABEL = "cancel_label";
    // The value contains `hisotory`; addUnitListLooks registers it for lists with
    // CheckHistoryArticleListItemRenderer rows.
    static constexpr std::string_view CHECK_HISTORY_SCREEN_CUSTOM_LIST = "check_hisotory_screen_custom_list";
    static constexpr std::string_view MY_TRIAL_APPLICATION_LABEL = "my_trial_application_label";
    /// Has no look: an input that carries it takes the default one.
    static constexpr std::string_view CONFIRM_ERROR_INPUT = "confirm_error_input";
};

}  // namespace mirea
