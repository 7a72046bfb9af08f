/*
 * Asks for a last confirmation and posts the cancellation of the unit held in
 * ScreenList::forDetailSCObj. A press of the cancel button goes through button_triggerdHandeler()
 * to sendCancellation(), and a good answer leads on to the thanks screen by an event. Without a
 * good answer no event is sent.
 */
#include "screens/application/CancelOfTrialApplicationConfirmSC.h"

#include "screens/widgets/ChosenUnitList.h"

namespace mirea {

void CancelOfTrialApplicationConfirmSC::initialize() {
    AbstractSC::initialize();
    if (_isJump) return;

    addColumn().add<Label>(
        "common_label",
        "以下の物件の仮申込みをキャンセルします。\nよろしければ「キャンセルする」をクリックしてください。");
    add<ChosenUnitList>("cancel_of_trial_application_article_list");
    _cancelBtn = &addButton(addColumn(), "trial_application_article_list_item_renderer_cancel_button",
                            " 仮申込みをキャンセルする ");
    // The list may have been scrolled so that its cancel button lay just here.
    _doubleTapGuard.protect(*_cancelBtn);
}

void CancelOfTrialApplicationConfirmSC::implementsHeaderElements() {
    AbstractSC::implementsHeaderElements();
    setTitle("仮申込み物件キャンセル");
}

void CancelOfTrialApplicationConfirmSC::implementsFooterElements() {
    AbstractSC::implementsFooterElements();
    removeRightButton();
}

void CancelOfTrialApplicationConfirmSC::button_triggerdHandeler(const Event& event) {
    if (event.target == _cancelBtn) sendCancellation();
    // The base gets each press too, the cancel button's included.
    AbstractSC::button_triggerdHandeler(event);
}

void CancelOfTrialApplicationConfirmSC::sendCancellation() {
    const QString unitId = ScreenList::forDetailSCObj.value_or(Record()).text("jyuto_id");
    // The same id goes out under both keys. The handler can hold on to this screen because the
    // exchange drops it when the screen is disposed.
    _exchange.send(ServerConnectingInfo::CANCEL_USER_TRIAL_APPLICATION_PATH, {{"jyuto_id", unitId}, {"get_id", unitId}},
                   [this](const Answer&) { dispatchEvent(ScreenList::SHOW_CANCEL_OF_TRIAL_APPLICATION_THANKS); });
}

}  // namespace mirea
