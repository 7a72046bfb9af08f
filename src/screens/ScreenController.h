#pragma once

#include <span>

#include "kit/controls/StackScreenNavigator.h"

namespace mirea {

class WebView;

/// The shell around the screens: the header band, the navigator, the drawer menu and the embedded web view, and the
/// jumps that lead from anywhere to a few places.
class ScreenController {
public:
    /// Raised on the active screen, it opens or closes the drawer.
    static constexpr std::string_view SHOW_MENU = "show_menu";

    static inline bool isInitialized = false;
    /// The news screen is scrolling, so its links do not open.
    static inline bool isScroolingForNewsSC = false;

    /// Builds the shell and shows the top page.
    static void init();

    /// Null before `init`.
    static StackScreenNavigator* navigator() { return _navigator; }
    static bool isActiveAmong(std::span<const std::string_view> screenIds);
    /// Does nothing before `init`.
    static void raiseOnActiveScreen(std::string_view event);

    // These four click.
    static void jumpToTopPage();
    static void jumpToSearchBranchPage();
    static void jumpToEditPersonalPage();
    static void jumpToEditConditionPage();

    static void jumpToMyPage();
    static void jumpToPushDetailPageFromTopPagerOnPushNotification();
    /// For the top page, while it is being made: pushes the unit's detail over it.
    static void jumpToPushDetailPageFromTopPagerOnPushNotificationOnLaunch();

    static void showHowToUseApp() { showOwnPage("app_module2/mobile/operation.html"); }
    static void showFAQ() { showOwnPage("app_module2/mobile/kiyaku.html"); }
    static void showInquiry() { showOwnPage("app_module2/mobile/info.html"); }
    static void showPrivacyPolicy() { showOwnPage("privacypolicy.html"); }
    static void showCredit() { showOwnPage("app_module2/mobile/credit.html"); }
    /// Clicks, and shows an http or https address in the web view.
    static void showOuterPage(const QString& address);
    /// Opens the corporation's site in the browser.
    static void showWebsite();
    static void showAppVirsion();

    /// Covers the screens with the web view, which is made if there is none.
    static WebView& setWebView();
    static void deleteWebView();

private:
    static void addHeaderBand(LayoutGroup& root);
    static void addDrawers(LayoutGroup& root);
    /// Goes back to the top page and pushes `path`, whose last screen is the destination.
    static void jump(std::initializer_list<std::string_view> path);
    static void showOwnPage(const char* path);

    static inline StackScreenNavigator* _navigator = nullptr;
    static inline WebView* _webView = nullptr;
};

}  // namespace mirea
