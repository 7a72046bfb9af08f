/*
 * Walks through the ways to search that the entrance offers and compares the fields that reach the
 * server with what was tapped. A test opens one way, taps its choices and hands over to
 * expectSearch or expectRefusal. A successful search ends with a step back to the choices, which
 * are then cleared, so later taps in the same test start from nothing. Stations and estates ask
 * the server for unit counts on opening, with the same script that their search uses. The tests
 * from the current position steer the device's geolocation instead.
 */
#include <QRegularExpression>

#include "kit/controls/Button.h"
#include "kit/controls/List.h"
#include "kit/controls/Radio.h"
#include "networkutil/UuidController.h"
#include "support/app/Journey.h"

namespace mirea {
namespace {

constexpr const char* GENERAL_SEARCH = "data_output_test.php";
constexpr const char* STATION_SEARCH = "station_result.php";
constexpr const char* LOCATION_SEARCH = "area_search_test.php";

class Search : public Journey {
protected:
    void SetUp() override {
        launch();
        tap("article_search_button");
    }

    void tapAll(const QStringList& names) {
        for (const QString& name : names) {
            tap(name);
        }
    }
    void tapSearch() { tap("custom_footer_search_button"); }

    /// Searches, expects the result list to send just these fields and the identity, and comes back.
    void expectSearch(const QString& script, Record fields) {
        // Forgets requests made while the screen was opening, so that the list of scripts below
        // holds this search alone.
        server.clearRequests();
        tapSearch();
        ASSERT_EQ(screen(), ScreenList::LIST_OF_SEARCH_RESULT_SCREEN);
        // The whole record is compared, so a field too many fails as surely as a missing one.
        fields.set("uuid", UuidController::uuid());
        EXPECT_EQ(server.scripts(), QStringList{script});
        EXPECT_EQ(server.last(script).fields, fields);
        EXPECT_EQ(alert(), "");
        tapBack();
        // The stored search must be gone after the return, or it would outlive the result list.
        EXPECT_EQ(ScreenList::forSearchObj, std::nullopt);
    }

    /// Expects the alert, and closes it.
    void expectAlert(const char* text) {
        ASSERT_THAT(alert(), HasText(text));
        tap("OK");
        EXPECT_EQ(alert(), "");
    }
    /// Searches with nothing chosen, and leaves a picture of the refusal if given a name.
    void expectRefusal(const QString& picture = {}) {
        // Remembered first, so the check works from whichever way of searching is open.
        const std::string before = screen();
        tapSearch();
        // Has to come before expectAlert, which closes the alert.
        if (!picture.isEmpty()) screenshot(picture);
        expectAlert("Error：0006");
        EXPECT_EQ(screen(), before);
    }

