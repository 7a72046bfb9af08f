/*
 * Drives the two screens that list units, the search results and the browsing history, both
 * reached from the search screen that SetUp() opens. A test queues the server's reply first and
 * then taps an entrance, since entering the screen sends the request. From there it sorts,
 * refines, scrolls and opens rows, and reads the outcome from the list's data, the drawn frames
 * and the requests received. Sorting and refining work on the units already received, while coming
 * back from a unit asks the server again.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "kit/controls/Header.h"
#include "kit/controls/List.h"
#include "networkutil/HistoryContoller.h"
#include "networkutil/UuidController.h"
#include "screens/ScreenController.h"
#include "screens/widgets/IconLegend.h"
#include "support/ServerUser.h"
#include "support/app/Journey.h"
#include "utils/UnitRow.h"

namespace mirea {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto ROW = "custom_article_list_item_renderer";
constexpr auto NO_UNITS = "該当する物件がありません";
constexpr auto COUNT = "custom_panel_screen_header_small_title";

// Takes more by value, adds the id and the rent to that copy and returns it. Both go in as
// strings, and insert() overwrites a member of the same name in more.
QJsonObject unit(int id, int rent, QJsonObject more = {}) {
    more.insert("jyuto_id", QString::number(id));
    more.insert("s_rent", QString::number(rent));
    return more;
}

Reply listOf(const QJsonArray& units) {
    return Reply::with(QJsonDocument(units).toJson(QJsonDocument::Compact));
}

class UnitList : public Journey {
protected:
    void SetUp() override {
        launch();
        tap("article_search_button");
    }

    void search(const std::optional<Record>& refinement = {}) {
        // Set before the tap because the search reads it on the way in. Without an argument this
        // clears what an earlier search left there.
        ScreenList::forSearchObj = refinement;
        tap("search_from_registered_condition_button");
    }

    void search(const Reply& reply) {
        // The reply stays in force for later requests too, which a test needs when it comes back
        // to the list and the app asks again.
        server.always("my_search.php", reply);
        search();
    }

    void sortBy(const QString& entry) {
        tap("sort_triggered_button");
        tap(entry);
    }

    // Looks the list up anew at each call, as every visit may bring another screen. at(0) throws
    // if the active screen has no list.
    List& list() { return *all<List>(ScreenController::navigator()->activeScreen()).at(0); }

    /// The ids of the list's units, in its order.
    QString ids() {
        // The ids are joined without a separator, so an expected text such as "231" is clear only
        // for ids of one digit.
        QString joined;
        for (const Record& shown : list().dataProvider()) {
            joined += shown.text("jyuto_id");
        }
        return joined;
    }
};

TEST_F(UnitList, TheRefinementChoosesTheScriptAndIsSentWhole) {
    // station_id alone does not decide: together with a distance and a position it leads to
    // area_search_test.php, by itself to station_result.php.
    const std::pair<std::optional<Record>, QString> cases[] = {
        {std::nullopt, "my_search.php"},
        {Record{{"station_id", "1"}, {"distance", "500"}, {"lati", "35"}, {"longi", "137"}}, "area_search_test.php"},
        {Record{{"station_id", "3,1"}}, "station_result.php"},
        {Record{{"dn", "2,73"}}, "data_output_test.php"},
    };
    for (const auto& [refinement, script] : cases) {
        // Earlier cases must be forgotten, or scripts() would list their requests as well.
        server.clearRequests();
        server.once(script, listOf({}));
        search(refinement);
        // The server must get the refinement unchanged plus the uuid, and nothing else; without a
        // refinement the uuid is the only field.
        Record fields = refinement.value_or(Record());
        fields.set("uuid", UuidController::uuid());
        EXPECT_THAT(server.scripts(), ElementsAre(script));
        EXPECT_EQ(server.last(script).fields, fields);
        tapBack();
    }
}

TEST_F(UnitList, ResultsScrollBetweenHeaderAndFooter) {
    search(Record());
    screenshot("results");
    const QRectF header = frameOf(find("custom_panel_screen_header"));
    const QRectF footer = frameOf(find("custom_panel_screen_footer"));
    EXPECT_EQ(frameOf(list()).top(), header.bottom());
    EXPECT_LE(frameOf(list()).bottom(), footer.top());

    const auto bars = [&] {
        const QImage picture = grab();
        // The grabbed picture may have more or fewer pixels than the stage has units, so the
        // frames are scaled before they are cut out.
        const QTransform toPixels =
            QTransform::fromScale(picture.width() / Stage::WIDTH, picture.height() / Stage::HEIGHT);
        return std::pair(picture.copy(toPixels.mapRect(header).toRect()),
                         picture.copy(toPixels.mapRect(footer).toRect()));
    };
    const auto before = bars();
    drag({320, 900}, {320, 560});
    screenshot("results-scrolled");
    EXPECT_GT(list().scrollPosition().y(), 0);
    // Equal pixels before and after the drag show that no row is drawn over or through the header
    // and the footer.
    EXPECT_TRUE(bars() == before);

    // Rows have now moved towards both bars. A tap just inside either bar must not reach a row
    // beneath it, so no unit may be chosen.
    tapAt({320, header.bottom() - 10});
    tapAt({320, footer.top() + 10});
    EXPECT_EQ(screen(), ScreenList::LIST_OF_SEARCH_RESULT_SCREEN);
    EXPECT_FALSE(ScreenList::forDetailSCObj);
}

TEST_F(UnitList, SortingAndRefiningWorkOnTheReceivedUnits) {
    search(listOf({unit(1, 70000, {{"reform", "1"}}), unit(2, 9000), unit(3, 50000, {{"reform", "2"}})}));
    // The cheapest unit comes first without any sorting: 9000, 50000, 70000 are the units 2, 3, 1.
    EXPECT_EQ(ids(), "231");
    tap("sort_triggered_button");
    screenshot("results-sort-picker");
    tap("家賃高い順");
    EXPECT_EQ(ids(), "132");

    tap("リモデルタイプのみ表示");
    tap("リノベーション住宅のみ表示");
    // Ticking a box changes nothing yet. The count stays at three until the refine button is
    // tapped.
    EXPECT_TRUE(shows("3件が見つかりました"));
    tap("refine_button");
    // Units 1 and 3 match one ticked box each, and the dearest still comes first: the chosen order
    // outlasts the refining.
    EXPECT_EQ(ids(), "13");
    sortBy("家賃安い順");
    EXPECT_EQ(ids(), "31");

    // None of the units has the member for this box, so adding it to the other two leaves nothing.
    tap("即入居可能物件のみ表示");
    tap("refine_button");
    screenshot("results-none");
    EXPECT_TRUE(shows("0件が見つかりました") && shows(NO_UNITS));
    EXPECT_FALSE(shows(ROW));

    for (const char* box : {"即入居可能物件のみ表示", "リモデルタイプのみ表示", "リノベーション住宅のみ表示"}) {
        tap(box);
    }
    tap("refine_button");
    // With all three boxes cleared every unit is back, in the order chosen last, and the server
    // has been asked only once in all of this.
    EXPECT_EQ(ids(), "231");
    EXPECT_FALSE(shows(NO_UNITS));
    EXPECT_EQ(server.requests("my_search.php").size(), 1);
}

TEST_F(UnitList, OnlyACompletedTapOpensAUnitAndItIsSilent) {
    search(listOf({unit(1, 2000), unit(2, 1000)}));
    const QRectF first = frameOf(find(ROW));
    // Pressed 2 inside the row's right edge and released 4 outside it, which must not count as a
    // tap.
    press({first.right() - 2, first.center().y()});
    release({first.right() + 4, first.center().y()});
    EXPECT_FALSE(ScreenList::forDetailSCObj);

    const std::size_t clicksBefore = clicks();
    // Unit 1 is the dearer one and so stands second. Finding it by its price shows that the tapped
    // row's own record is handed over, not the first.
    tap("2,000円");
    EXPECT_EQ(screen(), ScreenList::DETAIL_OF_SEARCH_RESULT_SCREEN);
    EXPECT_EQ(ScreenList::forDetailSCObj, (Record{{"jyuto_id", "1"}, {"s_rent", "2000"}}));
    EXPECT_EQ(clicks(), clicksBefore);
    tapBack();
    EXPECT_EQ(server.requests("my_search.php").size(), 2);
}

TEST_F(UnitList, AfterAServerErrorThereIsNothingToSortOrRefine) {
    struct Case {
        const char* entrance;
        const char* script;
        const char* error;
        const char* picture;
    };
    const Case cases[] = {
        {"search_from_registered_condition_button", "my_search.php", "条件が登録されていません。", "results-failed"},
        {"browsing_history_button", "user_jyuto_get.php", "閲覧履歴を取得できません。", "history-failed"},
    };
    for (const auto& [entrance, script, error, picture] : cases) {
        SCOPED_TRACE(entrance);
        server.once(script, Reply::with(QString(R"({"error": "%1"})").arg(error).toUtf8()));
        tap(entrance);
        ASSERT_THAT(alert(), HasText(error));
        tap("OK");
        // The picker still opens and its button takes the new caption, although there is no list
        // for it to act on.
        sortBy("間取");
        tap("refine_button");
        screenshot(picture);
        EXPECT_TRUE(shows("間取"));
        // A failed request is told apart from an empty result: no count appears, and no message
        // that nothing was found.
        EXPECT_EQ(find<Label>(COUNT).text(), "");
        EXPECT_FALSE(shows(NO_UNITS) || shows("custom_article_list") || shows("check_hisotory_screen_custom_list"));
        tapBack();
    }
}

TEST_F(UnitList, LongTextsStayOnTheirLinesAndClearOfTheCornerMarks) {
    // Eight characters with a line break among them, 50,000 times over, make 400,000.
    const QString huge = QString("とても長い\n名前").repeated(50'000);
    QJsonObject crowded{{"dan_name", huge},    {"address", huge},
                        {"madori_id", huge},   {"yokoku_flg", "t"},
                        {"betuwaku_flg", "t"}, {"kind_id", "定期借家住宅"},
                        {"reform", "1,2"},     {"baria_id", "対応"},
                        {"free_rent", "2"},    {"s_rent", QString(300'000, '9')}};
    for (const char* flag : {"tanshin", "ev", "eq_kanrinin", "recom"}) {
        crowded.insert(flag, "t");
    }
    search(
        listOf({crowded, QJsonObject{{"dan_name", "<b>A</b>"}, {"address", QJsonValue::Null}, {"betuwaku_flg", "t"}}}));
    screenshot("results-odd-units");

    const auto& row = find<UnitRow>(ROW);
    std::vector<Control*> parts;
    std::ranges::copy(all<Label>(&row), std::back_inserter(parts));
    std::ranges::copy(all<Image>(&row), std::back_inserter(parts));
    // The unit has nine features: one for kind_id, two for reform "1,2", one each for baria_id and
    // free_rent, and four for the flags set in the loop. They account for the 9 in this sum.
    ASSERT_EQ(parts.size(), 4 + 1 + 2 + 9);
    for (Control* part : parts) {
        EXPECT_TRUE(frameOf(row).contains(frameOf(*part)));
        // Each part is in the list itself, so a count of 1 means that it meets only itself. A part
        // with an empty frame would count 0 and fail too.
        EXPECT_EQ(
            std::ranges::count_if(parts, [&](Control* other) { return frameOf(*other).intersects(frameOf(*part)); }),
            1);
    }
    // Markup in a name is shown as plain characters, a null address adds no text, and 円 stands
    // alone when the rent is missing.
    EXPECT_THAT(texts(&find(ROW, 1)), ElementsAre("<b>A</b>棟号室", "円", "(㎡)"));
}

TEST_F(UnitList, TenThousandUnitsShareAFewRows) {
    QJsonArray units;
    // Ids run downwards while the rent equals the id, so the list has to turn the order round. The
    // nine cheapest, which are shown first, are the ones with icons.
    for (int id = 10'000; id > 0; --id) {
        units.append(id < 10 ? unit(id, id, {{"ev", "t"}, {"yokoku_flg", "t"}}) : unit(id, id));
    }
    search(listOf(units));
    EXPECT_TRUE(shows("10000件が見つかりました") && shows("1円"));

    list().scrollToIndex(9'999);
    settle();
    EXPECT_TRUE(shows("10,000円"));
    const QList<QQuickItem*> made = list().findChildren<QQuickItem*>(ROW);
    // More than two rows fill the view, and fewer than ten exist for 10,000 units, so rows are
    // reused as the list scrolls.
    EXPECT_THAT(made.size(), testing::AllOf(testing::Gt(2), testing::Lt(10)));
    // Each row is left with its picture's place: none keeps an icon of the unit that it showed before.
    EXPECT_EQ(all<Image>(&find<UnitRow>("10,000円")).size(), 1);
}

TEST_F(UnitList, TheLegendClosesOnATapAndWithItsScreen) {
    search(listOf({unit(1, 1000)}));
    // The middle of the stage and its corner both close the legend, and the list is still there
    // afterwards.
    for (const QPointF point : {QPointF(320, 568), QPointF(5, 5)}) {
        tap("custom_icon_exp_botton");
        screenshot("icon-legend");
        EXPECT_EQ(all<IconLegend>().size(), 1);
        tapAt(point);
        EXPECT_TRUE(shows("1,000円"));
    }
    tap("custom_icon_exp_botton");
    openNotification("1");
    EXPECT_EQ(screen(), ScreenList::DETAIL_OF_PUSH_NORTIFICATION_SCREEN);
    EXPECT_THAT(all<IconLegend>(), IsEmpty());
}

TEST_F(UnitList, TheHistoryAsksForTheViewedUnitsAndKeepsTheirOrderUntilSorted) {
    tap("browsing_history_button");
    screenshot("history-empty");
    EXPECT_EQ(server.last("user_jyuto_get.php").fields["jyuto_id"], "");
    EXPECT_TRUE(shows(NO_UNITS));
    tapBack();

    for (const char* id : {"1", "2", "3"}) {
        HistoryContoller::getInstance().setHistory(id);
    }
    server.once("user_jyuto_get.php", listOf({unit(3, 2000), unit(2, 3000), unit(1, 1000)}));
    tap("browsing_history_button");
    // The unit viewed last is asked for first.
    EXPECT_EQ(server.last("user_jyuto_get.php").fields["jyuto_id"], "3,2,1");
    EXPECT_EQ(ids(), "321");
    // Refining with no box ticked still sorts: rents of 1000, 2000 and 3000 belong to the units 1,
    // 3 and 2.
    tap("refine_button");
    EXPECT_EQ(ids(), "132");
}

TEST_F(UnitList, TheHistoryMarksWhatTheServerKnowsOfApplications) {
    const ServerUser user(*devServer, UuidController::uuid());
    user.apply("2");
    user.cancel("2");
    user.apply("1");
    // The last id set becomes the first row, so unit 1 is row 0, unit 2 is row 1 and unit 3 is at
    // index 3, out of sight until the list is scrolled.
    for (const char* id : {"3", "25", "2", "1"}) {
        HistoryContoller::getInstance().setHistory(id);
    }
    tap("browsing_history_button");
    screenshot("history");
    EXPECT_THAT(texts(&find(ROW, 0)), Contains("あなたが予約しています"));
    EXPECT_THAT(texts(&find(ROW, 1)), Contains("ただいまキャンセル依頼中です"));
    list().scrollToIndex(3);
    settle();
    screenshot("history-scrolled");
    EXPECT_TRUE(shows("他の人が予約しています"));
}

TEST_F(UnitList, AHistoryRowsMarksDecideWhatItSaysAndOpens) {
    struct Case {
        const char *other, *mine, *canceling;
        QStringList mark;
        bool isDimmed;
        std::string_view opens;
    };
    // A tap that opens nothing leaves the history on the screen, so its own name stands for that
    // outcome.
    constexpr std::string_view NOTHING = ScreenList::CHECK_HISTORY_SCREEN;
    // Only "1" counts as a mark: with "t" for mine the row opens like any other unit. A
    // reservation by someone else outweighs one's own, and the note on cancelling appears when all
    // three are set. The second case has no mark to show, yet it does not open.
    const Case cases[] = {
        {"0", "t", "", {}, false, ScreenList::DETAIL_OF_SEARCH_RESULT_SCREEN},
        {"0", "0", "1", {}, false, NOTHING},
        {"1", "0", "1", {"他の人が予約しています"}, true, NOTHING},
        {"1", "1", "0", {"他の人が予約しています"}, true, NOTHING},
        {"0", "1", "0", {"あなたが予約しています"}, false, ScreenList::DETAIL_OF_TRIAL_APPLICATION_SCREEN},
        {"1", "1", "1", {"ただいまキャンセル依頼中です"}, true, NOTHING},
    };
    for (const auto& [other, mine, canceling, mark, isDimmed, opens] : cases) {
        SCOPED_TRACE(testing::Message() << other << ',' << mine << ',' << canceling);
        server.always("user_jyuto_get.php",
                      listOf({unit(1, 1, {{"other_yoyaku", other}, {"my_yoyaku", mine}, {"cansel_flg", canceling}})}));
        tap("browsing_history_button");
        EXPECT_THAT(texts(&find(ROW)), testing::UnorderedElementsAreArray(QStringList{"棟号室", "1円", "(㎡)"} + mark));
        // A dimmed row has one more image than the single one of a plain row.
        EXPECT_EQ(all<Image>(&find(ROW)).size(), isDimmed ? 2 : 1);
        tap(ROW);
        // Stops the test on a wrong screen, because the number of steps back depends on which one
        // is open.
        ASSERT_EQ(screen(), opens);
        if (opens != NOTHING) tapBack();
        tapBack();
    }
}

}  // namespace
}  // namespace mirea
