#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fenlark::transactions {

// The text helpers of list search, on UTF-8 texts.

// The text lower-cased by Unicode's full case mapping (plain ASCII takes a fast path).
std::string lowerText(std::string_view text);
// The same, appended to `out`.
void appendLowerText(std::string &out, std::string_view text);
// The text without surrounding white space and line breaks, lower-cased: what a list matches.
std::string preparedSearchText(std::string_view text);
// The maximal runs of letters and digits (any script) of the lower-cased text, in order; every
// other character separates: "Shell Gas-Station #12" gives shell, gas, station, 12.
std::vector<std::string> searchTokens(std::string_view text);

} // namespace fenlark::transactions
