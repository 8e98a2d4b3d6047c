#include "features/dashboard/rules/HeroAmountText.h"

#include "backend/records/TextMatching.h"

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
    static const std::string separator = monetaryDecimalSeparator(records::defaultLocaleId());
    return make(value, suffix, records::sharedCurrencyFormatter(), separator);
}

HeroAmountText HeroAmountText::make(double value, const std::optional<std::string> &suffix, const records::CurrencyFormatter &formatter,
                                    const std::string &decimalSeparator)
{
    const std::string text = records::currencyText(value, formatter);
    HeroAmountText out;
    const auto at = text.rfind(decimalSeparator);
    std::string cents;
    if (at == std::string::npos || decimalSeparator.empty()) {
        out.whole = text;
        cents = "00";
    } else {
        out.whole = text.substr(0, at);
        cents = text.substr(at + decimalSeparator.size());
    }
    out.fraction = decimalSeparator + cents;
    if (suffix)
        out.fraction += " " + *suffix;
    return out;
}

} // namespace fenlark::dashboard
