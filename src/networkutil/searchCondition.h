#pragma once

#include <array>

#include "platform/Record.h"

namespace mirea {

// The fields of a search by conditions that no code table covers.

/// One end of the rent range. Its choices are "no limit" and the bands of 10,000 yen.
struct RentBound {
    /// Rows of {text, nedan}. The first is the one without a limit, whose `nedan` is null.
    Records rows() const;
    /// The row of that amount; the first when no row has it.
    int positionOf(const Value& nedan) const;

    std::string_view key;
    /// Where a condition that is being registered keeps the chosen row.
    std::string_view rowKey;
    const char* noLimit;
    /// From the start of a band to this end of it, in yen.
    int offset;
};

inline constexpr std::array<RentBound, 2> RENT_BOUNDS{{
    {"min_nedan", "min_nedanObj", "下限なし", 0},
    {"max_nedan", "max_nedanObj", "上限なし", 10000},
}};

/// The rows of the list "その他の条件": {text, key, value}.
Records otherConditions();
/// The fields that these rows ask for. The values of one key are joined by ",", in the order of the rows.
Record otherConditionFields(const Records& rows);
/// The positions of the rows that `fields` asks for, in ascending order.
std::vector<int> otherConditionPositions(const Record& fields);

}  // namespace mirea
