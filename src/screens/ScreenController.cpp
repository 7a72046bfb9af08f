/*
 * Builds the shell under the root and moves between screens from outside them. The header band and
 * the drawer menu call the same static jump and show functions that other code uses. A jump closes
 * the web view, records its destination in ScreenList, returns to the root screen and pushes its
 * path. The navigator and the web view are shared static pointers: init must set the first before
 * any jump, while the second comes and goes on demand.
 */
#include "screens/ScreenController.h"

#include "Root.h"
#include "kit/controls/Drawers.h"
#include "kit/controls/List.h"
#include "kit/controls/WebView.h"
#include "kit/display/Stage.h"
#include "networkutil/ServerConnectingInfo.h"
#include "platform/Device.h"
#include "platform/isWebAddress.h"
#include "screens/ScreenList.h"
#include "sounds/SoundController.h"
#include "utils/AlertController.h"

namespace mirea {
namespace {

// Serves both as the band's height and as the top anchor of the drawers, so the screens begin
// where the band ends.
constexpr qreal BAND_HEIGHT = 120;
constexpr qreal MENU_WIDTH = 380;

struct MenuItem {
    const char* label;
    void (*action)();
};

// The order here is the order of the menu, and a row's index picks its action: index 2 runs
// jumpToEditPersonalPage.
constexpr MenuItem MENU[] = {
    {"TOPページへ戻る", ScreenController::jumpToTopPage},
    {"物件検索へ戻る", ScreenController::jumpToSearchBranchPage},
    {"個人情報を編集する", ScreenController::jumpToEditPersonalPage},
    {"登録条件を編集する", ScreenController::jumpToEditConditionPage},
    {"このアプリの使い方", ScreenController::showHowToUseApp},
    {"利用規約", ScreenController::showFAQ},
    {"お問い合わせ", ScreenController::showInquiry},
    {"プライバシーポリシー", ScreenController::showPrivacyPolicy},
    {"クレジット", ScreenController::showCredit},
    {"Webサイトを見る", ScreenController::showWebsite},
    {"アプリバージョン", ScreenController::showAppVirsion},
};

Records menuRows() {
    Records rows;
    for (const MenuItem& item : MENU) {
        rows.push_back({{"label", item.label}});
    }
    return rows;
}

}  // namespace

void ScreenController::init() {
    addHeaderBand(Root::current());
    addDrawers(Root::current());
    // Needs the navigator that addDrawers has just stored, and must precede the next line, which
    // names a screen by its registered id.
    ScreenList::init();
    _navigator->setRootScreenID(ScreenList::TOP_SCREEN);
    isInitialized = true;
}

bool ScreenController::isActiveAmong(std::span<const std::string_view> screenIds) {
    return _navigator && std::ranges::find(screenIds, _navigator->activeScreenID()) != screenIds.end();
}

void ScreenController::raiseOnActiveScreen(std::string_view event) {
    if (_navigator && _navigator->activeScreen()) _navigator->activeScreen()->dispatchEvent(event);
}

void ScreenController::jumpToTopPage() {
    SoundController::playSE();
    // An empty path makes the top screen itself the destination.
    jump({});
}

void ScreenController::jumpToSearchBranchPage() {
    SoundController::playSE();
    jump({ScreenList::SEARCH_ARTICLE_ENTRANCE_SCREEN});
}

void ScreenController::jumpToEditPersonalPage() {
    SoundController::playSE();
    // My page is pushed underneath, so going back from the form leads there.
    jump({ScreenList::MY_PAGE_SCREEN, ScreenList::EDIT_PERSONAL_INFO_TRIAL_APPLICATION_SCREEN});
}

void ScreenController::jumpToEditConditionPage() {
    SoundController::playSE();
    jump({ScreenList::MY_PAGE_SCREEN, ScreenList::EDIT_CONDITION_SEARCH_ARTICLE_SCREEN});
}

void ScreenController::jumpToMyPage() {
    // Makes no click of its own; the done screens' button gets one from the base handler.
    jump({ScreenList::MY_PAGE_SCREEN});
}

void ScreenController::jumpToPushDetailPageFromTopPagerOnPushNotification() {
    jump({ScreenList::DETAIL_OF_PUSH_NORTIFICATION_SCREEN});
}

void ScreenController::jumpToPushDetailPageFromTopPagerOnPushNotificationOnLaunch() {
    // Set before the push, so that the detail screen recognises itself as the destination. Nothing
    // is popped, as the top page stays beneath.
    ScreenList::jumpTargetScreenConstructor = ScreenList::screenClass(ScreenList::DETAIL_OF_PUSH_NORTIFICATION_SCREEN);
    _navigator->pushScreen(ScreenList::DETAIL_OF_PUSH_NORTIFICATION_SCREEN);
}

void ScreenController::showOuterPage(const QString& address) {
    SoundController::playSE();
    // Any other address ends with the click, and an open web view keeps its page.
    if (isWebAddress(address)) setWebView().loadURL(address);
}

void ScreenController::showWebsite() {
    SoundController::playSE();
    deleteWebView();
    Device::current().openUrl(ServerConnectingInfo::ADRESS_HEADER_STR());
}

void ScreenController::showAppVirsion() {
    deleteWebView();
    AlertController::displayAppVirsion();
}

WebView& ScreenController::setWebView() {
    if (!_webView) {
        // Added to the navigator rather than the root, so it covers the screens but leaves the
        // header band usable.
        _webView = &_navigator->add<WebView>();
        _webView->setAnchors(Anchors::fill());
    }
    return *_webView;
}

void ScreenController::deleteWebView() {
    // Lets callers close the view without asking whether one is open.
    if (!_webView) return;
    _webView->stop();
    std::exchange(_webView, nullptr)->dispose();
}

void ScreenController::addHeaderBand(LayoutGroup& root) {
    root.add<Image>(Skin::solid(Qt::white, {Stage::WIDTH, BAND_HEIGHT}));

    auto& logoButton = root.add<Button>("header_logo_button");
    logoButton.setAnchors({.top = 25, .left = 20});
    logoButton.onTriggered(&root, jumpToTopPage);

    auto& menuButton = root.add<Button>("menu_button");
    menuButton.setAnchors({.top = 30, .right = 30});
    menuButton.onTriggered(&root, [] {
        SoundController::playSE();
        // The drawer listens for this event, which addDrawers names when it sets the menu.
        raiseOnActiveScreen(SHOW_MENU);
    });
}

void ScreenController::addDrawers(LayoutGroup& root) {
    auto& drawers = root.add<Drawers>(make<StackScreenNavigator>());
    drawers.setAnchors({.top = BAND_HEIGHT, .right = 0, .bottom = 0, .left = 0});
    _navigator = &drawers.content();

    auto& menu = drawers.setRightDrawer(make<List>("custom_drawers_list"), SHOW_MENU);
    menu.setFixedWidth(MENU_WIDTH);
    menu.setDataProvider(menuRows());
    menu.onChange(&drawers, [&drawers, &menu] {
        // A negative index means that no row is selected, as after the clearing below, and must
        // not reach MENU.
        if (menu.selectedIndex() < 0) return;
        drawers.setRightDrawerOpen(false);
        MENU[menu.selectedIndex()].action();
        // Clears the selection so that the same item can be chosen again.
        menu.setSelectedIndex(-1);
    });
    // The logo button and notifications also lead away while the drawer is open.
    _navigator->onChange(&drawers, [&drawers] { drawers.setRightDrawerOpen(false); });
}

void ScreenController::jump(std::initializer_list<std::string_view> path) {
    deleteWebView();
    // Must come before the pop and the pushes, since screens read it while they initialize. For My
    // page followed by the personal information form, the target is the form's class: My page
    // finds another class and builds only its frame, then the form matches and clears the target.
    ScreenList::jumpTargetScreenConstructor =
        ScreenList::screenClass(path.size() > 0 ? *std::rbegin(path) : ScreenList::TOP_SCREEN);
    _navigator->popToRootScreen();
    for (const std::string_view screenId : path) {
        _navigator->pushScreen(screenId);
    }
}

void ScreenController::showOwnPage(const char* path) {
    // The two parts are joined as they are, with no slash added between them.
    showOuterPage(ServerConnectingInfo::ADRESS_HEADER_STR() + path);
}

}  // namespace mirea
