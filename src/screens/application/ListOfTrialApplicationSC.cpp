/*
 * Requests the user's applications while the screen is being set up and adds the list when the
 * answer arrives, so there are no rows until then. The right footer button opens the icon legend.
 */
#include "screens/application/ListOfTrialApplicationSC.h"

#include "kit/controls/List.h"
#include "screens/widgets/IconLegend.h"
#include "utils/sortUnits.h"

namespace mirea {

void ListOfTrialApplicationSC::initialize() {
    AbstractSC::initialize();
    if (_isJump) return;

    // The screen itself does not scroll vertically, as the list gets a fixed height of its own.
    setVerticalScrollPolicy(ScrollPolicy::Off);
    removeTopPadding();
    // No fields are given here, so the request carries just the uuid that send() adds.
    _exchange.send(ServerConnectingInfo::CHECK_USER_TRIAL_APPLICATION_PATH, {},
                   std::bind_front(&ListOfTrialApplicationSC::onJsonParseComplete, this));
}

void ListOfTrialApplicationSC::implementsHeaderElements() {
    AbstractSC::implementsHeaderElements();
    setTitleWithNote("custom_panel_screen_header_title", "仮申込み物件情報", "common_small_label",
                     "現在仮申込みしている物件は以下のとおりです。");
}

void ListOfTrialApplicationSC::implementsFooterElements() {
    AbstractSC::implementsFooterElements();
    useRightButton("custom_icon_exp_botton");
}

void ListOfTrialApplicationSC::button_triggerdHandeler(const Event& event) {
    if (event.target == _utilBtnFooterRightItems) IconLegend::show(*this);
    AbstractSC::button_triggerdHandeler(event);
}

void ListOfTrialApplicationSC::onJsonParseComplete(const Answer& answer) {
    // An answer that is not a list has an empty dataArray and gives a list without rows.
    add<List>("trial_application_article_list", sortUnits(answer.dataArray, BY_RISING_RENT)).setFixedHeight(715);
}

}  // namespace mirea
