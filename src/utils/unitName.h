#pragma once

#include "platform/Record.h"

namespace mirea {

/// The name of a unit: its estate, building and room, as in "A2棟305号室".
QString unitName(const Record& unit);

}  // namespace mirea
