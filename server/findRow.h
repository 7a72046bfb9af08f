#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <string_view>

namespace mirea::server {

/// The first row of `table` whose `column` holds `text`, or null.
template <class Table, class Column>
const std::ranges::range_value_t<Table>* findRow(const Table& table, Column column, std::string_view text) {
    const auto found = std::ranges::find_if(table, [&](const auto& row) { return text == std::invoke(column, row); });
    return found == std::ranges::end(table) ? nullptr : &*found;
}

}  // namespace mirea::server
