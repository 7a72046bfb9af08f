/*
 * Collects the icon numbers of a unit by comparing its texts with a table of keys and values. Only
 * an exact match counts.
 */
#include "utils/featureIcons.h"

namespace mirea {
namespace {

struct FeatureIcon {
    std::string_view key;
    QStringView value;
    int number;
};

// The order of the entries is the order on the row. A value may stand in two entries: the reform
// value "1,2" gives both 10 and 11, whereas "2,1" would give neither.
constexpr FeatureIcon FEATURE_ICONS[] = {
    {"kind_id", u"定期借家住宅", 0},
    {"kind_id", u"特定優良賃貸住宅", 1},
    {"kind_id", u"高齢者向け優良賃貸住宅", 2},
    {"kind_id", u"地域優良賃貸住宅（一般型）", 3},
    {"kind_id", u"地域優良賃貸住宅（高齢者型）", 4},
    {"kind_id", u"SOHO向け住宅", 9},
    {"tanshin", u"t", 5},
    {"ev", u"t", 6},
    {"eq_kanrinin", u"t", 7},
    {"baria_id", u"対応", 8},
    {"reform", u"1", 10},
    {"reform", u"2", 11},
    {"reform", u"1,2", 10},
    {"reform", u"1,2", 11},
    {"recom", u"t", 12},
    {"free_rent", u"1", 13},
    {"free_rent", u"2", 14},
    {"free_rent", u"3", 15},
};

}  // namespace

std::vector<int> featureIcons(const ArticleRecord& unit) {
    std::vector<int> numbers;
    for (const auto& [key, value, number] : FEATURE_ICONS) {
        if (unit.text(key) == value) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace mirea
