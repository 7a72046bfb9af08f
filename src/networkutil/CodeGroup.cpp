/*
 * Turns the constant code tables into groups of records that can be searched by code and shown by
 * name. Flat tables pass through undivided(), while estates and stations are split by append()
 * wherever the heading changes. Areas are cut by the counts in SPHERES, and withCounts() adds the
 * number of units to each row.
 */
#include "networkutil/CodeGroup.h"

#include <QHash>
#include <QStringList>

#include "networkutil/ArticleNameUtil.h"
#include "networkutil/BlockUtil.h"
#include "networkutil/MadoriUtil.h"
#include "networkutil/RentKindUtil.h"
#include "networkutil/StationUtil.h"

namespace mirea {
namespace {

struct Sphere {
    const char* word;
    /// The area table has no column for the sphere, but lists one sphere after another.
    int areaCount;
};

// The counts must add up to the rows of BLOCK_ARRAY, here 9 + 11 + 3 = 23, and follow its order.
constexpr Sphere SPHERES[] = {{"ソマル", 9}, {"ハルネ", 11}, {"テルカ", 3}};

/// The one line whose stations are not listed in the order of their codes.
constexpr std::size_t REORDERED_LINE = 4;
// The line is rebuilt from just these codes, so a station whose code is absent here drops out of
// it.
constexpr const char* REORDERED_STATIONS = "19,21,22,20";

QString sphereHeading(const char* word) {
    return QString(word) + "生活圏";
}

/// Adds the row to the last group, or to a new one when the heading has changed.
void append(CodeGroups& groups, const CodeGroup& group, Record row) {
    // Looks at the last group only, so a table must keep rows of one heading together; a heading
    // that returns later opens a second group.
    if (groups.empty() || groups.back().heading != group.heading) groups.push_back(group);
    groups.back().rows.push_back(std::move(row));
}

template <class Table>
CodeGroup undivided(const Table& table, std::string_view codeKey) {
    CodeGroup group{{}, "text", codeKey};
    for (const auto& [text, code] : table) {
        group.rows.push_back({{"text", text}, {std::string(codeKey), code}});
    }
    return group;
}

Records::const_iterator rowWithCode(const CodeGroup& group, const QString& code) {
    return std::ranges::find(group.rows, code, [&](const Record& row) { return row.text(group.codeKey); });
}

}  // namespace

// Follows the order of `codes`, drops repeats and skips unknown ones: "2,1,2" on areas() gives 1,
// 0.
std::vector<int> CodeGroup::positionsOf(const QString& codes) const {
    QStringList distinctCodes = codes.split(',');
    distinctCodes.removeDuplicates();
    std::vector<int> positions;
    for (const QString& code : distinctCodes) {
        const auto found = rowWithCode(*this, code);
        if (found != rows.end()) positions.push_back(static_cast<int>(found - rows.begin()));
    }
    return positions;
}

QString CodeGroup::nameOf(const QString& code) const {
    const auto found = rowWithCode(*this, code);
    return found == rows.end() ? QString() : found->text(nameKey);
}

// Follows the order of the rows instead: "2,1" on areas() still names the area with code 1 first.
QString CodeGroup::namesOf(const QString& codes) const {
    const QStringList wanted = codes.split(',');
    QStringList names;
    for (const Record& row : rows) {
        if (wanted.contains(row.text(codeKey))) names << row.text(nameKey);
    }
    return names.join("・");
}

CodeGroup areas() {
    return undivided(BlockUtil::BLOCK_ARRAY, "block_id");
}

CodeGroups areasBySphere() {
    const CodeGroup table = areas();
    CodeGroups groups;
    auto first = table.rows.begin();
    for (const auto& [word, areaCount] : SPHERES) {
        // Cuts by position, not by code: the second sphere takes rows 9 to 19, whose codes run
        // from 10 to 15, then 22, 23 and 16 to 18.
        groups.push_back({sphereHeading(word), table.nameKey, table.codeKey, Records(first, first + areaCount)});
        first += areaCount;
    }
    return groups;
}

CodeGroups estatesBySphere() {
    CodeGroups groups;
    for (const auto& [name, ward, id, sphere] : ArticleNameUtil::ARTICLE_ARRAY) {
        append(groups, {sphereHeading(sphere), "name", "id"}, {{"name", name}, {"ward", ward}, {"id", id}});
    }
    return groups;
}

CodeGroups stationsByLine() {
    CodeGroups lines;
    for (const auto& [name, railway, id] : StationUtil::STATION_ARRAY) {
        append(lines, {railway, "name", "station_id"}, {{"name", name}, {"station_id", id}});
    }
    // Counts the lines as the table lists them, so a line added before this one shifts the index.
    CodeGroup& line = lines[REORDERED_LINE];
    Records stations;
    for (const int position : line.positionsOf(REORDERED_STATIONS)) {
        stations.push_back(line.rows[position]);
    }
    // Assigned only after the loop, which still reads the old rows by position.
    line.rows = std::move(stations);
    return lines;
}

CodeGroup floorPlans() {
    return undivided(MadoriUtil::MADORI_ARRAY, "madori_id");
}

CodeGroup rentKinds() {
    return undivided(RentKindUtil::RENT_KIND_ARRAY, "kind");
}

CodeGroups withCounts(CodeGroups groups, const Records& units) {
    // Needs at least one group, and takes the first one's key for all.
    const std::string_view codeKey = groups.front().codeKey;
    QHash<QString, int> counts;
    for (const Record& unit : units) {
        ++counts[unit.text(codeKey)];
    }
    for (CodeGroup& group : groups) {
        for (Record& row : group.rows) {
            // A code that no unit carries gets 0, so each row has a count.
            row.set("cnt", counts.value(row.text(codeKey)));
        }
    }
    return groups;
}

}  // namespace mirea
