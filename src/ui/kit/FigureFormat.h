#pragma once


#include <QString>

#include <optional>

namespace fenlark::ui::kit {

// The figure texts of the investment views (the page, its panels and an account's holdings);
// their money texts are MoneyText's and their dates DateText's. Numbers follow the user's locale
// (US English in a C or POSIX environment), ties rounded to even unless said otherwise.

// 12.5%, 12%, and "<0.1%" for positive shares below a tenth of a percent.
QString percentText(double fraction);
// +3.2%, −0.4% (U+2212), and 0.0% without a sign for changes that round to zero.
std::optional<QString> signedPercent(std::optional<double> fraction);
// Up to four fraction digits: 12, 12.5, 1,234.5678.
QString quantityText(double number);
// "Mar 5" from "2025-03-05"; with the year "Mar 5, 2025"; a text that does not parse as is.
QString shortDate(const QString &text, bool withYear);
// "$" for cash; else the first letter or digit of the security's name, upper-cased, "?" when none.
QString monogram(const std::optional<QString> &firstName, const std::optional<QString> &secondName, bool isCash);
// "IRA", "401(k)", ...; other texts capitalised; none for no text or blanks only.
std::optional<QString> investmentAccountTypeLabel(const std::optional<QString> &type);

// The ticker, else the name, else "Unknown security" (texts are not trimmed).
QString securityDisplayName(const std::optional<QString> &ticker, const std::optional<QString> &name);
// The name under a ticker; none when the ticker is the title's fallback or there is no name.
std::optional<QString> securitySecondaryName(const std::optional<QString> &ticker, const std::optional<QString> &name);
// A weight: "<0.1%" above zero and below a tenth of a percent, one fraction digit below 10 %,
// none from 10 % on: 4.5%, 25%, 0.0%.
QString weightText(double fraction);
// A gain rounded to a tenth of a percent (halves away from zero), signed "+" or "−" (U+2212),
// one fraction digit below 100 %: +12.3%, −5.0%, 0.0%, +150%.
QString gainPercentText(double fraction);
// Whole cents (halves away from zero) with "+" or "−" (U+2212) before the money text; zero
// unsigned.
QString signedMoneyText(double amount);
// Month, day, year, hour and minute of an epoch-milliseconds time, in the local time zone.
QString timestampText(double epochMs);

} // namespace fenlark::ui::kit
