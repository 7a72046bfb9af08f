/*
 * Converts between the choices on the search screens and the fields that a search sends. Rent
 * choices are computed from the bands, while the other conditions come from one table whose order
 * gives the row positions. otherConditionFields() joins chosen rows into fields, and
 * otherConditionPositions() finds the rows again from such fields.
 */
#include "networkutil/searchCondition.h"

#include <QStringList>

namespace mirea {
namespace {

constexpr int BAND_COUNT = 15;
constexpr int BAND_WIDTH = 10000;

struct OtherCondition {
    const char* text;
    const char* key;
    const char* value;
};

// The server compares the floor values letter for letter, the odd brackets of the third included.
constexpr auto OTHER_CONDITIONS = std::to_array<OtherCondition>({
    {"即入居可能住宅", "sokunyukyo", "1"},
    {"単身入居可", "tanshin", "1"},
    {"エレベーター有", "ev", "1"},
    {"エレベーター無（1階）", "tou_floor_num_1", "エレベーター無（1階）"},
    {"エレベーター無（2～3階）", "tou_floor_num_2", "エレベーター無（2～3階）"},
    {"エレベーター無(4～5階)", "tou_floor_num_3", "エレベーター無(4～5階)"},
    {"車椅子対応", "baria_id", "1"},
    {"リモデル", "reform", "1"},
    {"リノベーション住宅", "reform", "2"},
    {"オススメ住宅", "recom", "1"},
    {"フリーレント1ヶ月", "free_rents", "1"},
    {"フリーレント2ヶ月", "free_rents", "2"},
    {"フリーレント3ヶ月", "free_rents", "3"},
});

}  // namespace

Records RentBound::rows() const {
    Records rows{{{"text", noLimit}, {"nedan", nullptr}}};
    for (int band = 1; band <= BAND_COUNT; ++band) {
        // Band 3 gives 30000 as a lower bound (offset 0) and 40000 as an upper one (offset 10000),
        // under the same label.
        rows.push_back(
            {{"text", QString::number(band) + "万円台"}, {"nedan", QString::number(band * BAND_WIDTH + offset)}});
    }
    return rows;
}

// The amount must equal a row's text exactly: 50000 is row 5 of the lower bound but row 4 of the
// upper, and 55000 falls back to row 0.
int RentBound::positionOf(const Value& nedan) const {
    const Records choices = rows();
    const auto found = std::ranges::find(choices, nedan.text(), [](const Record& row) { return row.text("nedan"); });
    return found == choices.end() ? 0 : static_cast<int>(found - choices.begin());
}

Records otherConditions() {
    Records rows;
    for (const auto& [text, key, value] : OTHER_CONDITIONS) {
        rows.push_back({{"text", text}, {"key", key}, {"value", value}});
    }
    return rows;
}

Record otherConditionFields(const Records& rows) {
    Record fields;
    for (const Record& row : rows) {
        const std::string key = row.text("key").toStdString();
        // Choosing both `reform` rows gives "1,2" rather than letting the second replace the
        // first.
        fields.set(key, fields.contains(key) ? fields.text(key) + ',' + row.text("value") : row.text("value"));
    }
    return fields;
}

std::vector<int> otherConditionPositions(const Record& fields) {
    std::vector<int> positions;
    for (int position = 0; position < std::ssize(OTHER_CONDITIONS); ++position) {
        const OtherCondition& condition = OTHER_CONDITIONS[position];
        // Whole pieces are compared, so `free_rents` "1,3" gives positions 10 and 12. A table
        // value must therefore contain no comma.
        if (fields.text(condition.key).split(',').contains(QString(condition.value))) positions.push_back(position);
    }
    return positions;
}

}  // namespace mirea
