/*
 * Classifies recurring series from their status, lifecycle and date texts; the stale check for a
 * whole series passes its fields to the overload on plain values, so both follow one rule.
 */
#include "backend/records/RecurringSeriesItem.h"

#include <cmath>

namespace fenlark::records {

bool isTrackedRecurringStatus(std::string_view status)
{
    return status == "confirmed" || status == "missed";
}

bool isActiveRecurring(const RecurringSeriesItem &series)
{
    // Tests whether a lifecycle is present, not its text: an empty one still counts as set.
    return isTrackedRecurringStatus(series.status) && !series.lifecycle;
}

bool isStaleRecurring(const RecurringSeriesItem &series, std::string_view today)
{
    return isStaleRecurring(series.status, series.nextExpectedDate, series.lifecycle.has_value(), today);
}

bool isStaleRecurring(std::string_view status, std::string_view nextExpectedDate, bool hasLifecycle, std::string_view today)
{
    if (!isTrackedRecurringStatus(status) || hasLifecycle)
        return false;
    return status == "missed" || nextExpectedDate < today;
}

bool isRecurringInflow(const RecurringSeriesItem &series)
{
    return series.direction == "inflow";
}

double recurringMonthlyFigure(const RecurringSeriesItem &series)
{
    const double value = series.monthlyEquivalent.value_or(0);
    // -12.5 gives 12.5; an infinity gives 0, like NaN, and cannot swamp a sum.
    return std::isfinite(value) ? std::abs(value) : 0;
}

} // namespace fenlark::records
