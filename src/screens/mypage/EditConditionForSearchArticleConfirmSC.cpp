#include "screens/mypage/EditConditionForSearchArticleConfirmSC.h"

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

    LayoutGroup& column = addColumn(20);
    column.add<Label>("separate_from_list_header", ScreenList::isConditionMode ? "条件で登録する" : "物件名で登録する")
        .setPercentWidth(100);
    const auto describe = ScreenList::isConditionMode ? describeConditions : describeEstateNames;
    for (const auto& [caption, value] : describe(confirmedRecord())) {
        auto& block = column.add<LayoutGroup>(VerticalLayout{.gap = 10, .align = Align::Stretch});
        block.add<Label>("common_label", caption);
        block.add<Label>("common_big_label", value);
    }
}

void EditConditionForSearchArticleConfirmSC::implementsHeaderElements() {
    AbstractConfirmSC::implementsHeaderElements();
    setReviewTitle("custom_panel_screen_header_title", "検索用条件登録", "登録");
}

AbstractConfirmSC::Request EditConditionForSearchArticleConfirmSC::request() const {
    return {ServerConnectingInfo::SEARCH_CONDITION_REGIST_PATH, adjForDataSendForServer(confirmedRecord())};
}

}  // namespace mirea
