/*
 * Turns a unit's record into the labelled rows and the pictures of its detail. Each table is a
 * list of rules that rowsOf() applies to the record in order, and a rule gets its text from a
 * function or from phrases strung together. The pictures are gathered apart from that, by trying
 * the record's image keys one after the other.
 */
#include "screens/search/detailRows.h"

#include <QStringList>

#include <span>

#include "networkutil/CodeGroup.h"
#include "utils/AddCommaForPrice.h"
#include "utils/unitTexts.h"

namespace mirea {
namespace {

// The number is appended without padding, so the 0 stays in front of it: 1 gives "room_img01" and
// 10 gives "room_img010".
constexpr std::string_view ROOM_IMG_CONST = "room_img0";
constexpr int MAX_ROOM_IMG_NUM = 10;

struct Equipment {
    std::string_view key;
    const char* name;
};

constexpr Equipment OTHER_EQUIPMENT[] = {
    {"eq_tesuri", "手摺りの設置（浴室、トイレ等）"},
    {"eq_dansa", "室内段差解消"},
    {"eq_roka", "滑りにくい共用廊下"},
    {"eq_shaon", "遮音性の向上"},
    {"eq_kanri24", "24時間換気システム"},
    {"eq_emg_call", "住宅内非常コール対応"},
    {"eq_interphone", "インターホン・緊急通報システム"},
    {"eq_takuhai", "宅配ボックス"},
    {"eq_double_lock", "ダブル施錠"},
    {"eq_auto_lock", "オートロック"},
    {"eq_moniter", "モニター付インターホン"},
    {"eq_pear_window", "ペアガラス"},
    {"eq_shoesbox", "シューズボックスの設置"},
    {"eq_trank_ev", "トランク付きエレベーター"},
    {"eq_yokushitsu", "浴室乾燥機"},
    {"eq_shower", "シャワー付洗面台"},
    {"eq_kanrinin", "管理人駐在"},
    {"eq_konro", "ビルトインコンロ"},
};

/// A key's value between two fixed texts, or nothing at all when it has none.
struct Phrase {
    // An empty value takes the fixed texts with it: with "A" after it, "30" becomes "30A", while
    // an empty value gives no lone "A".
    QString of(const ArticleRecord& unit) const {
        const QString value = unit.text(key);
        return value.isEmpty() ? QString() : before + value + after;
    }

    std::string_view key;
    // The order of the members is that of the initialisers: the text after the value comes second,
    // the text before it third.
    const char* after = "";
    const char* before = "";
};

/// A row's value is what its function gives or, without one, its phrases one after the other.
struct RowRule {
    // A bare key is short for one phrase without fixed texts.
    RowRule(const char* label, std::string_view key) : RowRule(label, {Phrase{key}}) {}
    RowRule(const char* label, std::initializer_list<Phrase> phrases) : label(label), phrases(phrases) {}
    RowRule(const char* label, QString (*function)(const Record&)) : label(label), function(function) {}

