#include "screens/mypage/EditPersonalInfoForTrialApplicationSC.h"

#include "networkutil/GetPersonalInfoAdaptingUtil.h"
#include "screens/forms/formChecks.h"
#include "screens/forms/formTables.h"
#include "screens/widgets/ModeSwitch.h"

namespace mirea {

std::optional<Record>& EditPersonalInfoForTrialApplicationSC::keptHalf() {
    return ScreenList::isCommonMode ? ScreenList::forPersonalInfoObj : ScreenList::forTraderInfoObj;
}

void EditPersonalInfoForTrialApplicationSC::implementsHeaderElements() {
    AbstractFormSC::implementsHeaderElements();
    setTitle(TITLE, "custom_panel_screen_header_middle_title");
}

void EditPersonalInfoForTrialApplicationSC::load() {
    _exchange.send(ServerConnectingInfo::PERSONAL_INFO_GET_PATH, {},
                   std::bind_front(&EditPersonalInfoForTrialApplicationSC::onJsonParseComplete, this));
}

void EditPersonalInfoForTrialApplicationSC::onJsonParseComplete(const Answer& answer) {
    const Record info = GetPersonalInfoAdaptingUtil::adjObjectData(
        answer.json(), ScreenList::EDIT_PERSONAL_INFO_TRIAL_APPLICATION_SCREEN);
    ScreenList::forPersonalInfoObj = info;
    ScreenList::forTraderInfoObj = info;
    ScreenList::isCommonMode = !GetPersonalInfoAdaptingUtil::isAgent(info);
    allDataLoaded();
}

void EditPersonalInfoForTrialApplicationSC::buildForm() {
    addColumn().add<Label>("common_label",
                           "物件の仮申込み時に登録する情報を事前にご登録頂けます。登録された情報は仮申込み時にあらかじ"
                           "め入力欄にセットされます。");
    add<ModeSwitch>(ScreenList::isCommonMode,
                    ModeSwitch::Mode{"一般利用者向け", [this](LayoutGroup& block) { setCommonMode(block); }},
                    ModeSwitch::Mode{"斡旋業者向け", [this](LayoutGroup& block) { setTraderMode(block); }});
}

void EditPersonalInfoForTrialApplicationSC::setCommonMode(LayoutGroup& block) {
    _generalForm = &block.add<FormView>(form::personalInfoForm(), keptHalf().value_or(Record()));
}

void EditPersonalInfoForTrialApplicationSC::setTraderMode(LayoutGroup& block) {
    _agentForm = &block.add<FormView>(form::agentInfoForm(), keptHalf().value_or(Record()));
}

void EditPersonalInfoForTrialApplicationSC::confirm() {
    FormView& shown = *(ScreenList::isCommonMode ? _generalForm : _agentForm);
    const Record answers = shown.answers();
    const QStringList messages =
        ScreenList::isCommonMode ? form::checkCommonModeInputData(answers) : form::checkTraderModeInputData(answers);
    if (!messages.isEmpty()) {
        shown.showMessages(messages);
        return;
    }
    keptHalf() = answers;
    dispatchEvent(ScreenList::SHOW_EDIT_PERSONAL_INFO_FOR_TRIAL_APPLICATION_CONFIRM);
}

}  // namespace mirea
