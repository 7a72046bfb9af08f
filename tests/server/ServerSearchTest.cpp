/*
 * Searches for units in each way the server offers and compares the results with an independent
 * selection made here. The main test fetches all units once and filters them with small rules, so
 * it needs no fixed list of expected ids. The others cover distances, malformed keys and the
 * condition that a user can store and search by later.
 */
#include "server/ServerTest.h"

namespace mirea {
namespace {

using ServerSearch = ServerTest;
using Rule = std::function<bool(const Record&)>;

// The rule copies the texts but only the view of the key, so the key must outlive the rule. The
// string literals used here do.
Rule is(std::string_view key, const QStringList& texts) {
    return [=](const Record& unit) { return texts.contains(unit.text(key)); };
}

Rule both(const Rule& first, const Rule& second) {
    return [=](const Record& unit) { return first(unit) && second(unit); };
}

// Asks for "f" itself, so units whose `ev` is empty, where nothing is known of a lift, do not
// count.
Rule walkUp(const QStringList& floors) {
    return both(is("ev", {"f"}), is("j_floor_num", floors));
}

TEST_F(ServerSearch, EachKeyFindsExactlyTheUnitsWhoseRecordsMeetIt) {
    const Records units = allUnits();
    // A rent taken from a real unit, so that the case for that exact rent always finds something.
    const int rent = units[0].text("s_rent").toInt();
    // Pairs the fields sent with the rule a unit must meet. Different keys narrow the result, and
    // the values within one key widen it. The lift and floor keys are the exception: either is
    // enough. The upper rent is exclusive: with a rent of 50000, the bounds 50000 and 50100 find
    // 50000 but not 50100.
    const std::pair<Record, Rule> cases[] = {
        {{{"dn", "73,21"}}, is("id", {"73", "21"})},
        {{{"block_id", "22,1"}}, is("block_id", {"1", "22"})},
        {{{"station_id", "3,36"}}, is("station_id", {"3", "36"})},
        {{{"madori_id", "1,11,その他"}}, is("madori_id", {"1K", "4LDK", "5DK"})},
        {{{"kind", "10,9"}}, is("kind_id", {"地域優良賃貸住宅（一般型）", "定期借家住宅"})},
        {{{"mansion_flg", "1"}}, is("mansion_flg", {"1"})},
        {{{"mansion_flg", "2"}, {"reform", "2"}}, both(is("mansion_flg", {"2"}), is("reform", {"2", "1,2"}))},
        {{{"reform", "2,1"}}, is("reform", {"1", "2", "1,2"})},
        {{{"free_rents", "3,1"}}, is("free_rent", {"1", "3"})},
        {{{"sokunyukyo", "1"}, {"tanshin", "1"}}, both(is("sokunyukyo", {"1"}), is("tanshin", {"t"}))},
        {{{"baria_id", "1"}}, is("baria_id", {"対応"})},
        {{{"recom", "1"}, {"min_nedan", nullptr}, {"max_nedan", nullptr}}, is("recom", {"t"})},
        {{{"tou_floor_num_2", "エレベーター無（2～3階）"}}, walkUp({"2", "3"})},
        {{{"tou_floor_num_3", "エレベーター無(4～5階)"}}, walkUp({"4", "5"})},
        {{{"ev", "1"}, {"tou_floor_num_1", "エレベーター無（1階）"}},
         [](const Record& unit) { return unit["ev"] == "t" || walkUp({"1"})(unit); }},
        {{{"min_nedan", rent}, {"max_nedan", rent + 100}}, is("s_rent", {QString::number(rent)})},
        {{{"max_nedan", rent}}, [=](const Record& unit) { return unit.text("s_rent").toInt() < rent; }},
    };
    for (const auto& [fields, meets] : cases) {
        SCOPED_TRACE(testing::PrintToString(fields));
        Records expected;
        // Keeps the order of the full list, so the comparison below also demands that a search
        // returns its units in that order.
        std::ranges::copy_if(units, std::back_inserter(expected), meets);
        // Without a match, the case would pass for any key that finds nothing.
        ASSERT_FALSE(expected.empty());
        const char* script = fields.contains("station_id") ? "station_result.php" : "data_output_test.php";
        EXPECT_EQ(column(user.list(script, fields), "jyuto_id"), column(expected, "jyuto_id"));
    }
    // Bounds that exclude each other are valid keys with an empty result, not an error.
    EXPECT_TRUE(user.list("data_output_test.php", {{"min_nedan", 100000}, {"max_nedan", 30000}}).empty());
}

TEST_F(ServerSearch, MeasuresDistanceOnTheGlobe) {
    const auto found = [&](int metres, double latitude, double longitude) {
        return user.list("area_search_test.php", {{"distance", metres}, {"lati", latitude}, {"longi", longitude}});
    };
    std::size_t nearer = 0;
    for (const int metres : {500, 1000, 2000, 5000, 10000}) {
        const std::size_t count = found(metres, 35, 137).size();
        // Every wider circle must find more units than the one before. As the count starts at 0,
        // even 500 m must find one.
        EXPECT_GT(count, nearer) << metres;
        nearer = count;
    }
    // Unit 1 is some 160 m from 35°N 137°E. Ten degrees are 1,112 km to the north there, but 910 km to the east.
    const auto reachesUnit1 = [&](int kilometres, double latitude, double longitude) {
        return column(found(kilometres * 1000, latitude, longitude), "jyuto_id").contains("1");
    };
    // Each pair encloses the true distance: 1,112 km lies between 1,111 and 1,113. If a degree
    // counted the same in both directions, the eastern point would also be 1,112 km away and 911
    // km would not reach it.
    EXPECT_TRUE(reachesUnit1(1113, 45, 137));
    EXPECT_FALSE(reachesUnit1(1111, 45, 137));
    EXPECT_TRUE(reachesUnit1(911, 35, 147));
    EXPECT_FALSE(reachesUnit1(910, 35, 147));
}

TEST_F(ServerSearch, RefusesMalformedKeys) {
    // Each case breaks one rule: an area beyond the 23 known, a rent that is not a plain number, a
    // value outside a key's choices, a missing key, or a place not on the globe. "t" is how a unit
    // shows `tanshin`, but a search has to send "1". In the last case latitude and longitude are
    // swapped, and 137 exceeds 90.
    const std::pair<const char*, Record> cases[] = {
        {"data_output_test.php", {{"block_id", "1,99"}}},
        {"data_output_test.php", {{"min_nedan", "3万"}}},
        {"data_output_test.php", {{"reform", "3"}}},
        {"data_output_test.php", {{"tanshin", "t"}}},
        {"station_result.php", {}},
        {"area_search_test.php", {{"lati", 35}, {"longi", 137}}},
        {"area_search_test.php", {{"distance", 500}, {"lati", "nan"}, {"longi", 137}}},
        {"area_search_test.php", {{"distance", 500}, {"lati", 137}, {"longi", 35}}},
    };
    for (const auto& [script, fields] : cases) {
        EXPECT_TRUE(refused(user.post(script, fields))) << script << testing::PrintToString(fields);
    }
}

TEST_F(ServerSearch, KeepsOneRegisteredConditionAndSearchesByIt) {
    // Having no condition reads as null, but searching by it is refused rather than giving all
    // units.
    EXPECT_TRUE(user.post("user_serach_data_get.php").isNull());
    EXPECT_TRUE(refused(user.post("my_search.php")));

    const Record condition{{"serach_genre", "1"}, {"block_id", "11,3"}, {"min_nedan", "50000"}, {"max_nedan", nullptr}};
    EXPECT_TRUE(accepted(user.post("serach_data_input.php", condition)));
    EXPECT_TRUE(refused(user.post("serach_data_input.php", {{"serach_genre", 1}, {"kind", "2"}})));
    EXPECT_TRUE(refused(user.post("serach_data_input.php", {{"serach_genre", 3}})));
    // Both refused attempts must leave the first condition untouched. The null upper rent comes
    // back as well, since the whole records are compared.
    EXPECT_EQ(user.post("user_serach_data_get.php").record(), condition);
    EXPECT_EQ(user.list("my_search.php"), user.list("data_output_test.php", condition));

    const Record estates{{"serach_genre", "2"}, {"danchi_id", "21,2"}};
    user.post("serach_data_input.php", estates);
    // A new condition replaces the old one entirely, so no area or rent from the first may remain.
    EXPECT_EQ(user.post("user_serach_data_get.php").record(), estates);
    // The stored `danchi_id` does the work of the key `dn` in a direct search.
    EXPECT_EQ(user.list("my_search.php"), user.list("data_output_test.php", {{"dn", "21,2"}}));
    EXPECT_TRUE(ServerUser(server).post("user_serach_data_get.php").isNull());
}

}  // namespace
}  // namespace mirea
