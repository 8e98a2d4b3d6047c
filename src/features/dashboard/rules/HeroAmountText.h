#pragma once

#include <optional>
#include <string>

namespace fenlark::ui {
class MoneyFormatter;
} // namespace fenlark::ui

namespace fenlark::dashboard {

// The hero's money figure in its two runs: the whole part large, then the decimal separator,
// the cents and the suffix small.
struct HeroAmountText
{
    std::string whole;
    std::string fraction; // ".50 over"

    // Split at the last decimal separator of the currency text, so that a locale writing
    // "1.234,50 €" keeps its group separators in the whole part.
    static HeroAmountText make(double value, const std::optional<std::string> &suffix);
    static HeroAmountText make(double value, const std::optional<std::string> &suffix, const ui::MoneyFormatter &formatter,
                               const std::string &decimalSeparator);

    bool operator==(const HeroAmountText &) const = default;
};

// The money decimal separator of an ICU locale ("." in en_US, "," in de_DE); "." when the
// locale gives none.
std::string monetaryDecimalSeparator(const std::string &localeId);

} // namespace fenlark::dashboard
