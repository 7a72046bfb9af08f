/*
 * Checks, without an app or a server, how a unit's record becomes the labelled rows and the
 * picture pages of its details. The cases dwell on parts that are null, empty or missing.
 */
#include <gmock/gmock.h>

#include "screens/search/detailRows.h"
#include "support/Printers.h"

namespace mirea {
namespace {

// Searches the three groups of rows in turn and takes the first with that label. The text for a
// missing row keeps it apart from a row whose value is empty.
QString valueOf(const QString& label, const Record& unit) {
    for (const DetailRows& rows : {mainInfoRows(unit), otherInfoRows(unit), equipmentRows(unit)}) {
        const auto row = std::ranges::find(rows, label, &DetailRow::label);
        if (row != rows.end()) return row->value;
    }
    return "no such row";
}

TEST(UnitDetailRows, AreMadeOfThePartsThatHaveAValue) {
    // Flags are told by their exact text: "t" gives "有" for the air conditioner and "1" gives "無",
    // while a lift flag that is neither "t" nor "f" adds nothing and leaves the space after
    // "3/5階". Missing parts take their labels and units with them, so an empty "ep" gives no lone
    // "A".
    const std::tuple<const char*, Record, const char*> cases[] = {
        {"家賃", {{"s_rent", "1234500"}}, "1,234,500円"},
        {"共益費", {{"kyoekihi", 2500}}, "2,500"},
        {"間取り", {{"madori_id", "2DK"}, {"menseki", "45.5"}}, "2DK（専有面積：45.5㎡）"},
        {"住所", {{"address", nullptr}}, ""},
        {"交通機関", {{"comm1", "電車"}, {"comm2", "バス"}}, "電車\nバス"},
        {"交通機関", {{"comm1", ""}, {"comm2", "バス"}}, "バス"},
        {"駐車場",
         {{"parking_romen", "舗装"}, {"parking_normal", "有"}, {"parking_kei", "無"}, {"parking_tokki", "抽選"}},
         "駐車場の路面：舗装\n駐車場（普通）：有\n駐車場（軽）：無\n抽選"},
        {"駐車場", {{"parking_romen", nullptr}, {"parking_kei", "有"}}, "駐車場（軽）：有\n"},
        {"階数", {{"j_floor_num", "3"}, {"tou_floor_num", "5"}, {"ev", "t"}}, "3/5階 （エレベーター有）"},
        {"階数", {{"j_floor_num", "3"}, {"tou_floor_num", "5"}, {"ev", "f"}}, "3/5階 （エレベーター無）"},
        {"階数", {{"j_floor_num", "3"}, {"tou_floor_num", "5"}, {"ev", "1"}}, "3/5階 "},
        {"電気", {{"ep", "30"}}, "30A"},
        {"電気", {{"ep", ""}}, ""},
        {"エアコン", {{"aircon", "t"}}, "有"},
        {"エアコン", {{"aircon", "1"}}, "無"},
        {"その他の設備等", {{"eq_konro", "t"}, {"eq_roka", "f"}, {"eq_dansa", "t"}}, "室内段差解消／ビルトインコンロ"},
        {"その他の設備等", {}, ""},
        {"地域", {{"block_id", "22"}}, "風早区"},
        {"地域", {{"block_id", "24"}}, ""},
        {"棟規模", {{"tou_floor_num", "5"}, {"tou_house_num", "40"}}, "5階建て40戸"},
        {"棟規模", {{"tou_floor_num", ""}, {"tou_house_num", "40"}}, "40戸"},
        {"駐車場敷金", {{"parking_shikikin", "2"}}, "2ヶ月"},
        {"駐車場敷金", {}, ""},
    };
    for (const auto& [label, unit, value] : cases) {
        EXPECT_EQ(valueOf(label, unit), value) << label;
    }
}

TEST(UnitDetailRows, ThePicturesRunFromTheBuildingThroughTheRoomsToTheFloorPlan) {
    // The keys are shuffled to show that the order comes from the numbers in the names. The tenth
    // room is "room_img010", so "room_img10" is ignored. Room 3 has a caption but no picture and
    // gets no page; a null caption becomes an empty one.
    const Record unit{{"madori_img", "plan"},  {"room_img010", "tenth"},   {"room_img010_txt", "庭"},
                      {"room_img10", "stray"}, {"room_img02", "second"},   {"room_img02_txt", nullptr},
                      {"room_img03", ""},      {"room_img03_txt", "浴室"}, {"tou_img", "building"}};
    const auto page = [](const char* picture, const char* caption = "") {
        return Record{{"texture", picture}, {"text", caption}};
    };
    EXPECT_EQ(picturePages(unit), (Records{page("building"), page("second"), page("tenth", "庭"), page("plan")}));
}

}  // namespace
}  // namespace mirea
