/*
 * Adds two buttons to an application's row, one for its details and one for cancelling it, and
 * covers the row with a notice while a cancellation is pending. Both buttons share one handler,
 * which hands the unit on and raises an event on the active screen.
 */
#include "utils/CustomTrialApplicationArticleListItemRenderer.h"

#include "screens/ScreenController.h"
#include "screens/ScreenList.h"
#include "sounds/SoundController.h"

namespace mirea {

CustomTrialApplicationArticleListItemRenderer::CustomTrialApplicationArticleListItemRenderer()
    : _buttons(_column.add<LayoutGroup>(
          VerticalLayout{.gap = MARGIN, .align = Align::Stretch, .padding = {.top = LINE_GAP}})),
      _showDetailBtn(_buttons.add<Button>("trial_application_article_list_item_renderer_button", "物件の詳細を見る")),
      _cancelBtn(_buttons.add<Button>("trial_application_article_list_item_renderer_cancel_button",
                                      "仮申込みをキャンセルする")) {
    for (Button* button : {&_showDetailBtn, &_cancelBtn}) {
        button->onTriggered(this, &CustomTrialApplicationArticleListItemRenderer::onTriggeredHandler);
    }
    // A touchable group takes the touches that fall on it, which keeps them from the buttons it
    // covers.
    _cancelGroup.setTouchable(true);
}

void CustomTrialApplicationArticleListItemRenderer::commitData() {
    ApplicationRow::commitData();
    const bool isCanceling = isSet("cansel_flg");
    _cancelImgLoader.setShown(isCanceling);
    _cancelGroup.setShown(isCanceling);
}

void CustomTrialApplicationArticleListItemRenderer::onTriggeredHandler(const Event& event) {
    SoundController::playSE();
    // Has to come before the event, so that the screen finds this row's unit in place.
    handOnUnit();
    // The event's target tells the two buttons apart; whatever is not the cancel button leads to
    // the details.
    ScreenController::raiseOnActiveScreen(event.target == &_cancelBtn
                                              ? ScreenList::SHOW_CANCEL_OF_TRIAL_APPLICATION_CONFIRM
                                              : ScreenList::SHOW_DETAIL_OF_TRIAL_APPLICATION);
}

}  // namespace mirea
