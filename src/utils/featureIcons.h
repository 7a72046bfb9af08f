#pragma once

#include "networkutil/recordKinds.h"

namespace mirea {

/// The numbers of a unit's feature icons, in the order in which a row shows them.
std::vector<int> featureIcons(const ArticleRecord& unit);

}  // namespace mirea
