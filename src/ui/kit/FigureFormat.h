#pragma once


#include <QString>

#include <optional>

namespace fenlark::ui::kit {

// The figure texts of the investments page; its money texts are MoneyText's and its dates
// DateText's. Numbers always use the "en_US" locale (grouping with ",", ties rounded to even).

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

} // namespace fenlark::ui::kit
