#pragma once

#include <memory>
#include <optional>
#include <string>

namespace fenlark::records {

// The application's money format: the locale's currency style with exactly two fraction
// digits, halves rounded away from zero, and negatives in parentheses around the positive
// form (accounting style: -12.5 reads ($12.50) in a US locale). Immutable after
// construction and safe to use from any thread.
class CurrencyFormatter
{
public:
    // `localeId` is an ICU locale id ("en_US", "de_DE"); an empty `currencyCode` takes the
    // locale's own currency.
    explicit CurrencyFormatter(const std::string &localeId, const std::string &currencyCode = {});
    ~CurrencyFormatter();
    CurrencyFormatter(const CurrencyFormatter &) = delete;
    CurrencyFormatter &operator=(const CurrencyFormatter &) = delete;

    // No value when the formatter could not be set up or formatting fails.
    std::optional<std::string> format(double value) const;

private:
    struct Impl;
    std::unique_ptr<const Impl> m_impl;
};

// The one formatter for the user's locale and its currency, created on first use.
const CurrencyFormatter &sharedCurrencyFormatter();

// The one money text: amounts below 0.005 in magnitude read as zero (never a negative zero),
// "$0.00" when formatting fails.
std::string currencyText(double amount, const CurrencyFormatter &formatter = sharedCurrencyFormatter());

// "received " or "spent " before the unsigned amount text; the bare text within half a cent
// of zero (or for a value that is not a number).
std::string receivedOrSpentText(double amount, const CurrencyFormatter &formatter = sharedCurrencyFormatter());

} // namespace fenlark::records
