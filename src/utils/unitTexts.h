#pragma once

#include "networkutil/recordKinds.h"

// The texts that rows, tiles and the detail all make of a unit.

namespace mirea {

/// Its estate, building and room, as in "A2棟305号室".
QString unitName(const ArticleRecord& unit);
/// Its monthly rent, as in "52,500円".
QString rentText(const ArticleRecord& unit);

}  // namespace mirea
