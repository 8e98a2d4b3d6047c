#pragma once

#include "features/import/records/ImportRows.h"
#include "features/import/records/ImportSourceFormat.h"

#include <cstddef>
#include <optional>

namespace fenlark::imports {

// A bank's export may open with a few summary lines (account name, balances) before its header
// row. The header is the first of the first 20 rows whose keys hold a date (a posting date too)
// and an amount (or an inflow and an outflow) as one of the source formats names them, or for
// accounts a name and a type; none when no such row is there.
std::optional<std::size_t> findImportHeaderRow(const ImportRows &rows, ImportKind kind);

// Whether one of the first 20 rows would be such a header were its values separated by ";"
// instead of ",": a file saved so reads as one column.
bool isSemicolonSeparated(const ImportRows &rows, ImportKind kind);

inline constexpr std::size_t kImportHeaderSearchRows = 20;

} // namespace fenlark::imports
