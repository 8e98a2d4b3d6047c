#pragma once

#include <string>
#include <string_view>

namespace fenlark::imports {

// Text helpers over the UTF-8 cells of an import file.

// Unicode lower case (not only ASCII), as names and categories are compared.
std::string lowerImportText(std::string_view text);

std::string_view trimImportTextSlowly(std::string_view text);

// Without white space and line breaks at both ends, as every cell is read.
inline std::string_view trimImportText(std::string_view text)
{
    // Most cells need nothing: their ends are neither white space nor outside ASCII.
    const auto plain = [](char c) { return static_cast<unsigned char>(c) > 0x20 && static_cast<unsigned char>(c) < 0x80; };
    if (text.empty() || (plain(text.front()) && plain(text.back())))
        return text;
    return trimImportTextSlowly(text);
}

// Nothing but spaces and tabs: a row of such cells is blank. A line break is not blank.
bool isBlankImportCell(std::string_view text);

} // namespace fenlark::imports
