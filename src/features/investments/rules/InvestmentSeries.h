#pragma once

#include "features/investments/exports/InvestmentValueHistory.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::investments {

// How a value moved between two days: later minus earlier, in whole cents.
struct SeriesChange
{
    double amount = 0;
    std::string from;
    std::string to;

    bool operator==(const SeriesChange &) const = default;
};

// From the first to the last point (date-sorted); none below two points.
std::optional<SeriesChange> seriesChange(const std::vector<InvestmentValuePoint> &points);
// Between the two latest days, whatever the order given.
std::optional<SeriesChange> latestChange(const std::vector<InvestmentValuePoint> &points);
// The first day of the run of values equal to the latest (within half a cent), when that day's
// prices are stale against `todayKey`; none without priced holdings or such a run.
std::optional<std::string> flatSince(const std::vector<InvestmentValuePoint> &points, bool hasPricedHoldings,
                                     std::string_view todayKey);
// Sorted by day, ties in the given order.
std::vector<InvestmentValuePoint> sortedByDate(std::vector<InvestmentValuePoint> points);

} // namespace fenlark::investments
