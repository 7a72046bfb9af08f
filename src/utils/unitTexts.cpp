/*
 * Makes the name and the rent that are shown for a unit's record, with the rent's commas set by
 * AddCommaForPrice.
 */
#include "utils/unitTexts.h"

#include "utils/AddCommaForPrice.h"

namespace mirea {

QString unitName(const ArticleRecord& unit) {
    return unit.text("dan_name") + unit.text("tou_name") + "棟" + unit.text("j_number") + "号室";
}

QString rentText(const ArticleRecord& unit) {
    return AddCommaForPrice::addComma(unit.text("s_rent")) + "円";
}

}  // namespace mirea
