/*
 * Registers the looks of four article lists and of one kind of row. Each list setter applies the
 * shared setup in setUnitListStyles and then chooses its own row type, so a change to width, gap
 * or clipping made in the shared method reaches all four lists.
 */
#include "kit/controls/LayoutGroupListItemRenderer.h"
#include "kit/controls/List.h"
#include "theme/app/CustomTheme.h"
#include "utils/CheckHistoryArticleListItemRenderer.h"
#include "utils/CustomArticleListItemRenderer.h"
#include "utils/CustomCancelOfTrialApplicationArticleListItemRenderer.h"
#include "utils/CustomTrialApplicationArticleListItemRenderer.h"

namespace mirea {

void CustomTheme::addUnitListLooks() {
    addLook(CUSTOM_ARTICLE_LIST, &CustomTheme::setCustomArticleListStyles);
    addLook(CHECK_HISTORY_SCREEN_CUSTOM_LIST, &CustomTheme::setCheckHistoryScreenListStyles);
    addLook(TRIAL_APPLICATION_ARTICLE_LIST, &CustomTheme::setTrailApplicationArticleListStyles);
    addLook(CANCEL_OF_TRIAL_APPLICATION_ARTICLE_LIST, &CustomTheme::setCancelOfTrailApplicationArticleListStyles);
    // This setter takes a row and not a list, so the name belongs on a
    // LayoutGroupListItemRenderer.
    addLook(CUSTOM_ARTILEC_LIST_ITEM_RENDERER, &CustomTheme::setCustomArticleListItemRendererStyles);
}

void CustomTheme::setUnitListStyles(List& list) {
    list.setClipContent(false);
    list.setPercentWidth(95);
    // Stretch makes the rows fill the list's width, so the percentage above also decides how wide
    // a row is.
    list.setLayout(VerticalLayout{.gap = 10, .align = Align::Stretch});
}

void CustomTheme::setCustomArticleListStyles(List& list) {
    setUnitListStyles(list);
    list.setItemRendererType<CustomArticleListItemRenderer>();
}

void CustomTheme::setCheckHistoryScreenListStyles(List& list) {
    setUnitListStyles(list);
    list.setItemRendererType<CheckHistoryArticleListItemRenderer>();
}

void CustomTheme::setTrailApplicationArticleListStyles(List& list) {
    setUnitListStyles(list);
    // With this off the list treats its rows as equally high, so a row type whose height varies
    // with its content would need the setting removed.
    list.setHasVariableRowHeight(false);
    list.setItemRendererType<CustomTrialApplicationArticleListItemRenderer>();
}

void CustomTheme::setCancelOfTrailApplicationArticleListStyles(List& list) {
    setUnitListStyles(list);
    list.setItemRendererType<CustomCancelOfTrialApplicationArticleListItemRenderer>();
}

void CustomTheme::setCustomArticleListItemRendererStyles(LayoutGroupListItemRenderer& row) {
    // A nine-slice skin keeps its corners undistorted when a row grows.
    row.setBackgroundSkin(nineSlice("background_item_renderer_search_result"));
}

}  // namespace mirea
