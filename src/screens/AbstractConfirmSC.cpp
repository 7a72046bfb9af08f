/*
 * Handles the footer buttons of the review screens: the right one sends the request that the
 * subclass builds, and the thanks event follows from the answer's callback.
 */
#include "screens/AbstractConfirmSC.h"

namespace mirea {

void AbstractConfirmSC::implementsFooterElements() {
    AbstractSC::implementsFooterElements();
    useRightButton("custom_footer_send_data_button");
    // It takes the place of the form's confirm button, and must not send the review unread.
    _doubleTapGuard.protect(*_utilBtnFooterRightItems);
}

void AbstractConfirmSC::button_triggerdHandeler(const Event& event) {
    // Set before the base class handles the press, because the form checks and clears this flag
    // when it initialises, to rebuild itself instead of loading again.
    if (event.target == _backBtnInFooterLeftItems) ScreenList::isBackFromConfrim = true;
    if (event.target == _utilBtnFooterRightItems) {
        const auto [endpoint, fields] = request();
        _exchange.send(endpoint, fields, [this](const Answer&) { dispatchEvent(_thanksEvent); });
    }
    AbstractSC::button_triggerdHandeler(event);
}

void AbstractConfirmSC::setReviewTitle(std::string_view titleStyleName, const QString& title, const QString& subject) {
    setTitleWithNote(titleStyleName, title, "trial_application_screen_small_label",
                     subject + "はまだ完了していません。内容を確認して画面下部の「送信する」ボタンを押して下さい。");
}

}  // namespace mirea
