#pragma once

#include "platform/Record.h"

namespace mirea {

struct SortKey {
    enum Order { TextRising, NumberRising, NumberFalling };

    /// Empty for a key that is not used.
    std::string_view name{};
    Order order = TextRising;
};

/// An entry of the sort picker. Each of its keys breaks the ties of the one before.
struct UnitOrder {
    static constexpr std::size_t MAX_KEYS = 3;

    const char* text;
    SortKey keys[MAX_KEYS];
};

inline constexpr UnitOrder BY_RISING_RENT = {"家賃安い順", {{"s_rent", SortKey::NumberRising}}};

inline constexpr UnitOrder UNIT_ORDERS[] = {
    BY_RISING_RENT,
    {"住戸名",
     {{"dan_name", SortKey::TextRising}, {"tou_name", SortKey::NumberRising}, {"j_number", SortKey::NumberRising}}},
    {"地域", {{"block_id", SortKey::NumberRising}}},
    {"家賃高い順", {{"s_rent", SortKey::NumberFalling}}},
    {"間取", {{"madori_id", SortKey::TextRising}}},
    {"面積広い順", {{"menseki", SortKey::NumberFalling}}},
    {"面積狭い順", {{"menseki", SortKey::NumberRising}}},
};

/// Equal units keep their order. Where a number is wanted, what is none goes last in either direction.
Records sortUnits(const Records& units, const UnitOrder& order);

}  // namespace mirea
