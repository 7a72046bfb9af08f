/*
 * Turns a unit and its estate into one flat JSON record of texts. unitRecord runs the add
 * functions one after another on the same object, each filling its own group of keys, and finally
 * blanks many of them for a bare unit. Invented details come from generators seeded by the estate
 * or the unit, so a record is the same at each request, and units of one estate agree on the
 * estate's details.
 */
#include "sample/unitRecord.h"

#include <QLocale>

#include "Random.h"

namespace mirea::server {
namespace {

using std::to_string;

struct RoomPicture {
    const char* subject;
    const char* caption;
};

// Order matters: a unit shows the first roomPictures entries. Drawn units have 3 to 8, so the last
// two appear only for the unit that is given all ten. The subject becomes part of the picture's
// path.
constexpr RoomPicture ROOM_PICTURES[Unit::MOST_ROOM_PICTURES] = {{"living", "リビング"},
                                                                 {"kitchen", "キッチン"},
                                                                 {"bedroom", "洋室"},
                                                                 {"bath", "浴室"},
                                                                 {"balcony", "バルコニーからの眺め"},
                                                                 {"tatami", "和室"},
                                                                 {"washroom", "洗面所"},
                                                                 {"entrance", "玄関"},
                                                                 {"toilet", "トイレ"},
                                                                 {"park", "敷地内の公園"}};

// Flags are drawn in this order as the last draws of addFittings, so a key added at the end leaves
// the others as they were.
constexpr const char* EQUIPMENT[] = {"eq_tesuri",   "eq_dansa",       "eq_roka",     "eq_shaon",       "eq_kanri24",
                                     "eq_emg_call", "eq_interphone",  "eq_takuhai",  "eq_double_lock", "eq_auto_lock",
                                     "eq_moniter",  "eq_pear_window", "eq_shoesbox", "eq_trank_ev",    "eq_yokushitsu",
                                     "eq_shower",   "eq_konro"};

constexpr const char* ASPECTS[] = {
    "緑に囲まれた、日当たりのよい住まいです。棟と棟の間が広く、風が気持ちよく通ります。",
    "買い物にも通勤にも便利な立地です。初めてのひとり暮らしにも、ご家族にもおすすめです。",
    "敷地内に公園と集会所があり、子育て世帯からご年配の方まで安心して暮らせます。",
    "静かな住宅街にある、落ち着いた住まいです。春には敷地の桜並木が見事に咲きます。",
    "南向きのバルコニーから街並みを見渡せます。共用部は毎日清掃しています。"};

constexpr const char* NEIGHBOURHOODS[] = {"スーパーまで徒歩4分、郵便局まで徒歩6分。小児科と歯科も近くにあります。",
                                          "駅前の商店街まで歩いてすぐ。図書館や市民プールも徒歩圏内です。",
                                          "川沿いの遊歩道は散歩やジョギングに人気です。保育園まで徒歩3分。",
                                          "コンビニエンスストアまで徒歩2分。総合病院へはバスで約10分です。", ""};

constexpr const char* COMMENTS[] = {
    "朝の光がたっぷり入る、明るいお部屋です。", "収納が多く、お部屋をすっきり広く使えます。",
    "壁紙と床を張り替えました。ぜひ内覧でお確かめください。", "礼金・仲介手数料・更新料はいただきません。", ""};

/// What is empty in the record of a unit whose particulars have not been entered.
constexpr const char* PARTICULARS[] = {"address",
                                       "map_url",
                                       "nyukyo_mess",
                                       "nairan_res",
                                       "nairan_form",
                                       "shuhen_info",
                                       "recom_txt",
                                       "comm1",
                                       "comm2",
                                       "parking_romen",
                                       "parking_normal",
                                       "parking_kei",
                                       "parking_tokki",
                                       "parking_shikikin",
                                       "ev",
                                       "tou_floor_num",
                                       "tou_house_num",
                                       "tou_num",
                                       "ep",
                                       "net_id",
                                       "kyoutyou_id",
                                       "water_id",
                                       "gas_id",
                                       "toilet_id",
                                       "bath_id",
                                       "kyutou_id",
                                       "senmen_kyutou_id",
                                       "amido_id",
                                       "fan_id",
                                       "jhscool",
                                       "school",
                                       "madori_note",
                                       "block_img",
                                       "dan_img"};

// Not every yes or no uses this form: some keys in addMarks take 1 and 0, and mansion_flg takes 1
// and 2.
const char* flag(bool yes) {
    return yes ? "t" : "f";
}

// The fixed English locale groups digits with commas whatever the server's own locale is: 59500
// gives 59,500円.
std::string yen(int amount) {
    return QLocale(QLocale::English).toString(amount).toStdString() + "円";
}

// The codes are 1 for remodelled and 2 for renovated, joined by a comma when both hold.
const char* reform(const Unit& unit) {
    if (unit.remodelled) return unit.renovated ? "1,2" : "1";
    return unit.renovated ? "2" : "";
}

void addIdentity(Json& record, const Unit& unit) {
    const Estate& estate = *unit.estate;
    // The unit's id goes under jyuto_id; plain id is the estate's.
    record["jyuto_id"] = unit.id;
    record["id"] = estate.id;
    record["dan_name"] = estate.name;
    record["tou_name"] = to_string(unit.building);
    // Floor 3, door 4 gives 304. The number repeats across buildings, so it identifies a dwelling
    // only together with tou_name.
    record["j_number"] = to_string(unit.roomNumber());
    record["j_floor_num"] = to_string(unit.floor);
    record["address"] = estate.address;
    record["block_id"] = estate.blockId;
    record["station_id"] = estate.station.station_id;
    record["madori_id"] = unit.plan.text;
    record["menseki"] = QString::number(unit.squareMetres, 'f', 2).toStdString();
    // The rent is written as bare digits, unlike the sums below. A rent of 59500 gives a deposit
    // of 119,000円 and a required income of 238,000円.
    record["s_rent"] = to_string(unit.rent);
    record["sikikin"] = yen(unit.rent * 2) + "（家賃の2ヶ月分）";
    record["syuunyuu"] = "月収" + yen(unit.rent * 4) + "以上（家賃の4倍）";
}

void addMarks(Json& record, const Unit& unit) {
    record["yokoku_flg"] = flag(unit.announced);
    record["betuwaku_flg"] = flag(unit.separateQuota);
    record["kind_id"] = unit.kind.text;
    record["tanshin"] = flag(unit.forSingles);
    record["ev"] = flag(unit.estate->lift);
    // The eq_ keys are not in PARTICULARS, so a bare unit's caretaker has to be held back here;
    // the lift under ev is blanked later.
    record["eq_kanrinin"] = flag(unit.estate->caretaker && !unit.bare);
    record["baria_id"] = unit.barrierFree ? "対応" : "非対応";
    record["recom"] = flag(unit.recommended);
    record["reform"] = reform(unit);
    record["free_rent"] = unit.freeMonths > 0 ? to_string(unit.freeMonths) : "";
    record["sokunyukyo"] = unit.readyNow ? "1" : "0";
    record["mansion_flg"] = unit.estate->mansion ? "1" : "2";
    record["nairankanou"] = unit.takesViewingDate ? "1" : "0";
}

void addEstate(Json& record, const Estate& estate) {
    // Offsets 1 and 2 here and in addParking keep these draws apart from those that made the
    // estate, whose seed has no offset. Seeds of estates are 1000 apart, so small offsets never
    // run into the next estate.
    Random random(estate.seed() + 1);
    // Dwellings of one building: 5 floors of 4 make 20, and 6 such buildings are written as 6棟
    // 120戸.
    const int dwellings = estate.floors * estate.unitsPerFloor;
    record["dan_aspect"] = random.pick(ASPECTS);
    record["shuhen_info"] = random.pick(NEIGHBOURHOODS);
    // A lift doubles the step from 100 to 200 yen, so the same draw of 20 gives 2000 without one
    // and 4000 with one.
    record["kyoekihi"] = to_string(random.between(12, 28) * (estate.lift ? 200 : 100));
    record["tou_kouzou"] = estate.floors > 9 ? "鉄骨鉄筋コンクリート造" : "鉄筋コンクリート造";
    record["tou_year"] = to_string(estate.year) + "年";
    record["tou_floor_num"] = to_string(estate.floors);
    record["tou_house_num"] = to_string(dwellings);
    record["tou_num"] = to_string(estate.buildings) + "棟 " + to_string(estate.buildings * dwellings) + "戸";
    record["comm1"] = std::string(estate.station.railway) + "「" + estate.station.name + "」駅 徒歩" +
                      to_string(estate.walkMinutes) + "分";
    record["comm2"] = random.chance(70) ? "ミレアバス「" + estate.town + "」停 徒歩2分" : "";
    record["jhscool"] = std::string(estate.station.name) + "中学校";
    record["school"] = estate.town + "小学校";
    record["kyoutyou_id"] = random.pick({"地上デジタル", "地上デジタル・BS", "地上デジタル・BS・CS"});
    record["net_id"] = random.pick({"光回線対応", "光回線・CATV対応", "インターネット無料", ""});
    record["water_id"] = "公営水道・公共下水";
    record["gas_id"] = random.pick({"都市ガス", "都市ガス", "プロパンガス"});
}

void addParking(Json& record, const Estate& estate) {
    Random random(estate.seed() + 2);
    // The fee runs from 4000 to 10,000 in steps of 500, so the small-car price, 1000 less, stays
    // at 3000 or more.
    const int fee = random.between(8, 20) * 500;
    record["parking_romen"] = random.pick({"アスファルト", "アスファルト", "コンクリート"});
    record["parking_normal"] = "月額" + yen(fee);
    record["parking_kei"] = random.chance(70) ? "月額" + yen(fee - 1000) : "";
    record["parking_tokki"] = random.pick({"空き状況はお問い合わせください。", "2台目のご契約もご相談ください。", ""});
    record["parking_shikikin"] = random.pick({"1", "2", "3"});
}

void addFittings(Json& record, const Unit& unit) {
    // Seeded by the unit, so neighbours differ. Unit seeds lie above 100,000 and the highest
    // estate id, 73, gives 73,000, so the two ranges do not meet.
    Random random(unit.seed());
    const bool modern = unit.estate->mansion || unit.renovated;
    // Only a modern unit draws here, so changing what counts as modern also changes the later
    // draws of the units affected.
    record["ep"] = modern ? random.pick({"40", "50"}) : "30";
    record["aircon"] = flag(random.chance(modern ? 80 : 30));
    record["toilet_id"] = modern ? "洋式（温水洗浄便座付）" : "洋式";
    record["bath_id"] = modern ? "ユニットバス（追いだき付）" : "浴槽・シャワー付";
    record["kyutou_id"] = "有";
    record["senmen_kyutou_id"] = modern || unit.remodelled ? "有" : "無";
    record["amido_id"] = random.pick({"有", "有", "無"});
    record["fan_id"] = modern ? "レンジフード" : "プロペラファン";
    record["recom_txt"] = random.pick(COMMENTS);
    record["madori_note"] =
        random.pick({"ペットの飼育はできません。", "図面と現況が異なる場合は現況を優先します。", ""});
    // A bare unit gets a share of 0 instead of blank values, because the equipment keys are flags
    // and are not in PARTICULARS.
    const int share = unit.bare ? 0 : modern ? 55 : 20;
    for (const char* key : EQUIPMENT)
        record[key] = flag(random.chance(share));
}

void addViewingNotes(Json& record, const Unit& unit) {
    // Tests takesViewingDate and not announced, since the unit with every mark has both and should
    // offer dates.
    if (unit.takesViewingDate) {
        record["nairan_res"] = "随時（水曜日を除く）";
        // A unit ready now gets the note on the viewing itself, any other the note on the wait
        // before moving in.
        record["nairan_form"] = unit.readyNow ? "内覧は30分ほどです。現地でお待ち合わせします。" : "";
        record["nyukyo_mess"] = unit.readyNow ? "" : "ご契約から入居まで3週間ほどかかります。";
    } else {
        record["nairan_res"] = "補修工事の完了後";
        record["nairan_form"] = "内覧できる日が決まりしだい、担当者からご連絡します。";
        record["nyukyo_mess"] = "補修工事中のため、入居は2ヶ月ほど先になります。";
    }
}

// Pictures are addressed by subject and unit id, as in pictures/kitchen/12.png below baseUrl. The
// map link reuses the guide picture and is given only to units with door 4, so that records both
// with and without it occur.
void addPictures(Json& record, const Unit& unit, const std::string& baseUrl) {
    const auto picture = [&](const char* subject, bool present = true) {
        return present ? baseUrl + "pictures/" + subject + "/" + unit.id + ".png" : "";
    };
    record["tou_img"] = picture("building", unit.hasBuildingPicture);
    record["madori_img"] = picture("plan", unit.hasPlanPicture);
    record["block_img"] = picture("site");
    record["dan_img"] = picture("guide");
    // The region is on no real map, so a unit's own map link leads to its guide map.
    record["map_url"] = picture("guide", unit.door == 4);

    // Units with door 6 keep their pictures but lose the captions, which gives readers of the
    // record that case too.
    const bool captioned = unit.door != 6;
    // A bare unit gets no room keys at all. Any other gets all ten pairs, with nothing in those
    // past its number of pictures.
    for (int index = 0; index < Unit::MOST_ROOM_PICTURES && !unit.bare; ++index) {
        const bool present = index < unit.roomPictures;
        // The zero belongs to the prefix and is no padding: index 0 gives room_img01 and index 9
        // gives room_img010.
        const std::string key = "room_img0" + to_string(index + 1);
        record[key] = picture(ROOM_PICTURES[index].subject, present);
        record[key + "_txt"] = present && captioned ? ROOM_PICTURES[index].caption : "";
    }
}

}  // namespace

Json unitRecord(const Unit& unit, const std::string& baseUrl) {
    Json record;
    addIdentity(record, unit);
    addMarks(record, unit);
    addEstate(record, *unit.estate);
    addParking(record, *unit.estate);
    addFittings(record, unit);
    addViewingNotes(record, unit);
    addPictures(record, unit, baseUrl);
    // This must stay last, because the add functions have already filled these keys and would
    // overwrite the blanks. Building and plan pictures are not in the list; their own flags on the
    // unit decide them.
    if (unit.bare) {
        for (const char* key : PARTICULARS)
            record[key] = "";
    }
    return record;
}

}  // namespace mirea::server
