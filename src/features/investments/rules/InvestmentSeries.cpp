/*
 * Measures how a series of dated values moved and since when it has stood still. seriesChange and
 * flatSince read the last point as the latest, so they need sorted input; latestChange accepts
 * points in other orders and sorts a copy when it must.
 */
#include "features/investments/rules/InvestmentSeries.h"

#include "features/investments/rules/InvestmentDates.h"

#include <algorithm>
#include <cmath>

namespace fenlark::investments {

std::optional<SeriesChange> seriesChange(const std::vector<InvestmentValuePoint> &points)
{
    if (points.size() < 2)
        return std::nullopt;
    const InvestmentValuePoint &first = points.front();
    const InvestmentValuePoint &last = points.back();
    // Rounding to cents removes binary noise: 0.3 - 0.1 comes out just under 0.2 and becomes 0.2.
    return SeriesChange{std::round((last.value - first.value) * 100) / 100, first.date.str(), last.date.str()};
}

namespace {

// Compares dates as text, which is day order for zero-padded, year-first dates.
bool earlier(const InvestmentValuePoint &a, const InvestmentValuePoint &b) { return a.date.view() < b.date.view(); }

} // namespace

std::vector<InvestmentValuePoint> sortedByDate(std::vector<InvestmentValuePoint> points)
{
    // The backend sends them in order: a look through them is all the window's thread pays.
    if (!std::is_sorted(points.begin(), points.end(), earlier))
        std::stable_sort(points.begin(), points.end(), earlier);
    return points;
}

std::optional<SeriesChange> latestChange(const std::vector<InvestmentValuePoint> &points)
{
    if (std::is_sorted(points.begin(), points.end(), earlier))
        return points.size() < 2 ? std::nullopt : seriesChange({points[points.size() - 2], points.back()});
    std::vector<InvestmentValuePoint> sorted = sortedByDate(points);
    // Fewer than two points count as sorted and returned above, so two can be kept here.
    sorted.erase(sorted.begin(), sorted.end() - 2);
    return seriesChange(sorted);
}

std::optional<std::string> flatSince(const std::vector<InvestmentValuePoint> &points, bool hasPricedHoldings,
                                     std::string_view todayKey)
{
    if (!hasPricedHoldings || points.size() < 2)
        return std::nullopt;
    const double latest = points.back().value;
    std::string_view candidate = points.back().date.view();
    // Starts at the last but one point; the test before the decrement stops the unsigned index at
    // 0. Each value is compared with the latest, not its neighbour, so small steps can't add up:
    // from 100.008, 100.004 belongs to the run and 100.000 ends it.
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        if (std::fabs(points[i].value - latest) >= 0.005)
            break;
        candidate = points[i].date.view();
    }
    // The day before already differed, so there is no run.
    if (candidate == points.back().date.view())
        return std::nullopt;
    const auto today = parseInvestmentDate(todayKey);
    if (!today)
        return std::nullopt;
    if (!isPriceDateStale(candidate, today->startOfDay()))
        return std::nullopt;
    return std::string(candidate);
}

} // namespace fenlark::investments
