/*
 * Loads what the application form needs, builds the form, and checks and stores the answers for
 * the confirmation screen. The requests form a chain: personal information, then viewing dates,
 * then, for a general user, the existing applications. Each starts in the handler of the one
 * before, since the exchange refuses a second request while one is running. The results go into
 * ScreenList, from which buildForm() and confirm() take the mode, the dates and the kept record.
 */
#include "screens/application/TrialApplicationSC.h"

#include "networkutil/GetPersonalInfoAdaptingUtil.h"
#include "screens/application/applicationRecord.h"
#include "screens/forms/formChecks.h"
#include "screens/forms/formTables.h"
#include "screens/widgets/ChosenUnitList.h"
#include "utils/AlertController.h"

namespace mirea {
namespace {

Record keptRecord() {
    return ScreenList::forTrialApplicationObj.value_or(Record());
}

/// Whether a general user with these applications may file another: none of them may be standing.
bool checkUserTrialApplicaiton(const Records& applications) {
    // Any value but "1" counts as a standing application. An empty list passes, so a user without
    // applications may file one.
    return std::ranges::all_of(applications, [](const Record& each) { return each.text("cansel_flg") == "1"; });
}

}  // namespace

void TrialApplicationSC::implementsHeaderElements() {
    AbstractFormSC::implementsHeaderElements();
    _oneUnitNote =
        &setTitleWithNote("trial_application_screen_title", "仮申込み", "trial_application_screen_small_label",
                          "一度に仮申込みできる物件は1件のみです。この物件を仮申込みすると他の物件の仮申込みができなく"
                          "なりますので、ご注意下さい。");
    // Hidden until it is known whether this is a general user or an agent.
    _oneUnitNote->setShown(false);
}

void TrialApplicationSC::load() {
    _exchange.send(ServerConnectingInfo::PERSONAL_INFO_GET_PATH, {},
                   std::bind_front(&TrialApplicationSC::onJsonParseComplete, this));
}

void TrialApplicationSC::onJsonParseComplete(const Answer& personalInfo) {
    const Record info =
        GetPersonalInfoAdaptingUtil::adjObjectData(personalInfo.json(), ScreenList::TRIAL_APPLICATION_SCREEN);
    // This record prefills the form. confirm() later replaces it with the answers, so a form built
    // again starts with what the user entered.
    ScreenList::forTrialApplicationObj = info;
    ScreenList::isCommonMode = !GetPersonalInfoAdaptingUtil::isAgent(info);
    _oneUnitNote->setShown(ScreenList::isCommonMode);
    _exchange.send(ServerConnectingInfo::GET_NAIRAN_DATE_PATH, {{"get_id", _unit.text("jyuto_id")}},
                   std::bind_front(&TrialApplicationSC::onNairanDateJsonParseComplete, this));
}

void TrialApplicationSC::onNairanDateJsonParseComplete(const Answer& viewingDates) {
    const Value dates = viewingDates.json();
    // emplace() starts a new list, so dates loaded earlier are dropped and not added to.
    std::ranges::transform(dates.list(), std::back_inserter(ScreenList::forNairanDateAry.emplace()), &Value::text);
    if (ScreenList::isCommonMode) {
        _exchange.send(ServerConnectingInfo::CHECK_USER_TRIAL_APPLICATION_PATH, {},
                       std::bind_front(&TrialApplicationSC::onCheckMyTrailApplicationJsonParseComplete, this));
    } else {
        // The limit of one standing application is for general users, so an agent needs no further
        // request.
        allDataLoaded();
    }
}

void TrialApplicationSC::onCheckMyTrailApplicationJsonParseComplete(const Answer& applications) {
    if (checkUserTrialApplicaiton(applications.dataArray)) {
        allDataLoaded();
    } else {
        // allDataLoaded() is not reached on this path.
        AlertController::displayRejectTrialApplicationAlert();
    }
}

void TrialApplicationSC::buildForm() {
    // Needed when the form is built without the load chain, because the header leaves the note
    // hidden.
    _oneUnitNote->setShown(ScreenList::isCommonMode);
    const QStringList dates = ScreenList::forNairanDateAry.value_or(QStringList());
    const form::Table table = ScreenList::isCommonMode ? form::generalApplicationForm(_unit, dates)
                                                       : form::agentApplicationForm(_unit, dates, keptRecord());
    add<ChosenUnitList>("custom_article_list");
    _form = &add<FormView>(table, keptRecord());
}

void TrialApplicationSC::confirm() {
    const bool isCommonMode = ScreenList::isCommonMode;
    const Record answers = _form->answers();
    const QStringList messages =
        isCommonMode ? form::checkCommonInputData(answers, _unit) : form::checkTraderInputData(answers, _unit);
    // Any message keeps the user on the form, and the stored record stays as it was.
    if (!messages.isEmpty()) {
        _form->showMessages(messages);
        return;
    }
    // The right side is worked out before the assignment, so an agent's own data is still read
    // from the old record and carried into the new one.
    ScreenList::forTrialApplicationObj =
        isCommonMode ? setCommonModeConfirmData(answers) : setTraderModeConfirmData(answers, keptRecord());
    dispatchEvent(ScreenList::SHOW_TRIAL_APPLICATION_CONFIRM);
}

}  // namespace mirea
