/*
 * Fills the last screen of a cancellation with the chosen unit and a message that the unit may
 * stay listed until the administrator has finished.
 */
#include "screens/application/CancelOfTrailApplicationThanksSC.h"

#include "screens/widgets/ChosenUnitList.h"

namespace mirea {

void CancelOfTrailApplicationThanksSC::initialize() {
    AbstractThanksSC::initialize();
    // With _isJump set, the screen gets no content of its own.
    if (_isJump) return;

    add<ChosenUnitList>("cancel_of_trial_application_article_list");
    addMessage(
        "仮申込みのキャンセル依頼を管理者に送信しました。管理者による最終キャンセル処理が行われるまで仮申込み一覧に物件"
        "が表示されることがありますので、ご了承下さい。");
}

void CancelOfTrailApplicationThanksSC::implementsHeaderElements() {
    AbstractThanksSC::implementsHeaderElements();
    setTitle("仮申込み物件キャンセル");
}

}  // namespace mirea
