#pragma once

#include <QColor>

#include <optional>
#include <string>

namespace fenlark::savings {

// A goal's colour from its hex text ("#3b82f6"; "#" and white space around it are ignored):
// none when the text is absent or is not six hexadecimal digits.
std::optional<QColor> savingsGoalColor(const std::optional<std::string> &hex);

} // namespace fenlark::savings
