#pragma once

#include "platform/Record.h"
#include "utils/AddCommaForPrice.h"

namespace mirea {

/// A unit's monthly rent, as in "52,500円".
inline QString rentText(const Record& unit) {
    return AddCommaForPrice::addComma(unit.text("s_rent")) + "円";
}

}  // namespace mirea
