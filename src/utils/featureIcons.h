#pragma once

#include "platform/Record.h"

namespace mirea {

/// The numbers of a unit's feature icons, in the order in which a row shows them.
std::vector<int> featureIcons(const Record& unit);

}  // namespace mirea
