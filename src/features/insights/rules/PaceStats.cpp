/*
 * Projects what a month's spending will come to and measures spending against the usual month.
 * Both calculations first pass the baseline through usablePaceBaseline, so they rest on the same
 * months. The projection depends on the month's tense, and for a month in progress it prefers the
 * pattern of earlier months, then a straight line, then no projection.
 */
#include "features/insights/rules/PaceStats.h"

#include <algorithm>
#include <numeric>

namespace fenlark::insights {

namespace {

constexpr std::size_t kBaselineLimit = 6;

// Without a budget above 0 there is nothing to divide by, and the result is 0.
double utilization(double amount, double budget)
{
    return budget > 0 ? amount / budget * 100 : 0;
}

} // namespace

QString basisText(AnalyticsPaceBasis basis)
{
    switch (basis) {
    case AnalyticsPaceBasis::Actual:
        return QStringLiteral("actual");
    case AnalyticsPaceBasis::Pattern:
        return QStringLiteral("pattern");
    case AnalyticsPaceBasis::Linear:
        return QStringLiteral("linear");
    case AnalyticsPaceBasis::TooEarly:
        return QStringLiteral("tooEarly");
    case AnalyticsPaceBasis::Plan:
        break;
    }
    return QStringLiteral("plan");
}

PaceBaseline usablePaceBaseline(const PaceBaseline &baseline)
{
    PaceBaseline usable;
    // Filtered before the cut, so months without spending do not use up any of the six places.
    std::copy_if(baseline.begin(), baseline.end(), std::back_inserter(usable), [](const auto &m) { return m.spentFullMonth > 0; });
    if (usable.size() > kBaselineLimit)
        usable.erase(usable.begin(), usable.end() - kBaselineLimit);
    return usable;
}

double medianOf(std::vector<double> values)
{
    // The vector is taken by value, so sorting leaves the caller's order alone. An empty one would
    // make middle - 1 wrap around.
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

AnalyticsPaceStats AnalyticsPaceStats::make(AnalyticsMonthTense tense, int throughDay, int daysInMonth,
                                            const PaceBaseline &baseline, double spent, double budget)
{
    AnalyticsPaceStats stats;
    stats.actualUtilization = utilization(spent, budget);
    switch (tense) {
    case AnalyticsMonthTense::Past:
        stats.basis = AnalyticsPaceBasis::Actual;
        stats.projectedSpend = spent;
        stats.projectedUtilization = stats.actualUtilization;
        return stats;
    case AnalyticsMonthTense::Future:
        stats.basis = AnalyticsPaceBasis::Plan;
        stats.projectedSpend = 0;
        stats.projectedUtilization = 0;
        return stats;
    case AnalyticsMonthTense::InProgress:
        break;
    }
    const PaceBaseline usable = usablePaceBaseline(baseline);
    if (usable.size() >= 2) {
        std::vector<double> rests;
        for (const auto &month : usable)
            rests.push_back(std::max(month.spentFullMonth - month.spentThroughDay, 0.0));
        stats.basis = AnalyticsPaceBasis::Pattern;
        // Only the rest of the month is estimated: 400 spent and rests of 300, 500 and 900 give
        // 900.
        stats.projectedSpend = spent + medianOf(std::move(rests));
        stats.baselineMonths = int(usable.size());
    } else if (throughDay >= 10 && daysInMonth >= 1) {
        stats.basis = AnalyticsPaceBasis::Linear;
        // 300 spent in 10 days of a 30-day month gives 900; the bound on throughDay also rules out
        // dividing by zero.
        stats.projectedSpend = spent / throughDay * daysInMonth;
    } else {
        // Returns with both projections unset, so the dereference below is reached only with a
        // projected spend.
        stats.basis = AnalyticsPaceBasis::TooEarly;
        return stats;
    }
    stats.projectedUtilization = utilization(*stats.projectedSpend, budget);
    return stats;
}

std::optional<AnalyticsUsualComparison> AnalyticsUsualComparison::make(AnalyticsMonthTense tense, const PaceBaseline &baseline,
                                                                       double spending)
{
    if (tense == AnalyticsMonthTense::Future)
        return std::nullopt;
    const PaceBaseline usable = usablePaceBaseline(baseline);
    if (usable.empty())
        return std::nullopt;
    const bool inProgress = tense == AnalyticsMonthTense::InProgress;
    const double sum = std::accumulate(usable.begin(), usable.end(), 0.0, [&](double total, const auto &month) {
        // A running month is compared with the same stretch of earlier months, a past one with
        // their whole spending.
        return total + (inProgress ? month.spentThroughDay : month.spentFullMonth);
    });
    const double usual = sum / double(usable.size());
    // Possible even with usable months, when none had spending this early; written negated so that
    // NaN is turned away too.
    if (!(usual > 0))
        return std::nullopt;
    return AnalyticsUsualComparison{usual, int(usable.size()), (spending - usual) / usual * 100};
}

} // namespace fenlark::insights
