/*
 * Formats an amount as currency text and cuts it into the hero's two runs. The two-argument make()
 * supplies the shared formatter and the app locale's separator; the longer overload does the split
 * with whatever it is given.
 */
#include "features/dashboard/rules/HeroAmountText.h"

#include "ui/MoneyText.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

namespace fenlark::dashboard {

std::string monetaryDecimalSeparator(const std::string &localeId)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(localeId.c_str()), status);
    if (U_FAILURE(status))
        return ".";
    std::string separator;
    symbols.getSymbol(icu::DecimalFormatSymbols::kMonetarySeparatorSymbol).toUTF8String(separator);
    return separator.empty() ? std::string(".") : separator;
}

HeroAmountText HeroAmountText::make(double value, const std::optional<std::string> &suffix)
{
    // Resolved on the first call and reused for the life of the process.
    static const std::string separator = monetaryDecimalSeparator(ui::MoneyText::appLocaleId());
    return make(value, suffix, ui::MoneyText::sharedFormatter(), separator);
}

HeroAmountText HeroAmountText::make(double value, const std::optional<std::string> &suffix, const ui::MoneyFormatter &formatter,
                                    const std::string &decimalSeparator)
{
    const std::string text = ui::MoneyText::full(value, formatter).toStdString();
    HeroAmountText out;
    const auto at = text.rfind(decimalSeparator);
    std::string cents;
    // The empty separator needs its own test, because rfind() of an empty string matches at the
    // end of the text instead of returning npos.
    if (at == std::string::npos || decimalSeparator.empty()) {
        out.whole = text;
        cents = "00";
    } else {
        out.whole = text.substr(0, at);
        // For "1.234,50 €" and a comma, whole is "1.234" and cents is "50 €", so a trailing
        // currency sign comes before the suffix.
        cents = text.substr(at + decimalSeparator.size());
    }
    out.fraction = decimalSeparator + cents;
    if (suffix)
        out.fraction += " " + *suffix;
    return out;
}

} // namespace fenlark::dashboard