    QStringList rowTexts(const QString& name) { return texts(&find<Button>(name)); }
};

TEST_F(Search, AreasGoListAfterListInTheOrderOfSelection) {
    tap("地域・エリア");
    screenshot("search-area-empty");
    const std::size_t clicksBefore = clicks();
    // 花霞区 is tapped three times and so ends up chosen, which makes five ids for five areas. That
    // 11 comes before 10 shows that the ids are not sorted.
    tapAll({"風早区", "茜沢町", "花霞区", "若菜区", "桜庭区", "花霞区", "花霞区"});
    // Choosing an area makes no click sound.
    EXPECT_EQ(clicks(), clicksBefore);
    screenshot("search-area-marked");
    expectSearch(GENERAL_SEARCH, {{"block_id", "3,22,11,10,21"}});

    // Coming back starts afresh.
    expectRefusal();
    tapAll({"朝凪区", "朝凪区"});
    EXPECT_EQ(ScreenList::forSearchObj, std::nullopt);
    tapSearch();
    screenshot("search-area-refused");
    expectAlert("Error：0006");
}

TEST_F(Search, HousingTypesCombineWithRemodellingAndAreas) {
    tap("住宅タイプ");
    screenshot("search-house-type-empty");
    // The second tap takes the choice back, so the search is refused as if nothing had been
    // tapped.
    tapAll({"団地タイプ", "団地タイプ"});
    expectRefusal("search-house-type-refused");
    tapAll({"マンションタイプ", "リモデルタイプ"});
    screenshot("search-house-type");

    // Takes リモデルタイプ back, which leaves the housing type as the only field.
    tap("リモデルタイプ");
    expectSearch(GENERAL_SEARCH, {{"mansion_flg", "1"}});
    tap("リノベーション住宅");
    expectSearch(GENERAL_SEARCH, {{"reform", "2"}});
    // Both housing types together become the single value 2. The remodelling values go out as 1,2
    // although リノベーション住宅, which is 2, was tapped first, so here the order of taps does not count.
    tapAll({"マンションタイプ", "団地タイプ", "リノベーション住宅", "リモデルタイプ", "星見市"});
    expectSearch(GENERAL_SEARCH, {{"block_id", "20"}, {"mansion_flg", "2"}, {"reform", "1,2"}});
}

TEST_F(Search, ConditionsAreSentAsChosenAndOpenRentBoundsAsEmptyTexts) {
    tap("条件指定");
    screenshot("search-condition-top");
    // Nothing stays chosen, yet this search is not refused: the two rent bounds are sent
    // regardless.
    tapAll({"2K", "2K"});
    expectSearch(GENERAL_SEARCH, {{"min_nedan", ""}, {"max_nedan", ""}});

    tapAll({"汐見区", "下限なし"});
    screenshot("search-condition-picker");
    // A lower bound is the start of its band and an upper bound the end: 10万円台 gives 100000 and
    // 2万円台 gives 30000. A lower bound above the upper one is sent as it is.
    tapAll({"10万円台", "上限なし", "2万円台", "その他", "4K・4LDK"});
    screenshot("search-condition-rent");
    tapAll({"リノベーション住宅", "フリーレント3ヶ月", "エレベーター無(4～5階)", "リモデル", "フリーレント1ヶ月",
            "車椅子対応", "定期借家住宅", "一般賃貸住宅"});
    screenshot("search-condition-bottom");
    // Unlike with the housing types, remodelling follows the taps here, hence 2,1. Some choices
    // travel as their label instead of a number, such as その他 and the floor without a lift.
    expectSearch(GENERAL_SEARCH, {{"block_id", "2"},
                                  {"min_nedan", "100000"},
                                  {"max_nedan", "30000"},
                                  {"madori_id", "その他,11"},
                                  {"reform", "2,1"},
                                  {"free_rents", "3,1"},
                                  {"tou_floor_num_3", "エレベーター無(4～5階)"},
                                  {"baria_id", "1"},
                                  {"kind", "9,1"}});
}

TEST_F(Search, StationsShowTheirCountsLineByLine) {
    server.once(STATION_SEARCH,
                Reply::with(R"([{"station_id":"5"},{"station_id":5},{"station_id":"5"},{"station_id":"99"},{}])"));
    tap("駅・沿線");
    EXPECT_EQ(server.last(STATION_SEARCH).fields["station_id"],
              "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36");
    // The id counts as text and as a number alike, so three of the five records belong to this
    // station. The unknown id 99 and the empty record change no count, which leaves 35 of the 36
    // stations at zero.
    EXPECT_THAT(rowTexts("帆浦"), testing::UnorderedElementsAre("帆浦", "【3】"));
    EXPECT_EQ(findAll("【0】").size(), 35U);
    EXPECT_EQ(findAll("separate_from_list_header").size(), 11U);
    // The pattern drops the counts, which begin with 【, and leaves the station names in their
    // order on the line.
    EXPECT_EQ(texts(&find<List>("千草")).filter(QRegularExpression("^[^【]")),
              (QStringList{"柳橋通", "千草", "望月", "月見坂"}));

    tapAll({"千草", "柳橋通", "朝凪"});
    expectSearch(STATION_SEARCH, {{"station_id", "2,21,19"}});
    screenshot("search-station-top");
    tapAll({"千草学園前", "小春野中央"});
    screenshot("search-station-marked");
}

TEST_F(Search, EstatesShowTheirAreasAndCounts) {
    server.once(GENERAL_SEARCH, Reply::with(R"([{"id":"57"},{"id":"57"},{"id":"1"}])"));
    tap("物件名");
    // The request for the counts carries the identity and no condition.
    EXPECT_EQ(server.last(GENERAL_SEARCH).fields, (Record{{"uuid", UuidController::uuid()}}));
    EXPECT_THAT(rowTexts("ヴィラ照香"), testing::UnorderedElementsAre("ヴィラ照香", "(照香市)【2】"));
    // Of the 53 estates only ヴィラ照香 has units. The record with id 1 matches no row, or there would
    // be 51 zeros.
    EXPECT_EQ(texts().filter("【0】").size(), 52);

    tapAll({"ヴィラ照香", "照香団地", "朝凪中央団地"});
    // ヴィラ照香 is 57 and was tapped first but is sent second, so the order of taps alone does not
    // decide.
    expectSearch(GENERAL_SEARCH, {{"dn", "2,57,46"}});
    screenshot("search-estate-top");
    tapAll({"ソレイユ小春野", "ひかり野団地"});
    screenshot("search-estate-marked");
}

TEST_F(Search, WithoutCountsThereIsNothingToChoose) {
    struct Case {
        const char* entrance;
        const char* script;
        // The number of rows that must show a zero once an answer without units arrives.
        qsizetype rows;
        const char* picture;
    };
    const Case cases[] = {
        {"駅・沿線", STATION_SEARCH, 36, "search-station-failed"},
        {"物件名", GENERAL_SEARCH, 53, "search-estate-failed"},
    };
    for (const auto& [entrance, script, rows, picture] : cases) {
        SCOPED_TRACE(entrance);
        server.once(script, Reply::with(R"({"error":"調整中です"})"));
        tap(entrance);
        expectAlert("調整中です");
        // After an error the screen stays open but has no lists, so a search can only be refused.
        EXPECT_TRUE(all<List>().empty());
        screenshot(picture);
        expectRefusal();
        tapBack();

        // An answer that is no list still is one: it holds no units.
        server.once(script, Reply::with("null"));
        tap(entrance);
        EXPECT_EQ(texts().filter("【0】").size(), rows);
        tapBack();
    }
}

TEST_F(Search, FromHereSendsTheRadiusAndTheLatestPosition) {
    tap("現在地から");
    EXPECT_TRUE(find<Radio>("500m以内").isSelected());
    screenshot("search-here-default");
    device.reportPosition({10, 20});
    // Only the later of the two positions is sent, with all its decimals.
    device.reportPosition({35.0012345, 137.25});
    tap("10km以内");
    screenshot("search-here");
    EXPECT_EQ(ScreenList::forSearchObj, std::nullopt);
    expectSearch(LOCATION_SEARCH, {{"distance", "10000"}, {"lati", "35.0012345"}, {"longi", "137.25"}});

    device.reportPosition({35, 137});
    // The radius is back at 500 after the return, although 10km以内 was chosen before. Whole degrees
    // are sent without a decimal point.
    expectSearch(LOCATION_SEARCH, {{"distance", "500"}, {"lati", "35"}, {"longi", "137"}});
    tapBack();
    // Leaving the screen must also stop the device from following the position.
    EXPECT_FALSE(device.isFollowingPosition());
}

TEST_F(Search, FromHereLeadsBackWithoutAPosition) {
    tap("現在地から");
    tapSearch();
    expectAlert("Error：0008");
    EXPECT_EQ(screen(), ScreenList::SEARCH_ARTICLE_ENTRANCE_SCREEN);

    // Set before the screen opens, because the missing support is reported on opening and not at
    // the search.
    device.hasGeolocation = false;
    tap("現在地から");
    screenshot("search-here-unsupported");
    expectAlert("Error：0007");
    EXPECT_EQ(screen(), ScreenList::SEARCH_ARTICLE_ENTRANCE_SCREEN);
}

TEST_F(Search, TheAlertForAMutedServiceComesOnceAndNeverAfterItsScreen) {
    // Switches the service on again first, since the previous round left it muted. The reported
    // position makes sure that the muting, not a missing position, causes the alert.
    const auto openAndMute = [this] {
        device.setGeolocationMuted(false);
        tap("現在地から");
        device.reportPosition({35, 137});
        device.setGeolocationMuted(true);
    };
    openAndMute();
    // The alert is due 150 ms after the muting: nothing at 149 ms, and there one millisecond
    // later.
    advance(149ms);
    EXPECT_EQ(alert(), "");
    advance(1ms);
    screenshot("search-here-service-off");
    expectAlert("Error：0008");

    openAndMute();
    // Searching within the delay brings the alert at once. The second that follows would reveal
    // another one from the delayed check.
    tapSearch();
    EXPECT_THAT(alert(), HasText("Error：0008"));
    advance(1s);
    expectAlert("Error：0008");

    openAndMute();
    // Leaves within the delay, so the pending alert must not appear over the entrance.
    tapBack();
    advance(1s);
    EXPECT_EQ(alert(), "");
    EXPECT_EQ(screen(), ScreenList::SEARCH_ARTICLE_ENTRANCE_SCREEN);
}

TEST_F(Search, AnAlertDoesNotCloseTheScreenThatANotificationOpenedUnderIt) {
    tap("現在地から");
    tapSearch();
    // Changes the screen beneath the open alert. Its OK would otherwise lead back one screen, as
    // it does without a notification.
    openNotification("1");
    expectAlert("Error：0008");
    EXPECT_EQ(screen(), ScreenList::DETAIL_OF_PUSH_NORTIFICATION_SCREEN);
}

}  // namespace
}  // namespace mirea
