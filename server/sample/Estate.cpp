/*
 * Makes the list of estates by joining each row of the article table to its entry in SITES and
 * drawing the rest from a Random seeded by the estate's id. For each row, locate runs before
 * build, because the price in build needs the walking time and both draw from the same generator.
 * The list is made at the first call of Estate::all() and then shared.
 */
#include "sample/Estate.h"

#include <cmath>
#include <numbers>

#include "Random.h"
#include "findRow.h"
#include "networkutil/ArticleNameUtil.h"
#include "networkutil/BlockUtil.h"

namespace mirea::server {
namespace {

/// Station 1, where `make run` puts the user.
constexpr Position ORIGIN{35.0, 137.0};
constexpr int METRES_PER_MINUTE = 80;

struct Site {
    const char* estate;
    const char* station;
    const char* town;
};

constexpr Site SITES[] = {
    {"2", "1", "本町"},      {"73", "1", "港町"},      {"3", "2", "かもめ台"},   {"4", "3", "浜通"},
    {"53", "3", "渚町"},     {"61", "4", "若菜"},      {"69", "4", "菜の花"},    {"14", "6", "楓野"},
    {"15", "7", "もみじ台"}, {"16", "8", "鈴懸"},      {"17", "8", "並木"},      {"20", "10", "浜町"},
    {"19", "10", "松風台"},  {"56", "11", "白砂"},     {"21", "13", "花霞"},     {"42", "12", "大手町"},
    {"44", "12", "京町"},    {"22", "14", "桜庭"},     {"24", "15", "さくら台"}, {"29", "15", "八重"},
    {"66", "14", "花見"},    {"30", "16", "東雲"},     {"33", "17", "あけぼの"}, {"41", "17", "朝日ヶ丘"},
    {"43", "16", "日の出"},  {"63", "18", "川端"},     {"65", "19", "柳橋"},     {"25", "18", "青柳"},
    {"40", "20", "月見坂"},  {"45", "22", "望月"},     {"64", "20", "弓張"},     {"70", "21", "千草"},
    {"71", "23", "学園"},    {"72", "21", "撫子"},     {"55", "24", "風早"},     {"62", "25", "風の丘"},
    {"54", "26", "鈴町"},    {"28", "27", "美鈴が原"}, {"38", "28", "小春"},     {"34", "29", "日向"},
    {"68", "29", "中央"},    {"35", "30", "水瀬"},     {"36", "30", "清水"},     {"37", "32", "穂波"},
    {"39", "33", "稲穂台"},  {"46", "34", "照香"},     {"57", "34", "香町"},     {"67", "34", "ひかり野"},
    {"48", "35", "星見"},    {"49", "35", "すばる台"}, {"50", "35", "天川"},     {"47", "36", "茜沢"},
    {"51", "36", "夕映台"}};
// This compares only the counts. Every id and station in SITES must also match its table, because
// locate dereferences what it looks up.
static_assert(std::size(SITES) == ArticleNameUtil::ARTICLE_ARRAY.size());

/// The stations wind outwards from the first, so that every wider search around it finds more.
Position stationPosition(int station) {
    // Station 1 lies exactly at ORIGIN. Station 3 is 1500 metres out at 1.65 radians clockwise
    // from north, so about 1495 metres east and 119 south.
    const double metres = 750.0 * (station - 1);
    const double bearing = 0.55 * station;
    return ORIGIN.moved(metres * std::sin(bearing), metres * std::cos(bearing));
}

void locate(Estate& estate, const ArticleNameUtil::Row& row, Random& random) {
    const Site& site = *findRow(SITES, &Site::estate, row.id);
    estate.station = *findRow(StationUtil::STATION_ARRAY, &StationUtil::Row::station_id, site.station);
    estate.blockId = findRow(BlockUtil::BLOCK_ARRAY, &BlockUtil::Row::name, row.ward)->block_id;
    estate.town = site.town;

    const std::string ward = row.ward;
    // Only a ward ending in 区 is given its city in front; other names stand alone.
    const std::string city = ward.ends_with("区") ? std::string(row.sphere) + "市" : "";
    estate.address = city + ward + estate.town + std::to_string(random.between(1, 5)) + "丁目";
    estate.address += std::to_string(random.between(1, 28));

    const int station = std::stoi(site.station);
    estate.walkMinutes = random.between(2, station <= 2 ? 5 : 14);
    // The distance follows from the walking time, so the two agree: 5 minutes put the estate 400
    // metres from its station.
    const double metres = estate.walkMinutes * METRES_PER_MINUTE;
    const double bearing = random.between(0, 359) * std::numbers::pi / 180;
    estate.position = stationPosition(station).moved(metres * std::sin(bearing), metres * std::cos(bearing));
}

void build(Estate& estate, Random& random) {
    estate.mansion = !estate.name.ends_with("団地");
    // The first estate has a lift and a caretaker, so that one of its units can show every icon.
    const bool first = estate.id == ArticleNameUtil::ARTICLE_ARRAY.front().id;
    // The range starts at 6 because a lift needs more than 5 floors; among the other estates only
    // those of 8 floors get one.
    estate.floors = estate.mansion || first ? random.between(6, 12) : random.pick({4, 5, 5, 5, 5, 8});
    estate.lift = estate.floors > 5;
    estate.caretaker = first || random.chance(estate.mansion ? 70 : 20);
    estate.year = estate.mansion ? random.between(1996, 2021) : random.between(1970, 1994);
    estate.buildings = estate.mansion ? random.between(1, 3) : random.between(4, 12);
    estate.unitsPerFloor = random.between(4, 6);
    // Built in 2000, 10 minutes away and with a draw of 100, an estate costs 640 + 630 + 100 - 80
    // = 1290. Even from 1970 at 14 minutes it stays positive, at 528 or more.
    estate.yenPerSquareMetre = 640 + (estate.year - 1970) * 21 + random.between(0, 160) - estate.walkMinutes * 8;
}

std::vector<Estate> makeEstates() {
    std::vector<Estate> estates;
    for (const auto& row : ArticleNameUtil::ARTICLE_ARRAY) {
        // The reference holds only until the next emplace_back, which may move the elements.
        Estate& estate = estates.emplace_back();
        estate.id = row.id;
        estate.name = row.name;
        Random random(estate.seed());
        locate(estate, row, random);
        build(estate, random);
    }
    return estates;
}

}  // namespace

const std::vector<Estate>& Estate::all() {
    // The vector never changes after this, so units can keep pointers to its elements.
    static const std::vector<Estate> estates = makeEstates();
    return estates;
}

}  // namespace mirea::server
