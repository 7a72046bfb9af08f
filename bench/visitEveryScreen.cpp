/*
 * Drives the app along one fixed route and hands each step that opens a screen to the visitor as
 * an action to run. After each such step it checks for an alert and notes the screen's name in a
 * set, whose size shows at the end whether the tour is complete. Each leg after the launch ends on
 * HOME, where the next can start, and the application relies on the personal information
 * registered in the leg before it.
 */
#include "visitEveryScreen.h"

#include <set>

#include "screens/widgets/EndlessCarousel.h"
#include "support/app/Applicant.h"

namespace mirea {
namespace {

// Distinct names are counted and the match must be exact, so a new screen on the route needs this
// number raised.
constexpr std::size_t SCREEN_COUNT = 27;
constexpr auto HOME = "header_logo_button";
constexpr auto BACK = "custom_panel_screen_footer_back_button";
constexpr auto CONFIRM = "custom_footer_confim_button";
constexpr auto SEND = "custom_footer_send_data_button";

class Tour {
public:
    Tour(AppDriver& app, const ScreenVisitor& visitor) : _app(app), _visitor(visitor) {}

    std::size_t visitedCount() const { return _visited.size(); }

    void start() {
        if (!_isFirst) return;
        visit([this] { _app.start(); });
        // The push chain runs.
        _app.advance(1s);
    }

    void readNews() {
        follow({HOME});
        // On a fresh top page, the banner before the first one leads to a news item.
        const QPointF banner = _app.frameOf(*_app.all<EndlessCarousel>().at(0)).center();
        // The point is kept from before the drag, because the tap must hit whichever banner has
        // moved there. The animations have to end first, or the tap would meet a moving carousel.
        _app.drag(banner, banner + QPointF(250, 0));
        _app.finishAnimations();
        visit([&] { _app.tapAt(banner); });
        follow({HOME});
    }

    void search() {
        follow({"article_search_button", "地域・エリア", BACK, "駅・沿線", BACK, "現在地から", BACK, "物件名", BACK,
                "住宅タイプ", BACK, "条件指定", "custom_footer_search_button", "custom_article_list_item_renderer",
                HOME, "article_search_button", "browsing_history_button", HOME});
    }

    void registerWithMyPage() {
        follow({"my_page_button", "仮申込み用条件登録"});
        if (_isFirst) _applicant.fillPersonalInfo();
        follow({CONFIRM, SEND, HOME, "my_page_button", "物件検索用条件登録", CONFIRM, SEND, HOME});
    }

    void applyAndCancel() {
        visit([this] { _app.openNotification("1"); });
        // For so long the app hears no further notification.
        _app.advance(2s);
        follow({"trial_application_button"});
        // The other answers come from the personal information.
        if (_isFirst) _applicant.choose("あなたの性別", "女");
        _applicant.enter("入居希望日（半角数字）", {"4", "15"});
        _applicant.askForViewing("10:00〜");
        // The two cancel names differ only in the spaces around the second, so trimming them would
        // make both taps look for the same name.
        follow({CONFIRM, SEND, "my_page_button", "仮申込み中物件情報", "物件の詳細を見る", BACK,
                "仮申込みをキャンセルする", " 仮申込みをキャンセルする ", HOME});
    }

private:
    void follow(const QStringList& taps) {
        for (const QString& name : taps) {
            // The action refers to the loop's name, so the visitor must run it before returning
            // and not keep it for later.
            visit([&] { _app.tap(name); });
        }
    }

    void visit(const std::function<void()>& openScreen) {
        _visitor(openScreen);
        if (!_app.alert().isEmpty()) throw std::runtime_error("The tour meets an alert: " + _app.alert().toStdString());
        // Read only after the visitor has returned, when the new screen is open. A screen met
        // again, such as the top page, adds nothing to the set.
        _visited.insert(_app.screen());
    }

    AppDriver& _app;
    // Built from _app, as _isFirst is, so _app must stay declared above them.
    Applicant _applicant{_app};
    const ScreenVisitor& _visitor;
    /// A later tour finds the app running, and the forms filled with what the server has kept.
    bool _isFirst = _app.screen().empty();
    std::set<std::string> _visited;
};

}  // namespace

void visitEveryScreen(AppDriver& app, const ScreenVisitor& visitor) {
    Tour tour(app, visitor);
    tour.start();
    tour.readNews();
    tour.search();
    tour.registerWithMyPage();
    tour.applyAndCancel();
    if (tour.visitedCount() != SCREEN_COUNT) throw std::runtime_error("The tour has missed a screen");
}

}  // namespace mirea
