#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace fenlark::ui {

// The locale's currency style with exactly two fraction digits, halves rounded away from zero,
// and negatives in parentheses around the positive form (accounting style: -12.5 reads ($12.50)
// in a US locale). Immutable after construction and safe to use from any thread.
class MoneyFormatter
{
public:
    // `localeId` is an ICU locale id ("en_US", "de_DE"); an empty `currencyCode` takes the
    // locale's own currency.
    explicit MoneyFormatter(const std::string &localeId, const std::string &currencyCode = {});
    ~MoneyFormatter();
    MoneyFormatter(const MoneyFormatter &) = delete;
    MoneyFormatter &operator=(const MoneyFormatter &) = delete;

    // No value when the formatter could not be set up or formatting fails.
    std::optional<QString> format(double value) const;
    // The currency it writes: its ISO code ("USD") and its name for amounts in the locale's
    // language ("US dollars"); empty when it could not be set up.
    QString currencyCode() const;
    QString currencyName() const;
    // A whole, unsigned amount in the currency, grouped as the locale groups: $1,235, 1.235 $.
    std::optional<QString> formatWhole(double wholeMagnitude) const;
    // A plain number in the locale's digits, separators and grouping (none with `grouped`
    // false), with up to `maximumFraction` (0 or 1) digits, ties to even: 12.3, 12,3.
    QString decimal(double value, int maximumFraction, bool grouped = true) const;
    // `number` (already in the locale's digits) with the currency sign where the locale puts it:
    // $12.3K, 12,3K $.
    QString withCurrency(const QString &number) const;

private:
    struct Impl;
    std::unique_ptr<const Impl> m_impl;
};

// Every money text the app shows, in the user's locale and currency (the texts below describe
// them in en_US with dollars).
namespace MoneyText {

// The ICU id of the user's locale; a C or POSIX environment reads as plain US English.
std::string appLocaleId();
// The one formatter for the user's locale and its currency, created on first use.
const MoneyFormatter &sharedFormatter();

// $1,234.50, ($12.50); amounts below half a cent read as zero (never a negative zero), "$0.00"
// when formatting fails.
QString full(double amount, const MoneyFormatter &formatter = sharedFormatter());
// "received " or "spent " before the unsigned full text; the bare text within half a cent of
// zero (or for a value that is not a number).
QString receivedOrSpent(double amount, const MoneyFormatter &formatter = sharedFormatter());

// The rounded magnitude, never a sign: $1,235 for -1234.5; $0 for a value that is not a number;
// magnitudes stop at 10^15.
QString wholeMagnitude(double amount, const MoneyFormatter &formatter = sharedFormatter());
// +$120 or −$120 (U+2212) on the whole magnitude; no sign when it rounds to $0.
QString signedWhole(double amount, const MoneyFormatter &formatter = sharedFormatter());
// $12,400; halves round up, towards zero for negatives (-2.5 reads ($2)); negatives that round
// to a dollar or more in parentheses: ($1,234).
QString whole(double amount, const MoneyFormatter &formatter = sharedFormatter());

// $950, $12.3K, -$1.2M: one fraction digit below 100 of the unit, ties to even, the unit chosen
// before rounding (999,950 gives $1,000K); "$—" for a value that is not a number.
QString compact(double amount, const MoneyFormatter &formatter = sharedFormatter());
// $9,999 below ten thousand, $12K below a million, $1.3M or $12M above (millions never
// grouped: $1235M); the magnitude rounds halves away from zero; negatives in parentheses.
QString compactWhole(double amount, const MoneyFormatter &formatter = sharedFormatter());

// The insights pages' named texts.

// $1,235 for 1234.5, ($1,235) for -1234.5: the magnitude rounded halves away from zero;
// parentheses only when the rounded magnitude is above 0 (-0.4 reads $0).
// A value that is not a number reads $0; magnitudes stop at 10^15.
QString formatWholeMoney(double amount, const MoneyFormatter &formatter = sharedFormatter());
// "≈ " before formatWholeMoney: an estimate.
QString approximateWholeMoney(double amount, const MoneyFormatter &formatter = sharedFormatter());
// "+" before the full text from half a cent up; otherwise the full text itself (negatives in
// its parentheses, below half a cent zero).
QString signedCurrencyText(double amount, const MoneyFormatter &formatter = sharedFormatter());
// A change chip's percent: +13% for 12.5, (12%) for -12.4, 0% below a half and for a value
// that is not finite; "—" for a magnitude too large to write as a whole number.
QString signedPercentText(double percent);
// The whole-percent change from `comparison` to `current` over |comparison|, halves towards
// positive infinity: +10%, −25% (U+2212), 0%; "New" from zero to anything else. "—" when either
// value is not finite or the change does not fit a 64-bit whole number.
QString trendChangePercentLabel(double current, double comparison);
// A chart axis amount: $0, $950, $1.5k, $25k, -$2.5M; the unit is chosen before rounding, so
// 999.6 reads $1000. "$—" for a value that is not finite.
QString trendAxisAmountLabel(double amount);
// A whole number of percent as plain digits, halves away from zero, never "-0"; "—" when not
// finite.
QString wholePercent(double percent);

// The cash-flow pages' texts.

// A headline net with cents: "+" or "−" (U+2212, never a hyphen nor parentheses) before the full
// text of the magnitude; the unsigned zero within half a cent and for a value that is not a number.
QString formatMoney(double amount, const MoneyFormatter &formatter = sharedFormatter());
// A value-axis amount: $950, $1.5K, $2K, $2.3M; the unit chosen before rounding (999,960 reads
// $1000K); negatives in parentheses: ($250). $0 for a value that is not finite.
QString formatAxisMoney(double amount);
// One decimal, halves away from zero, and none for a whole result: 12 reads 12, 12.25 reads
// 12.3; never grouped, never "-0"; "0" for a value that is not finite.
QString oneDecimalText(double number);
// A percent's magnitude (the sign is dropped): 12% from 10 up (halves away from zero), 3.1%
// below with one decimal (9.96 reads 10.0%); "0%" for a value that is not finite.
QString percentText(double percent);

} // namespace MoneyText

} // namespace fenlark::ui