    const char* label;
    std::vector<Phrase> phrases;
    // Null in a rule made of phrases, which is how rowsOf() tells the two kinds apart.
    QString (*function)(const Record&) = nullptr;
};

DetailRows rowsOf(const ArticleRecord& unit, std::span<const RowRule> rules) {
    DetailRows rows;
    for (const RowRule& rule : rules) {
        QString value = rule.function ? rule.function(unit) : QString();
        for (const Phrase& phrase : rule.phrases) {
            value += phrase.of(unit);
        }
        // A row is added even when its value is empty, so a table has the same rows in the same
        // order for every unit.
        rows.push_back({rule.label, value});
    }
    return rows;
}

QString commonFeeText(const ArticleRecord& unit) {
    return AddCommaForPrice::addComma(unit.text("kyoekihi"));
}

QString floorText(const ArticleRecord& unit) {
    const QString ev = unit.text("ev");
    // Any value but "t" and "f" leaves the lift unmentioned. Floor 3 of 5 with "t" reads "3/5階
    // （エレベーター有）".
    const char* lift = ev == "t" ? "（エレベーター有）" : ev == "f" ? "（エレベーター無）" : "";
    return unit.text("j_floor_num") + "/" + unit.text("tou_floor_num") + "階 " + lift;
}

QString airConditionerText(const ArticleRecord& unit) {
    // Unlike the lift, an air conditioner has no third case: an empty value reads as "無".
    return unit.text("aircon") == "t" ? "有" : "無";
}

QString otherEquipmentText(const ArticleRecord& unit) {
    QStringList names;
    for (const auto& [key, name] : OTHER_EQUIPMENT) {
        // Only an exact "t" counts, and the names keep the order of the table whatever the
        // record's order is.
        if (unit.text(key) == "t") names << name;
    }
    return names.join("／");
}

QString areaName(const ArticleRecord& unit) {
    return areas().nameOf(unit.text("block_id"));
}

}  // namespace

QString floorPlanText(const ArticleRecord& unit) {
    return unit.text("madori_id") + "（専有面積：" + unit.text("menseki") + "㎡）";
}

DetailRows mainInfoRows(const ArticleRecord& unit) {
    // clang-format off
    static const RowRule rules[] = {
        {"住戸名", unitName},
        {"住所", "address"},
        {"家賃", rentText},
        {"共益費", commonFeeText},
        {"敷金（保証金）", "sikikin"},
        {"間取り", floorPlanText},
        {"構造", "tou_kouzou"},
        {"完成年", "tou_year"},
    };
    // clang-format on
    return rowsOf(unit, rules);
}

DetailRows otherInfoRows(const ArticleRecord& unit) {
    // The line break belongs to the phrase before it, so a missing phrase leaves no blank line:
    // with only "comm2" filled, the value is that text alone.
    static const RowRule rules[] = {
        {"交通機関", {Phrase{"comm1", "\n"}, Phrase{"comm2"}}},
        {"駐車場",
         {Phrase{"parking_romen", "\n", "駐車場の路面："}, Phrase{"parking_normal", "\n", "駐車場（普通）："},
          Phrase{"parking_kei", "\n", "駐車場（軽）："}, Phrase{"parking_tokki"}}},
        {"階数", floorText},
        {"収入基準", "syuunyuu"},
    };
    return rowsOf(unit, rules);
}

DetailRows equipmentRows(const ArticleRecord& unit) {
    // Built on the first call and reused by later ones, which works because the rules hold keys
    // and functions but nothing of a unit.
    static const RowRule rules[] = {
        {"電気", {Phrase{"ep", "A"}}},
        {"共聴", "kyoutyou_id"},
        {"上下水道", "water_id"},
        {"ガス", "gas_id"},
        {"便所", "toilet_id"},
        {"浴室", "bath_id"},
        {"台所給湯", "kyutou_id"},
        {"洗面所給湯", "senmen_kyutou_id"},
        {"網戸", "amido_id"},
        {"エアコン", airConditionerText},
        {"台所換気扇", "fan_id"},
        {"ネット環境", {Phrase{"net_id", "\n"}}},
        {"その他の設備等", otherEquipmentText},
        {"地域", areaName},
        {"棟規模", {Phrase{"tou_floor_num", "階建て"}, Phrase{"tou_house_num", "戸"}}},
        {"団地規模", "tou_num"},
        {"中学校", "jhscool"},
        {"小学校", "school"},
        {"駐車場敷金", {Phrase{"parking_shikikin", "ヶ月"}}},
        {"住宅の特記事項", "madori_note"},
    };
    return rowsOf(unit, rules);
}

Records picturePages(const ArticleRecord& unit) {
    Records pages;
    const auto addPage = [&](std::string_view key, const QString& caption = {}) {
        // A picture without an address gets no page, so gaps in the numbering close up: with room
        // pictures 1 and 3 only, 3 directly follows 1.
        if (!unit.text(key).isEmpty()) pages.push_back({{"texture", unit.text(key)}, {"text", caption}});
    };
    addPage("tou_img");
    for (int number = 1; number <= MAX_ROOM_IMG_NUM; ++number) {
        const std::string key = std::string(ROOM_IMG_CONST) + std::to_string(number);
        // The caption's key is built on the picture's, as in "room_img01_txt".
        addPage(key, unit.text(key + "_txt"));
    }
    addPage("madori_img");
    return pages;
}

}  // namespace mirea
