/*
 * Groups the ticked boxes by key and filters the units once for each key, every pass working on
 * what the last one left.
 */
#include "screens/search/refineUnits.h"

#include <map>

namespace mirea {

Records refineUnits(Records units, const std::vector<RefineBox>& ticked) {
    std::map<std::string_view, std::vector<QStringView>> valuesOfKey;
    for (const RefineBox& box : ticked) {
        valuesOfKey[box.key].push_back(box.value);
    }
    // With nothing ticked there is no pass, and the units come back unchanged.
    for (const auto& [key, values] : valuesOfKey) {
        Records passed;
        for (const QStringView value : values) {
            for (const ArticleRecord& unit : units) {
                if (unit.text(key) == value) passed.push_back(unit);
            }
        }
        units = std::move(passed);
    }
    return units;
}

}  // namespace mirea
