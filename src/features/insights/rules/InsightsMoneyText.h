#pragma once

#include <QString>

// The money and percent texts of the insights pages, in one place: the full text is the shared
// MoneyText's; the signed and compact variants below stand in until they join MoneyText, and
// callers reach them only through here so the move is a change of this file alone.
namespace fenlark::insights::money {

// $1,234.50, ($12.50).
QString currencyText(double amount);
// "+$12.50" from half a cent up; otherwise the plain currency text.
QString signedCurrencyText(double amount);
// +13%, (12%), 0%: the whole magnitude, halves away from zero, negatives in parentheses; a
// value that is not finite reads 0%.
QString signedPercentText(double percent);
// +10%, −25% (U+2212), "New" against a comparison of 0; "—" for a change no whole number can show.
QString trendChangePercentLabel(double current, double comparison);
// $0, $1.5k, $25k, -$2.5M; "$—" for a value that is not finite.
QString trendAxisAmountLabel(double amount);

// A whole number of percent as plain digits (halves away from zero); "—" when not finite.
QString wholePercent(double percent);

} // namespace fenlark::insights::money
