/*
 * Tests the frame around the screens: the drawer menu, the logo, the shared web view and the
 * alerts. Most tests launch the app, choose a menu item and then look at the screen, the click
 * sounds, the requests or the addresses handed to the device. Jumps from the menu are followed
 * back screen by screen to see what lies beneath them.
 */
#include "kit/controls/WebView.h"
#include "screens/ScreenController.h"
#include "support/app/Journey.h"
#include "utils/AlertController.h"

namespace mirea {
namespace {

using testing::ElementsAre;

using Shell = Journey;

TEST_F(Shell, TheMenuButtonTogglesTheDrawer) {
    launch();
    tap("menu_button");
    // The drawer is animated, so its contents are judged only when it has come to rest.
    finishAnimations();
    EXPECT_EQ(texts(&find("custom_drawers_list")).size(), 11);
    screenshot("drawer");
    tap("menu_button");
    finishAnimations();
    EXPECT_FALSE(shows("custom_drawers_list"));
    EXPECT_EQ(clicks(), 2);
}

TEST_F(Shell, AJumpPassesThroughTheTopPageAndLeavesAWayBack) {
    launch();
    // Lists the screens from the one jumped to down to the last above the top page, in the order
    // that going back meets them.
    const std::pair<const char*, std::vector<std::string_view>> jumps[] = {
        {"物件検索へ戻る", {ScreenList::SEARCH_ARTICLE_ENTRANCE_SCREEN}},
        {"個人情報を編集する", {ScreenList::EDIT_PERSONAL_INFO_TRIAL_APPLICATION_SCREEN, ScreenList::MY_PAGE_SCREEN}},
        {"登録条件を編集する", {ScreenList::EDIT_CONDITION_SEARCH_ARTICLE_SCREEN, ScreenList::MY_PAGE_SCREEN}},
    };
    for (const auto& [item, wayBack] : jumps) {
        tap("article_search_button");
        server.clearRequests();
        // Leaves the two clicks of the menu button and the item to be counted.
        device.sounds.clear();
        chooseInMenu(item);
        EXPECT_EQ(clicks(), 2);
        // Checked before going back: the jump passes the top page without loading its data.
        EXPECT_TRUE(server.requests("osusume_data_get.php").empty());
        for (const std::string_view id : wayBack) {
            EXPECT_EQ(screen(), id);
            tapBack();
        }
        EXPECT_EQ(screen(), ScreenList::TOP_SCREEN);
    }
}

TEST_F(Shell, TheLogoMakesTheTopPageAnewAndLeavesNoJumpBehind) {
    launch();
    tap("header_logo_button");
    EXPECT_EQ(clicks(), 1);
    // One request comes from the launch and one from the logo.
    EXPECT_EQ(server.requests("osusume_data_get.php").size(), 2);
    tap("my_page_button");
    EXPECT_TRUE(shows("仮申込み中物件情報"));
    screenshot("my-page");
    chooseInMenu("TOPページへ戻る");
    // Opens the search entrance as usual. A jump left over from the menu would lead elsewhere.
    tap("article_search_button");
    EXPECT_TRUE(shows("地域・エリア"));
    screenshot("search-branch");
}

TEST_F(Shell, TheWebPagesShareOneViewThatCoversTheScreenUntilItIsClosed) {
    launch();
    const std::pair<const char*, const char*> pages[] = {
        {"このアプリの使い方", "app_module2/mobile/operation.html"},
        {"利用規約", "app_module2/mobile/kiyaku.html"},
        {"お問い合わせ", "app_module2/mobile/info.html"},
        {"プライバシーポリシー", "privacypolicy.html"},
        {"クレジット", "app_module2/mobile/credit.html"},
    };
    for (const auto& [item, path] : pages) {
        chooseInMenu(item);
        // Each page replaces the address in the existing view, so there is one view however many
        // items are chosen.
        ASSERT_EQ(all<WebView>().size(), 1);
        EXPECT_EQ(all<WebView>()[0]->url(), server.url(path));
    }
    ASSERT_TRUE(server.waitFor("credit.html"));
    // The view reaches from 120 down to 1136, which covers the footer. That is why the tap on its
    // button below leaves the screen as it is.
    EXPECT_EQ(frameOf(*all<WebView>()[0]), QRectF(0, 120, 640, 1016));
    tap("my_page_button");
    EXPECT_EQ(screen(), ScreenList::TOP_SCREEN);

    // This item closes the view and hands the site to the device. The logo closes the view too, as
    // the end of the test shows.
    chooseInMenu("Webサイトを見る");
    EXPECT_THAT(all<WebView>(), ElementsAre());
    EXPECT_THAT(device.openedUrls, ElementsAre(server.url("")));
    chooseInMenu("利用規約");
    tap("header_logo_button");
    EXPECT_THAT(all<WebView>(), ElementsAre());
}

TEST_F(Shell, TheVersionAlertClicksOnlyWithItsButton) {
    launch();
    chooseInMenu("アプリバージョン");
    EXPECT_EQ(alert(), "アプリバージョン\n2.0.27");
    screenshot("alert-version");
    // The one click is that of the menu button. The item adds none, and OK brings the second.
    EXPECT_EQ(clicks(), 1);
    tap("OK");
    EXPECT_EQ(clicks(), 2);
}

TEST_F(Shell, TheMapChoiceCarriesTheWholeAddress) {
    launch();
    // The address holds characters with a meaning in a query. Left as they are, # would begin a
    // fragment and & another parameter, so they must arrive as %23 and %26.
    ScreenList::forDetailSCObj = {{"address", "朝凪区 1#2&q=3+4"}};
    for (const char* choice : {"マップ", "グーグルマップ", "キャンセル"}) {
        // Each choice closes the alert, so it is opened anew for the next. Cancelling opens
        // nothing, hence two addresses for three choices.
        AlertController::displaySelectMapConfirm();
        screenshot("alert-map-choice");
        tap(choice);
    }
    const QString query = "maps?q=%E6%9C%9D%E5%87%AA%E5%8C%BA%201%232%26q%3D3%2B4";
    EXPECT_THAT(device.openedUrls, ElementsAre(QUrl(Settings::current().platformMapUrl + query),
                                               QUrl(Settings::current().webMapUrl + query)));
}

}  // namespace

}  // namespace mirea
