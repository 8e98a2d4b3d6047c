#pragma once

#include "features/investments/exports/InvestmentValueHistory.h"
#include "features/investments/records/InvestmentsOverview.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::investments {

// The order of one account's holdings.
enum class InvestmentHoldingsSort { Top, HighestValue, LowestValue, HighestChange, LowestChange };
// The order of the page's securities.
enum class InvestmentPageSort { Value, Gain, Name };
// The window of the value history.
enum class InvestmentRange { OneMonth, ThreeMonths, SixMonths, OneYear, All };

std::string_view rawValue(InvestmentHoldingsSort sort);
std::optional<InvestmentHoldingsSort> holdingsSortFromRaw(std::string_view raw);
// "Top holdings", "Highest value", ...
QString holdingsSortLabel(InvestmentHoldingsSort sort);
std::string_view rawValue(InvestmentPageSort sort);
std::optional<InvestmentPageSort> pageSortFromRaw(std::string_view raw);
// "1M", "3M", "6M", "1Y", "All": the key the page keeps a range by.
std::string_view rawValue(InvestmentRange range);
std::optional<InvestmentRange> rangeFromRaw(std::string_view raw);

// The holdings in display order. Top keeps the ten largest; the change orders put holdings
// without a change last, larger values first; ties keep the given order.
std::vector<InvestmentHolding> orderedAccountHoldings(const std::vector<InvestmentHolding> &holdings, InvestmentHoldingsSort sort);
// Largest value first, ties in the given order.
void sortSecuritiesByValue(std::vector<InvestmentSecurity> &securities);
// By value; by gain (those with one first, highest first, ties in value order); or by display
// name as a file browser orders names (case-insensitive, digit runs by number).
std::vector<InvestmentSecurity> orderedSecurities(std::vector<InvestmentSecurity> securities, InvestmentPageSort sort);

// The first day "yyyy-MM-dd" the range shows from `todayKey`: the same day N months back, a day
// the month lacks running on into the next; none for All or a key that is no date.
std::optional<std::string> rangeStartDay(InvestmentRange range, std::string_view todayKey);
// The points from the range's first day; when none falls on it and an earlier one exists, a
// point on the first day with the last earlier value leads.
std::vector<InvestmentValuePoint> pointsInRange(const std::vector<InvestmentValuePoint> &points, InvestmentRange range,
                                                std::string_view todayKey);

// The control under a holdings list: offers the holdings `top` hides with their total, or to go
// back to ten; none when neither applies.
struct HoldingsMoreOffer
{
    QString title;
    std::optional<QString> valueText;
    InvestmentHoldingsSort target = InvestmentHoldingsSort::Top;
};
std::optional<HoldingsMoreOffer> holdingsMoreOffer(InvestmentHoldingsSort sort, std::vector<double> values, int shown);

// The month key `months` from `date`'s month, "yyyy-MM" (Gregorian: month keys stay Gregorian).
std::string shiftMonthKey(int months, const QDate &date);
// "Mar 2025"; a key that is no month, as it is.
QString investingMonthLabel(std::string_view key);

// The state of a price refresh.
struct InvestmentPriceRefreshState
{
    enum class Kind { Idle, Running, Done, Failed };
    Kind kind = Kind::Idle;
    QString message;

    bool operator==(const InvestmentPriceRefreshState &) const = default;
    // After the request: whether no sync was scheduled (prices were just refreshed), or none
    // when it failed.
    static InvestmentPriceRefreshState finished(std::optional<bool> refreshedAlready);
};

} // namespace fenlark::investments
