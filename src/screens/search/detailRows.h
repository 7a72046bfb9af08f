#pragma once

#include "networkutil/recordKinds.h"

// What a unit's detail says, as plain functions of the unit's record.

namespace mirea {

/// A row of one of the detail's tables.
struct DetailRow {
    bool operator==(const DetailRow&) const = default;

    QString label;
    QString value;
};
using DetailRows = std::vector<DetailRow>;

QString floorPlanText(const ArticleRecord& unit);

DetailRows mainInfoRows(const ArticleRecord& unit);
DetailRows otherInfoRows(const ArticleRecord& unit);
DetailRows equipmentRows(const ArticleRecord& unit);

/// The pictures that the unit has: its building, its rooms, its floor plan. Each is a record of the address under
/// "texture" and the caption under "text".
Records picturePages(const ArticleRecord& unit);

}  // namespace mirea
