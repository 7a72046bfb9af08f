/*
 * Joins a unit's name; empty parts leave just 棟 and 号室.
 */
#include "utils/unitName.h"

namespace mirea {

QString unitName(const Record& unit) {
    return unit.text("dan_name") + unit.text("tou_name") + "棟" + unit.text("j_number") + "号室";
}

}  // namespace mirea
