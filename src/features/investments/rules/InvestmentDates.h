#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <string_view>

namespace fenlark::investments {

struct InvestmentsOverview;

// The day of a price, option or event date "yyyy-MM-dd"; none for any other text. Parsed days
// are kept (up to 4,096), so a list's repeated dates parse once.
std::optional<QDate> parseInvestmentDate(std::string_view text);
// "Mar 5, 2025" in the user's locale; a text that does not parse, as it is.
QString formatPriceDate(std::string_view text);
// Whether prices of that day are out of date at `now`: more than 8 days old, or 4 working days
// behind (today counted, the price day not; weekends by the locale). A missing or unreadable
// date, or one in the future, is not stale.
bool isPriceDateStale(std::optional<std::string_view> priceDate, const QDateTime &now);
// Whether any account with ready holdings has stale prices.
bool hasStalePrices(const InvestmentsOverview &overview, const QDateTime &now);

} // namespace fenlark::investments
