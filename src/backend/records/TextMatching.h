#pragma once

#include <string>
#include <string_view>

namespace fenlark::records {

// `text` without leading and trailing white space (space separators and tab) and line
// breaks (U+000A to U+000D, U+0085, U+2028, U+2029).
std::string_view trimmedWhitespaceAndNewlines(std::string_view text);

// `text` without leading and trailing space separators and tabs; line breaks stay.
std::string_view trimmedWhitespace(std::string_view text);

// Whether two UTF-8 texts are equal under Unicode case folding.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// The locale the user's texts are formatted and sorted for, as an ICU locale id
// (from LANG / LC_ALL at start-up).
std::string defaultLocaleId();

} // namespace fenlark::records
