#include "screens/mypage/EditPersonalInfoForTrialApplicationConfirmSC.h"

#include "screens/forms/reviewTables.h"
#include "screens/mypage/EditPersonalInfoForTrialApplicationSC.h"
#include "screens/mypage/personalInfoFields.h"

namespace mirea {

EditPersonalInfoForTrialApplicationConfirmSC::EditPersonalInfoForTrialApplicationConfirmSC()
    : AbstractConfirmSC(ScreenList::SHOW_EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_THANKS),
      _info(EditPersonalInfoForTrialApplicationSC::keptHalf().value_or(Record())) {}

void EditPersonalInfoForTrialApplicationConfirmSC::initialize() {
    AbstractConfirmSC::initialize();
    if (_isJump) return;

    add<FormView>(ScreenList::isCommonMode ? form::personalInfoReview(_info) : form::agentInfoReview(_info));
}

void EditPersonalInfoForTrialApplicationConfirmSC::implementsHeaderElements() {
    AbstractConfirmSC::implementsHeaderElements();
    setReviewTitle("custom_panel_screen_header_middle_title", EditPersonalInfoForTrialApplicationSC::TITLE, "登録");
}

AbstractConfirmSC::Request EditPersonalInfoForTrialApplicationConfirmSC::request() const {
    return {ScreenList::isCommonMode ? ServerConnectingInfo::PERSONAL_INFO_REGIST_PATH
                                     : ServerConnectingInfo::TRADER_INFO_REGIST_PATH,
            adjForDataSendForServer(_info, ScreenList::isCommonMode)};
}

}  // namespace mirea
