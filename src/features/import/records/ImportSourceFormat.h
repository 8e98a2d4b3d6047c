#pragma once

#include <string_view>

namespace fenlark::imports {

// Where a transaction file comes from, told by its header alone; it decides under which columns
// each field is looked for. Account files have none.
enum class ImportSourceFormat { Chase, Bofa, Mint, Ynab, Standard };

// "chase", "bofa", "mint", "ynab", "standard".
std::string_view importSourceFormatName(ImportSourceFormat format);

// The kind of data the user brings in; its raw value is what the backend calls name it.
enum class ImportKind { Accounts, Transactions };

std::string_view importKindName(ImportKind kind);

} // namespace fenlark::imports
