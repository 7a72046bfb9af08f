#pragma once

#include "platform/Record.h"

namespace mirea {

/// Whether a viewing of the unit is asked for with a date and a time slot.
inline bool takesViewingDate(const Record& unit) {
    return unit.text("nairankanou") != "0";
}

}  // namespace mirea
