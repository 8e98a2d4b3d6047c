#pragma once

#include "features/insights/records/AnalyticsDashboardPayload.h"
#include "features/insights/rules/MonthKeys.h"

#include <optional>
#include <vector>

// How much a month's expense spending will come to, and how it compares with the usual month.
// Amounts in currency units, utilizations and changes in percent (100 is on budget), unrounded.
namespace fenlark::insights {

enum class AnalyticsPaceBasis { Actual, Pattern, Linear, TooEarly, Plan };

QString basisText(AnalyticsPaceBasis basis); // "actual", "pattern", "linear", "tooEarly", "plan"

using PaceBaseline = std::vector<AnalyticsPaceBaselineMonth>;

struct AnalyticsPaceStats
{
    std::optional<double> projectedSpend; // none only too early to tell
    AnalyticsPaceBasis basis = AnalyticsPaceBasis::TooEarly;
    int baselineMonths = 0; // behind a pattern projection; 0 otherwise
    double actualUtilization = 0;
    std::optional<double> projectedUtilization;

    bool operator==(const AnalyticsPaceStats &) const = default;

    // `throughDay` is the day of the month the spending is counted to; `daysInMonth` that of
    // the month's key.
    static AnalyticsPaceStats make(AnalyticsMonthTense tense, int throughDay, int daysInMonth, const PaceBaseline &baseline,
                                   double spent, double budget);
};

struct AnalyticsUsualComparison
{
    double usualSpend = 0; // the mean of the usable months, above 0
    int months = 0;        // 1 to 6
    double percentChange = 0; // positive above usual

    bool operator==(const AnalyticsUsualComparison &) const = default;

    static std::optional<AnalyticsUsualComparison> make(AnalyticsMonthTense tense, const PaceBaseline &baseline, double spending);
};

// The months with a full-month spend above 0, in order, the last six of them.
PaceBaseline usablePaceBaseline(const PaceBaseline &baseline);
// Of at least one value.
double medianOf(std::vector<double> values);

} // namespace fenlark::insights
