/*
 * Closes a filed application with the chosen unit and a message about the confirmation mail and
 * about where to view or cancel the application.
 */
#include "screens/application/ThanksSC.h"

#include "screens/widgets/ChosenUnitList.h"

namespace mirea {

void ThanksSC::initialize() {
    AbstractThanksSC::initialize();
    // With _isJump set, neither the unit nor the message is added.
    if (_isJump) return;

    add<ChosenUnitList>("custom_article_list");
    addMessage(
        "仮申込み処理が完了しました。\n"
        "入力されたメールアドレスの方への確認のメールを送信しておりますのでご確認ください。\n\n"
        "仮申込みした物件の情報確認・キャンセルはマイページから行えます。");
}

void ThanksSC::implementsHeaderElements() {
    AbstractThanksSC::implementsHeaderElements();
    setTitle("仮申込み完了");
}

void ThanksSC::implementsFooterElements() {
    AbstractThanksSC::implementsFooterElements();
    raiseFooter();
}

}  // namespace mirea
