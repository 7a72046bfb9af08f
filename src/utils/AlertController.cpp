/*
 * Builds the app's alerts from a few shared helpers. Each public method picks a title, a text and
 * buttons, and they all end in show, which adds the click sound to the buttons. What a button does
 * is passed along as an Action, made when the alert opens and run when the button is tapped, so it
 * has to carry its own copy of what it needs or refer to things that last that long.
 */
#include "utils/AlertController.h"

#include <QPointer>

#include "Root.h"
#include "RuvApp.h"
#include "kit/controls/Alert.h"
#include "networkutil/PushNotificationController.h"
#include "platform/Device.h"
#include "platform/SealedStore.h"
#include "screens/ScreenController.h"
#include "screens/ScreenList.h"
#include "sounds/SoundController.h"
#include "utils/mapLink.h"

namespace mirea {
namespace {

using Action = std::function<void()>;

void show(const QString& title, const QString& text, std::vector<ButtonGroup::Item> buttons,
          std::string_view styleName = "custom_alert") {
    for (ButtonGroup::Item& button : buttons) {
        // The new closure takes the old action over before it is assigned, so it wraps that action
        // and not itself.
        button.action = [effect = std::move(button.action)] {
            SoundController::playSE();
            // Buttons such as a plain "OK" carry no action, and calling an empty std::function
            // would throw.
            if (effect) effect();
        };
    }
    Alert::show(title, text, std::move(buttons)).addStyleName(styleName);
}

void showError(const QString& title, const QString& text, const Action& effect = {}) {
    show(title, text, {{"OK", effect}});
}

void showTransportFailure(const Action& effect = {}) {
    showError("通信エラー", "しばらくしてから再度お試しください。\n（Error：0003）", effect);
}

// The alerts for unreadable answers differ only in this code and in what follows the tap.
void showUnreadableAnswer(const char* code, const Action& effect = {}) {
    showError("通信エラー", QString("原因不明のエラーが発生しました。\n（Error：%1）").arg(code), effect);
}

/// Leaves the screen that is active now. A notification may replace it under the alert, and the new one then stays.
Action goingBack() {
    // The screen is looked up when the alert opens, not when it is tapped. With no navigator the
    // pointer is null, and it also turns null if the screen is deleted meanwhile; in both cases
    // the tap goes back nowhere.
    const StackScreenNavigator* navigator = ScreenController::navigator();
    return [screen = QPointer(navigator ? navigator->activeScreen() : nullptr)] {
        if (screen) screen->dispatchEvent(ScreenList::POP_SCREEN);
    };
}

Action opening(const QUrl& url) {
    return [url] { Device::current().openUrl(url); };
}

// The stored data is cleared first and a new identity is asked for last, so that the request
// starts from an empty store.
void resetLocalData() {
    SealedStore::current().reset();
    auto& push = PushNotificationController::getInstance();
    push.resetChain();
    push.isLaunchedFromPushBannerOfJumpToDetailPage = false;
    Root::current().callUuidCreate();
}

}  // namespace

bool AlertController::checkSuspendIsNecessaryForErrorTxtFromServerCallback(
    const AbstractNetworkController& controller) {
    // A missing text and an empty one count the same: no alert is shown and the caller may go on.
    const QString text = controller.errorCheckInCallBackTxt().value_or(QString());
    if (!text.isEmpty()) showError("エラー", text);
    return !text.isEmpty();
}

void AlertController::displayNetworkAlert(AbstractNetworkController& controller, const Endpoint& endpoint,
                                          const Record& fields) {
    // The endpoint and the fields are copied, because the caller's own may be gone by the time of
    // the tap. The controller is only referred to, so it has to live until the request is sent
    // again.
    showError("通信エラー", "電波の良い所で再度お試しください。\n（Error：0001）", [=, &controller] {
        // The request goes out 10 ms after the tap, outside the button's own action.
        Clock::current().delayedCall(&controller, 10ms, [=, &controller] { controller.retry(endpoint, fields); });
    });
}

void AlertController::displayIOErrorAlert() {
    showTransportFailure(goingBack());
}

void AlertController::displayIOErrorAlert2() {
    showTransportFailure();
}

void AlertController::displayIregalCallbackAlet() {
    showUnreadableAnswer("0004", goingBack());
}

void AlertController::displayIregalCallbackAlet2() {
    showUnreadableAnswer("0011");
}

void AlertController::displayIregalCallbackAlet3() {
    showUnreadableAnswer("0010");
}

void AlertController::displayRejectTrialApplicationAlert() {
    showError("仮申込みできません", "既に仮申込み中の物件があります。\n（Error：0005）", goingBack());
}

void AlertController::displayNoSearchRefinmentAlert() {
    showError("検索条件がありません", "検索条件を指定してください。\n（Error：0006）");
}

void AlertController::displayNoGeoLocationFunctionAlert() {
    showError("現在位置情報取得エラー", "この端末では現在位置情報を取得できません。\n（Error：0007）", goingBack());
}

void AlertController::displayGeoLocationServiceOffAlert() {
    showError("現在位置情報取得エラー", "位置情報サービスをオンにしてください。\n（Error：0008）", goingBack());
}

// The one button leads to the reset confirmation, and that one's way back leads here again, so the
// user moves between the two until the data is reset.
void AlertController::displayUuidAbnormalAlert() {
    show("データが破損しています", "アプリデータを初期化してやり直してください。\n（Error：0009）",
         {{"データ初期化に関する説明", displayLocalDataResetConfirm}});
}

void AlertController::displayLocalDataResetConfirm() {
    show("！アプリデータ初期化",
         "本アプリに登録されている\n・仮申込用個人情報\n・検索条件登録\n・仮申込情報\nを含む全てのデータを初期化します"
         "。\n"
         "この操作は元に戻すことはできません。\nよろしければ、「データ初期化」ボタンを押してデータを初期化してください"
         "。",
         {{"データ初期化", resetLocalData}, {"戻る", displayUuidAbnormalAlert}},
         "custom_local_data_reset_confirm_alert");
}

void AlertController::displaySelectMapConfirm() {
    // With no unit at hand, an empty record stands in and the alert still opens. Both map links
    // are built here, so a later change of unit does not alter them.
    const QString address = ScreenList::forDetailSCObj.value_or(Record()).text("address");
    const Settings& settings = Settings::current();
    show("地図アプリ選択", "どの地図アプリを使用しますか。",
         {{"マップ", opening(mapLink(settings.platformMapUrl, address))},
          {"グーグルマップ", opening(mapLink(settings.webMapUrl, address))},
          {"キャンセル"}});
}

void AlertController::displayAppVirsion() {
    show("アプリバージョン", RuvApp::versionNumberString, {{"OK"}}, "custom_app_version_alert");
}

void AlertController::displayPushNotificationScreenTransitionAlert() {
    // Without a target, the title is that of a default one.
    show(ScreenList::fromPushNotificationObj.value_or(PushNotificationTarget()).title,
         "現在入力中のデータはまだ保存されていません。\nこのまま物件を見に行くと、現在入力中のデータは破棄されます。",
         {{"物件を見に行く", ScreenController::jumpToPushDetailPageFromTopPagerOnPushNotification}, {"キャンセル"}});
}

void AlertController::displayAppVerNotReachRequirementAlert() {
    const Settings& settings = Settings::current();
    // The store page is chosen now and kept by value, so the button does not need the settings
    // later.
    const auto openStore = [page = settings.isIos() ? settings.iosStoreUrl : settings.androidStoreUrl] {
        Device::current().openUrl(page);
        RuvApp::isUpdateing = true;
    };
    // Raised as soon as the prompt appears, without waiting for a tap; the button raises it once
    // more after opening the store.
    RuvApp::isUpdateing = true;
    // There is no button to decline, only the one that opens the store.
    show("ミレア賃貸検索",
         QString("アプリの新しいバージョンがあります。\n%1で、アップデートを行ってください。")
             .arg(settings.isIos() ? "App Store" : "Google Play"),
         {{"アップデートする", openStore}});
}

}  // namespace mirea
