#pragma once

#include <string>
#include <string_view>

namespace fenlark::imports {

// Text helpers over the UTF-8 cells of an import file.

// Unicode lower case (not only ASCII), as names and categories are compared.
std::string lowerImportText(std::string_view text);

// Without white space and line breaks at both ends, as every cell is read.
std::string_view trimImportText(std::string_view text);

// Nothing but spaces and tabs: a row of such cells is blank. A line break is not blank.
bool isBlankImportCell(std::string_view text);

} // namespace fenlark::imports
