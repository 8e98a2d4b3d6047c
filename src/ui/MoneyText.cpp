#include "backend/records/CurrencyFormatter.h"

#include "backend/records/TextMatching.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include <cmath>

namespace fenlark::records {

namespace {

constexpr double halfCent = 0.005;
constexpr const char *zeroFallback = "$0.00";

} // namespace

struct CurrencyFormatter::Impl
{
    icu::number::LocalizedNumberFormatter formatter;
};

CurrencyFormatter::CurrencyFormatter(const std::string &localeId, const std::string &currencyCode)
{
    const icu::Locale locale(localeId.c_str());
    UErrorCode status = U_ZERO_ERROR;
    UChar currency[4] = {};
    if (currencyCode.size() == 3) {
        for (int i = 0; i < 3; ++i)
            currency[i] = static_cast<UChar>(static_cast<unsigned char>(currencyCode[static_cast<std::size_t>(i)]));
    } else {
        ucurr_forLocale(locale.getName(), currency, 4, &status);
        if (U_FAILURE(status))
            return;
    }
    const icu::CurrencyUnit unit(currency, status);
    if (U_FAILURE(status))
        return;
    auto formatter = icu::number::NumberFormatter::withLocale(locale)
                         .unit(unit)
                         .precision(icu::number::Precision::fixedFraction(2))
                         .roundingMode(UNUM_ROUND_HALFUP) // ties away from zero
                         .sign(UNUM_SIGN_NEVER);          // the sign becomes parentheses below
    m_impl = std::make_unique<const Impl>(Impl{std::move(formatter)});
}

CurrencyFormatter::~CurrencyFormatter() = default;

std::optional<std::string> CurrencyFormatter::format(double value) const
{
    if (!m_impl)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString text = m_impl->formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::string result;
    if (value < 0)
        result += '(';
    text.toUTF8String(result);
    if (value < 0)
        result += ')';
    return result;
}

const CurrencyFormatter &sharedCurrencyFormatter()
{
    // Immutable once built; a function-local static makes the first use thread-safe.
    static const CurrencyFormatter formatter(defaultLocaleId());
    return formatter;
}

std::string currencyText(double amount, const CurrencyFormatter &formatter)
{
    const double value = std::fabs(amount) < halfCent ? 0.0 : amount;
    return formatter.format(value).value_or(zeroFallback);
}

std::string receivedOrSpentText(double amount, const CurrencyFormatter &formatter)
{
    const double magnitude = std::fabs(amount);
    const std::string amountText = formatter.format(magnitude < halfCent ? 0.0 : magnitude).value_or(zeroFallback);
    if (amount >= halfCent)
        return "received " + amountText;
    if (amount <= -halfCent)
        return "spent " + amountText;
    return amountText;
}

} // namespace fenlark::records
