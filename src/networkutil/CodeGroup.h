#pragma once

#include "platform/Record.h"

namespace mirea {

/// Rows of a code table that the screens list together, such as the areas of one living sphere.
/// Several codes are always one text, joined by ",".
struct CodeGroup {
    /// The positions of the rows with these codes, in the order of the codes. A code that no row has is left out.
    std::vector<int> positionsOf(const QString& codes) const;
    /// The name of the row with this one code, or nothing.
    QString nameOf(const QString& code) const;
    /// The names of the rows with these codes, in the order of the table and joined by "・".
    QString namesOf(const QString& codes) const;

    /// Empty for a table that is not divided.
    QString heading;
    std::string_view nameKey;
    /// Also the key under which a unit carries the code.
    std::string_view codeKey;
    Records rows{};
};

using CodeGroups = std::vector<CodeGroup>;

/// Rows of {text, block_id}.
CodeGroup areas();
CodeGroups areasBySphere();
/// Rows of {name, ward, id}.
CodeGroups estatesBySphere();
/// Rows of {name, station_id}.
CodeGroups stationsByLine();
/// Rows of {text, madori_id}.
CodeGroup floorPlans();
/// Rows of {text, kind}.
CodeGroup rentKinds();

/// Gives every row `cnt`: how many of the units carry its code. The groups are those of one table.
CodeGroups withCounts(CodeGroups groups, const Records& units);

}  // namespace mirea
