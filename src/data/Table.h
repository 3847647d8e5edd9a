#pragma once

#include <map>
#include <optional>

namespace orbilune {

/// Rows under their ids, which may have gaps.
template <class Row>
using Table = std::map<int, Row>;

/// A copy of the row that the caller may change freely, or nothing for an id without a row.
template <class Row>
std::optional<Row> copyOfRow(const Table<Row>& table, int id)
{
    const auto found = table.find(id);
    return found == table.end() ? std::nullopt : std::optional<Row>(found->second);
}

} // namespace orbilune
