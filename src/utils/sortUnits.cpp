/*
 * Sorts units by up to three keys and leaves the input as it is. Each unit's values are first
 * turned into ranks, so that a text is parsed once and not at every comparison; then the ranks are
 * sorted and the units copied out in that order.
 */
#include "utils/sortUnits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace mirea {
namespace {

/// A unit's value under one key, in a form that sorts rising. Either the number or the text is in use.
using Rank = std::pair<double, QString>;

// Borrows the unit from the caller's list, which must outlive the sorting.
struct RankedUnit {
    std::array<Rank, UnitOrder::MAX_KEYS> ranks;
    const Record* unit;
};

Rank rankOf(const Record& unit, const SortKey& key) {
    // An unused key ranks all units alike and so decides nothing.
    if (key.name.empty()) return {};
    const QString text = unit.text(key.name);
    if (key.order == SortKey::TextRising) return {0, text};

    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number)) return {std::numeric_limits<double>::infinity(), {}};
    // Falling, 60000 and 50000 become -60000 and -50000, so the larger comes first.
    return {key.order == SortKey::NumberFalling ? -number : number, {}};
}

}  // namespace

Records sortUnits(const Records& units, const UnitOrder& order) {
    std::vector<RankedUnit> ranked;
    ranked.reserve(units.size());
    for (const Record& unit : units) {
        RankedUnit& entry = ranked.emplace_back(RankedUnit{{}, &unit});
        std::ranges::transform(order.keys, entry.ranks.begin(), std::bind_front(rankOf, std::cref(unit)));
    }
    // Arrays and pairs compare from the front, so a later key counts only where the earlier ones
    // are equal.
    std::ranges::stable_sort(ranked, std::less(), &RankedUnit::ranks);

    Records sorted;
    sorted.reserve(units.size());
    for (const RankedUnit& entry : ranked) {
        sorted.push_back(*entry.unit);
    }
    return sorted;
}

}  // namespace mirea
