/*
 * Shows the stored application for review and supplies the request that files it.
 * ScreenList::isCommonMode picks the review table and also the way the fields are made, so what is
 * shown and what is sent follow the same mode.
 */
#include "screens/application/TrialApplicationConfirmSC.h"

#include "screens/application/applicationRecord.h"
#include "screens/forms/FormView.h"
#include "screens/forms/reviewTables.h"
#include "screens/widgets/ChosenUnitList.h"

namespace mirea {

void TrialApplicationConfirmSC::initialize() {
    AbstractConfirmSC::initialize();
    if (_isJump) return;

    add<ChosenUnitList>("custom_article_list");
    add<FormView>(ScreenList::isCommonMode ? form::generalApplicationReview(_application, _unit)
                                           : form::agentApplicationReview(_application, _unit));
}

void TrialApplicationConfirmSC::implementsHeaderElements() {
    AbstractConfirmSC::implementsHeaderElements();
    setReviewTitle("trial_application_screen_title", "仮申込み", "申込み");
}

// Uses the same copies of the application and the unit that the review was built from.
AbstractConfirmSC::Request TrialApplicationConfirmSC::request() const {
    return {ServerConnectingInfo::TRIAL_APPLICAITON_PATH,
            adjForTrialApplicationDataSendForServer(_application, _unit, ScreenList::isCommonMode)};
}

}  // namespace mirea
