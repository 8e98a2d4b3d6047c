/*
 * Turns a goal's hex text into a QColor by trimming both ends, requiring six digits and gathering
 * them into one number.
 */
#include "features/savings/exports/SavingsGoalColor.h"

#include <cctype>
#include <string_view>

namespace fenlark::savings {

namespace {

// The cast is needed because isspace() is undefined for negative values, which a plain char can
// hold.
bool isTrimmed(char c) { return c == '#' || std::isspace(static_cast<unsigned char>(c)); }

} // namespace

std::optional<QColor> savingsGoalColor(const std::optional<std::string> &hex)
{
    if (!hex)
        return std::nullopt;
    std::string_view text(*hex);
    while (!text.empty() && isTrimmed(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isTrimmed(text.back()))
        text.remove_suffix(1);
    if (text.size() != 6)
        return std::nullopt;
    unsigned value = 0;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        // A new digit moves the earlier ones up four bits: "3b" is 3 * 16 + 11 = 59.
        value = value * 16 + unsigned(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    // Red is the top byte: 3b82f6 gives 59, 130, 246.
    return QColor(int((value >> 16) & 255), int((value >> 8) & 255), int(value & 255));
}

} // namespace fenlark::savings
