/*
 * Completes the done screen that follows registration: each override runs its base step first,
 * then adds the closing message, the title shared with the form, or a raised footer. A jump
 * passing through adds no message.
 */
#include "screens/mypage/EditPersonalInfoThanksSC.h"

#include "screens/mypage/EditPersonalInfoForTrialApplicationSC.h"

namespace mirea {

void EditPersonalInfoThanksSC::initialize() {
    AbstractThanksSC::initialize();
    if (!_isJump) addMessage("情報の登録が完了しました。");
}

void EditPersonalInfoThanksSC::implementsHeaderElements() {
    AbstractThanksSC::implementsHeaderElements();
    setTitle(EditPersonalInfoForTrialApplicationSC::TITLE, "custom_panel_screen_header_middle_title");
}

void EditPersonalInfoThanksSC::implementsFooterElements() {
    AbstractThanksSC::implementsFooterElements();
    raiseFooter();
}

}  // namespace mirea
