#include "screens/mypage/EditConditionForSearchArticleConfirmSC.h"

#include "screens/forms/FormView.h"
#include "screens/mypage/registeredCondition.h"

namespace mirea {
namespace {

Record confirmedRecord() {
    return (ScreenList::isConditionMode ? ScreenList::forConditionObj : ScreenList::forArticleNameObj)
        .value_or(Record());
}

Record adjForDataSendForServer(const Record& confirmed) {
    Record fields{{"serach_genre", ScreenList::isConditionMode ? GENRE_CONDITIONS : GENRE_ESTATE_NAMES}};
    fields.merge(withRentAmounts(confirmed));
    return fields;
}

}  // namespace

void EditConditionForSearchArticleConfirmSC::initialize() {
    AbstractConfirmSC::initialize();
    if (_isJump) return;

    const Record confirmed = confirmedRecord();
    add<FormView>(ScreenList::isConditionMode ? conditionReview(confirmed) : estateNamesReview(confirmed));
}

void EditConditionForSearchArticleConfirmSC::implementsHeaderElements() {
    AbstractConfirmSC::implementsHeaderElements();
    setReviewTitle("custom_panel_screen_header_title", "検索用条件登録", "登録");
}

AbstractConfirmSC::Request EditConditionForSearchArticleConfirmSC::request() const {
    return {ServerConnectingInfo::SEARCH_CONDITION_REGIST_PATH, adjForDataSendForServer(confirmedRecord())};
}

}  // namespace mirea
