/*
 * Registers the looks of the app's buttons and defines them. Most fall into two families: picture
 * buttons, which differ only in the name of their picture, and label buttons, which share one
 * helper and differ in its number, the text format and sometimes the background. The buttons for
 * ways to search add a caption and an icon, so their look carries content as well as style. Where
 * a look goes beyond its helper, it does so after the helper's call, so that its own settings win.
 */
#include "kit/controls/Button.h"
#include "theme/app/CustomTheme.h"

namespace mirea {

// Ties each style name to the method that dresses a button bearing it. A new look needs its line
// here as well as its method, since nothing else in this code connects the two.
void CustomTheme::addAppButtonLooks() {
    addLook(MENU_BUTTON, &CustomTheme::setMenuButtonStyels);
    addLook(HEADER_LOGO_BUTTON, &CustomTheme::setHeaderLogoButtonStyels);
    addLook(CUSTOM_PANEL_SCREEN_FOOTER_BACK_BUTTON, &CustomTheme::setCustomPanelScreenFooterBackBtnStyles);
    addLook(CUSTOM_FOOTER_SEARCH_BUTTON, &CustomTheme::setCustomFooterSearchBtnStyles);
    addLook(CUSTOM_FOOTER_CONFIRM_BUTTON, &CustomTheme::setCustomFooterConfirmBtnStyles);
    addLook(CUSTOM_FOOTER_SEND_DATA_BUTTON, &CustomTheme::setCustomFooterSendDataBtnStyles);
    addLook(ARTICLE_SEARCH_BUTTON, &CustomTheme::setArticleSearchButtonStyles);
    // A picture button, unlike `MY_PAGE_SCREEN_BUTTON` below, which shows a text label.
    addLook(MY_PAGE_BUTTON, &CustomTheme::setMyPageButtonStyles);
    addLook(BROWSING_HISTORY_BUTTON, &CustomTheme::setBrowsingHistoryBtnStyles);
    addLook(REFINE_BUTTON, &CustomTheme::setRefineBtnStyles);
    addLook(CUSTOM_ICON_EXP_BUTTON, &CustomTheme::setCustomIconExpButtonStyles);
    addLook(TRIAL_APPICAITON_BUTTON, &CustomTheme::setTrialApplicationButtonStyles);
    addLook(DETAIl_SCREEN_CONFIRM_MAP_BUTTON, &CustomTheme::setDetailScreenConfirmMapButtonStyles);
    addLook(NOTIFICATION_BANNER_BUTTON, &CustomTheme::setNotificaitonBannerButtonStyles);
    addLook(CUSTOM_ONLY_LABEL_BUTTON, &CustomTheme::setCustomOnlyLabelButtonStyles);
    addLook(CUSTOM_ONLY_LABEL_BUTTON_BLACK, &CustomTheme::setCustomOnlyLabelButtonBlackStyles);
    addLook(CUSTOM_ONLY_LABEL_BIG_BUTTON, &CustomTheme::setCustomOnlyLabelBigButtonStyles);
    addLook(CUSTOM_ONLY_LABEL_FOR_FOOTER_BUTTON, &CustomTheme::setCustomOnlyLabelButtonForFooterStyles);
    addLook(MY_PAGE_SCREEN_BUTTON, &CustomTheme::setMyPageScreenButtonStyles);
    addLook(TRIAL_APPLICATION_ARTICLE_LIST_ITEM_RENDERER_BUTTON,
            &CustomTheme::setTrailApplicationArticleListItemRendererButtonStyles);
    addLook(TRIAL_APPLICATION_ARTICLE_LIST_ITEM_RENDERER_CANCEL_BUTTON,
            &CustomTheme::setTrailApplicationArticleListItemRendererCancelButtonStyles);
    addLook(SEARCH_FROM_REGISTERED_CONDITON_BUTTON, &CustomTheme::setSearchFromRegisteredConditionBtnsStyles);
    addLook(SEARCH_FROM_AREA_BUTTON, &CustomTheme::setSearchFromAreaBtnStyles);
    addLook(SEARCH_FROM_STATION_BUTTON, &CustomTheme::setSearchFromStationBtnStyles);
    addLook(SEARCH_FROM_HERE_BUTTON, &CustomTheme::setSearchFromHereBtnStyles);
    addLook(SEARCH_FROM_CONDITION_BUTTON, &CustomTheme::setSearchFromConditionBtnStyles);
    addLook(SEARCH_FROM_ARTICLE_NAME_BUTTON, &CustomTheme::setSearchFromArticleNameBtnStyles);
    addLook(SEARCH_FROM_HOUSING_TYPE_BUTTON, &CustomTheme::setSearhFromHousingTypeBtnStyles);
}

// The picture itself becomes the skin here and in the logo's look, without the helper that the
// other picture buttons go through.
void CustomTheme::setMenuButtonStyels(Button& button) {
    button.setSkins({picture("btn_menu")});
}

void CustomTheme::setHeaderLogoButtonStyels(Button& button) {
    button.setSkins({picture("img_logo")});
}

void CustomTheme::setCustomPanelScreenFooterBackBtnStyles(Button& button) {
    setPictureButtonStyles(button, "btn_back");
}

void CustomTheme::setCustomFooterSearchBtnStyles(Button& button) {
    setPictureButtonStyles(button, "btn_search");
}

void CustomTheme::setCustomFooterConfirmBtnStyles(Button& button) {
    setPictureButtonStyles(button, "btn_confirm_trial_application");
}

void CustomTheme::setCustomFooterSendDataBtnStyles(Button& button) {
    setPictureButtonStyles(button, "btn_send_data");
}

void CustomTheme::setArticleSearchButtonStyles(Button& button) {
    setPictureButtonStyles(button, "btn_search_article");
}

void CustomTheme::setMyPageButtonStyles(Button& button) {
    setPictureButtonStyles(button, "btn_mypage");
}

void CustomTheme::setBrowsingHistoryBtnStyles(Button& button) {
    setPictureButtonStyles(button, "btn_history");
}

void CustomTheme::setRefineBtnStyles(Button& button) {
    setPictureButtonStyles(button, "btn_header_refine_btn");
}

void CustomTheme::setCustomIconExpButtonStyles(Button& button) {
    setPictureButtonStyles(button, "btn_icon_exp");
}

void CustomTheme::setTrialApplicationButtonStyles(Button& button) {
    setPictureButtonStyles(button, "btn_trial_application");
}

void CustomTheme::setDetailScreenConfirmMapButtonStyles(Button& button) {
    setPictureButtonStyles(button, "icon_confirm_map_btn");
}

void CustomTheme::setNotificaitonBannerButtonStyles(Button& button) {
    // This look builds its own skin instead of using the label helper, so padding, text format and
    // wrapping all have to be set here too.
    button.setSkins({Skin::solid(rgb(0x3E280C, 0.9), {10, 10})});
    button.setPadding(10);
    button.setLabelFormat(bold(22, WHITE).withLeading(7));
    // A notice may be longer than the button is wide; wrapping lets it run over several lines,
    // which the leading of 7 keeps apart.
    button.setWordWrap(true);
}

// The plain label look. The black, big and footer variants below call the same helper with other
// values, and do not build on this method, so a change here does not reach them.
void CustomTheme::setCustomOnlyLabelButtonStyles(Button& button) {
    setLabelButtonStyles(button, 20, bold(25, _baseLabelColor));
}

void CustomTheme::setCustomOnlyLabelButtonBlackStyles(Button& button) {
    // No colour is passed, so the text takes the default of `bold` instead of `_baseLabelColor`.
    setLabelButtonStyles(button, 20, bold(25));
}

void CustomTheme::setCustomOnlyLabelBigButtonStyles(Button& button) {
    setLabelButtonStyles(button, 50, bold(40, _baseLabelColor));
}

void CustomTheme::setCustomOnlyLabelButtonForFooterStyles(Button& button) {
    // White text goes with the background named in the last argument; the looks that leave that
    // argument out get the helper's default background. Change the two together, or the label may
    // become hard to read.
    setLabelButtonStyles(button, 20, bold(30, WHITE), "btn_footer_scale9_background");
    // Set after the helper, so the glow is the filter that stays.
    button.setFilter(Filter::glow(rgb(0xBFE7B2), 5));
}

void CustomTheme::setMyPageScreenButtonStyles(Button& button) {
    setLabelButtonStyles(button, 30, bold(40, _baseLabelColor));
}

void CustomTheme::setTrailApplicationArticleListItemRendererButtonStyles(Button& button) {
    setLabelButtonStyles(button, 20, bold(22));
}

void CustomTheme::setTrailApplicationArticleListItemRendererCancelButtonStyles(Button& button) {
    // Shares its size of 22 with the ordinary row button above, so that the two differ only in
    // text colour and background.
    setLabelButtonStyles(button, 20, bold(22, WHITE), "btn_scale9_cancel_background");
}

void CustomTheme::setSearchFromRegisteredConditionBtnsStyles(Button& button) {
    setLabelButtonStyles(button, 10, bold(30, _baseLabelColor));
    // The height is fixed while the width follows the parent: in a parent 600 wide the button is
    // 480 by 150.
    button.setFixedHeight(150);
    button.setPercentWidth(80);
    // The caption means "search from registered conditions". It belongs to the look, so this is
    // the place to change it.
    button.setLabel("登録済み条件から検索");
    button.setIcons({picture("icon_registered_condition_btn")});
    button.setGap(10);
}

// The common part of the six buttons below: an icon over its caption, 10 apart. It sets no width
// or height, so their size is left to the content and the layout around them. A new way to search
// needs a caption, an icon name, a method like those below and a line in `addAppButtonLooks`.
void CustomTheme::setSearchWayButtonStyles(Button& button, const QString& caption, std::string_view icon) {
    setLabelButtonStyles(button, 10, bold(25, _baseLabelColor));
    button.setLabel(caption);
    button.setIcons({picture(icon)});
    // The button for registered conditions does not set this, and so keeps the default place of
    // the icon beside its larger caption.
    button.setIconPosition(Button::IconPosition::Top);
    button.setGap(10);
}

void CustomTheme::setSearchFromAreaBtnStyles(Button& button) {
    setSearchWayButtonStyles(button, "地域・エリア", "icon_search_from_area_btn");
}

void CustomTheme::setSearchFromStationBtnStyles(Button& button) {
    setSearchWayButtonStyles(button, "駅・沿線", "icon_search_from_station_btn");
}

void CustomTheme::setSearchFromHereBtnStyles(Button& button) {
    setSearchWayButtonStyles(button, "現在地から", "icon_search_from_here_btn");
}

void CustomTheme::setSearchFromConditionBtnStyles(Button& button) {
    setSearchWayButtonStyles(button, "条件指定", "icon_search_from_condition_btn");
}

void CustomTheme::setSearchFromArticleNameBtnStyles(Button& button) {
    setSearchWayButtonStyles(button, "物件名", "icon_search_from_article_name_btn");
}

void CustomTheme::setSearhFromHousingTypeBtnStyles(Button& button) {
    setSearchWayButtonStyles(button, "住宅タイプ", "icon_search_hosing_type_btn");
}

}  // namespace mirea
