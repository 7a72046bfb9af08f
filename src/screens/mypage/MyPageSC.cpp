/*
 * Builds the menu from a fixed table: each entry becomes a button that carries a screen event,
 * with its note underneath.
 */
#include "screens/mypage/MyPageSC.h"

namespace mirea {
namespace {

struct Entry {
    const char* caption;
    const char* note;
    std::string_view event;
};

// The order here is the order on the page, since `initialize` adds one block per entry from first
// to last.
constexpr Entry ENTRIES[] = {
    {"仮申込み中物件情報", "仮申込み物件の確認・キャンセルはこちらから。", ScreenList::SHOW_LIST_OF_TRIAL_APPLICATION},
    {"仮申込み用条件登録",
     "仮申込み用の個人情報を登録します。ここで登録しておくと実際の仮申込み時に入力する内容が少なくなるので便利です。",
     ScreenList::SHOW_EDIT_PERSONAL_INFO_TRIAL_APPLICATION},
    {"物件検索用条件登録", "登録した条件でワンボタンで物件検索ができるようになります。",
     ScreenList::SHOW_EDIT_CONDITION_SEARCH_ARTICLE},
};

}  // namespace

void MyPageSC::initialize() {
    AbstractSC::initialize();
    // This comes before the jump test, so the shared objects are also reset when a jump only
    // passes through.
    ScreenList::resetAllObj();
    if (_isJump) return;

    setVerticalScrollPolicy(ScrollPolicy::Off);
    for (const auto& [caption, note, event] : ENTRIES) {
        LayoutGroup& block = addColumn(20);
        addNavigationButton(block, "my_page_screen_button", event, caption);
        block.add<Label>("common_small_label", note);
    }
}

void MyPageSC::implementsHeaderElements() {
    AbstractSC::implementsHeaderElements();
    setTitleWithIcon("icon_mypage", "マイページ");
}

void MyPageSC::implementsFooterElements() {
    AbstractSC::implementsFooterElements();
    removeRightButton();
}

}  // namespace mirea
