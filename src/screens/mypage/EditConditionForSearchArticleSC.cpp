#include "screens/mypage/EditConditionForSearchArticleSC.h"

#include "screens/mypage/registeredCondition.h"
#include "screens/widgets/ModeSwitch.h"

namespace mirea {

void EditConditionForSearchArticleSC::implementsHeaderElements() {
    AbstractFormSC::implementsHeaderElements();
    setTitle("検索用条件登録", "custom_panel_screen_header_middle_title");
}

void EditConditionForSearchArticleSC::load() {
    _exchange.send(ServerConnectingInfo::SEARCH_CONDITION_GET_FROM_SERVER_PATH, {},
                   std::bind_front(&EditConditionForSearchArticleSC::onJsonParseComplete, this));
}

void EditConditionForSearchArticleSC::onJsonParseComplete(const Answer& answer) {
    const Record registered = answer.json().record();
    const int genre = registered.text("serach_genre").toInt();
    ScreenList::isConditionMode = genre != GENRE_ESTATE_NAMES;
    ScreenList::forConditionObj = genre == GENRE_CONDITIONS ? withRentRows(registered) : Record();
    ScreenList::forArticleNameObj = genre == GENRE_ESTATE_NAMES ? registered : Record();
    allDataLoaded();
}

void EditConditionForSearchArticleSC::buildForm() {
    addColumn().add<Label>("common_label",
                           "検索用の条件登録は「条件登録」または「物件名登録」のどちらかで登録が可能です。");
    add<ModeSwitch>(ScreenList::isConditionMode,
                    ModeSwitch::Mode{"条件で登録", [this](LayoutGroup& block) { setConditionMode(block); }},
                    ModeSwitch::Mode{"物件名で登録", [this](LayoutGroup& block) { setArticleNameMode(block); }});
}

void EditConditionForSearchArticleSC::setConditionMode(LayoutGroup& block) {
    _conditionControls = &block.add<ConditionControls>();
    _conditionControls->onChange(this, &EditConditionForSearchArticleSC::setConditionSearchData);
    _conditionControls->setFields(withRentAmounts(ScreenList::forConditionObj.value_or(Record())));
}

void EditConditionForSearchArticleSC::setArticleNameMode(LayoutGroup& block) {
    _articleNameLists = &block.add<CodeLists>(estatesBySphere(), "edit_condition_screen_custom_list");
    _articleNameLists->onChange(this, &EditConditionForSearchArticleSC::setArticleNameSearchData);
    _articleNameLists->setCodes(ScreenList::forArticleNameObj.value_or(Record()).text("danchi_id"));
}

void EditConditionForSearchArticleSC::confirm() {
    if (ScreenList::isConditionMode) setConditionSearchData();
    dispatchEvent(ScreenList::SHOW_EDIT_CONDITION_SEARCH_ARTICLE_CONFIRM);
}

void EditConditionForSearchArticleSC::setConditionSearchData() {
    ScreenList::forConditionObj = withRentRows(_conditionControls->fields());
}

void EditConditionForSearchArticleSC::setArticleNameSearchData() {
    _articleNameLists->writeCodes(ScreenList::forArticleNameObj.emplace(), "danchi_id");
}

}  // namespace mirea
