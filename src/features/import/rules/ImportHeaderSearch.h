#pragma once

#include "features/import/records/ImportRows.h"
#include "features/import/records/ImportSourceFormat.h"

#include <cstddef>

namespace fenlark::imports {

// A bank's export may open with a few summary lines (account name, balances) before its header
// row. The header is the first of the first 20 rows whose keys hold a date and an amount (or an
// inflow and an outflow) as one of the source formats names them, or for accounts a name and a
// type; else the first row.
std::size_t findImportHeaderRow(const ImportRows &rows, ImportKind kind);

inline constexpr std::size_t kImportHeaderSearchRows = 20;

} // namespace fenlark::imports
