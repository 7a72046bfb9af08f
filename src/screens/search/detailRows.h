#pragma once

#include "platform/Record.h"

// What a unit's detail says, as plain functions of the unit's record.

namespace mirea {

/// A row of one of the detail's tables.
struct DetailRow {
    bool operator==(const DetailRow&) const = default;

    QString label;
    QString value;
};
using DetailRows = std::vector<DetailRow>;

QString floorPlanText(const Record& unit);

DetailRows mainInfoRows(const Record& unit);
DetailRows otherInfoRows(const Record& unit);
DetailRows equipmentRows(const Record& unit);

/// The pictures that the unit has: its building, its rooms, its floor plan. Each is a record of the address under
/// "texture" and the caption under "text".
Records picturePages(const Record& unit);

}  // namespace mirea
