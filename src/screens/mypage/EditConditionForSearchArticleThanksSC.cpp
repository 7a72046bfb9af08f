#include "screens/mypage/EditConditionForSearchArticleThanksSC.h"

namespace mirea {

void EditConditionForSearchArticleThanksSC::initialize() {
    AbstractThanksSC::initialize();
    if (!_isJump) addMessage("情報の登録が完了しました。");
}

void EditConditionForSearchArticleThanksSC::implementsHeaderElements() {
    AbstractThanksSC::implementsHeaderElements();
    setTitle("検索用条件登録");
}

void EditConditionForSearchArticleThanksSC::implementsFooterElements() {
    AbstractThanksSC::implementsFooterElements();
    raiseFooter();
}

}  // namespace mirea
