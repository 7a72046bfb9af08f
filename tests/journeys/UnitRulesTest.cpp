/*
 * Checks the rules for units without starting the app: which feature icons a record gets, how each
 * order sorts and which units the refine boxes let through. Records go straight into
 * featureIcons(), sortUnits() and refineUnits(), and idsOf() turns a resulting list into a short
 * text to compare.
 */
#include <gmock/gmock.h>

#include "screens/search/refineUnits.h"
#include "support/Printers.h"
#include "utils/featureIcons.h"
#include "utils/sortUnits.h"

namespace mirea {
namespace {

QString idsOf(const Records& units) {
    QString ids;
    for (const Record& unit : units) {
        ids += unit.text("id");
    }
    return ids;
}

TEST(UnitRules, IconsFollowExactValuesWithTheRentKindFirst) {
    // The kind's number leads and the rest ascend, whatever the order of the members: free_rent
    // "1" gives 13 and "3" gives 15. The last record gets none, since values must match exactly:
    // "2,1" is not "1,2", and baria_id needs 対応.
    const std::pair<Record, std::vector<int>> cases[] = {
        {{{"free_rent", "3"},
          {"recom", "t"},
          {"reform", "1,2"},
          {"baria_id", "対応"},
          {"eq_kanrinin", "t"},
          {"ev", "t"},
          {"tanshin", "t"},
          {"kind_id", "SOHO向け住宅"}},
         {9, 5, 6, 7, 8, 10, 11, 12, 15}},
        {{{"kind_id", "定期借家住宅"}, {"reform", "2"}, {"free_rent", "1"}}, {0, 11, 13}},
        {{{"kind_id", "地域優良賃貸住宅（高齢者型）"}, {"reform", "1"}}, {4, 10}},
        {{{"kind_id", "一般賃貸住宅"}, {"baria_id", "t"}, {"ev", "f"}, {"reform", "2,1"}, {"recom", nullptr}}, {}},
    };
    for (const auto& [unit, numbers] : cases) {
        EXPECT_EQ(featureIcons(unit), numbers) << testing::PrintToString(unit);
    }
}

TEST(UnitRules, SortsCompareNumbersAsNumbersAndPutWhatIsNoneLast) {
    const auto unit = [](const char* id, const Value& rent, const char* estate, const char* building, const char* room,
                         const char* block, const char* plan, const char* area) {
        return Record{{"id", id},         {"s_rent", rent},    {"dan_name", estate}, {"tou_name", building},
                      {"j_number", room}, {"block_id", block}, {"madori_id", plan},  {"menseki", area}};
    };
    const Records units = {
        unit("a", nullptr, "B", "10", "1", "10", "2DK", "nan"),
        unit("b", "1000", "B", "9", "100", "9", "10K", "40.5"),
        unit("c", "980", "B", "9", "99", "", "2DK", "40.25"),
        unit("d", "応相談", "a", "1", "1", "2", "1K", "100"),
        unit("e", 1000, "A", "", "1", "9", "", "9"),
    };
    // Ties keep the given order, so b stays before e at a rent of 1000. A null, 応相談 and "nan" go
    // last in both directions. Names compare by case, with A and B before a, and rooms as numbers,
    // 99 before 100. 間取 compares as text: the empty plan comes first and 10K precedes 1K.
    const std::map<QString, QString> expected = {
        {"家賃安い順", "cbead"}, {"住戸名", "ecbad"},     {"地域", "dbeac"},       {"家賃高い順", "becad"},
        {"間取", "ebdac"},       {"面積広い順", "dbcea"}, {"面積狭い順", "ecbda"},
    };
    for (const UnitOrder& order : UNIT_ORDERS) {
        EXPECT_EQ(idsOf(sortUnits(units, order)), expected.at(order.text)) << order.text;
    }
}

TEST(UnitRules, TheFirstTwoBoxesNarrowAndTheOtherTwoAdmitEitherKind) {
    const auto unit = [](const char* id, const char* ready, const char* mansion, const char* reform) {
        return Record{{"id", id}, {"sokunyukyo", ready}, {"mansion_flg", mansion}, {"reform", reform}};
    };
    const Records units = {unit("a", "1", "1", "2"), unit("b", "1", "2", "1"), unit("c", "t", "1", "1"),
                           unit("d", "1", "1", "1,2")};
    // This binding compiles only while there are exactly four boxes, and their order gives them
    // their names here.
    const auto& [ready, mansion, remodel, renovation] = REFINE_BOXES;
    // Each box wants an exact value, so c with "t" is not ready and d with "1,2" is neither kind.
    // With both kinds ticked, the remodelled units come before the renovated ones: "bca", not
    // "abc".
    const std::pair<std::vector<RefineBox>, QString> cases[] = {
        {{}, "abcd"},
        {{ready}, "abd"},
        {{ready, mansion}, "ad"},
        {{remodel}, "bc"},
        {{renovation}, "a"},
        {{remodel, renovation}, "bca"},
        {{ready, remodel, renovation}, "ba"},
    };
    for (const auto& [ticked, ids] : cases) {
        EXPECT_EQ(idsOf(refineUnits(units, ticked)), ids);
    }
}

}  // namespace
}  // namespace mirea
