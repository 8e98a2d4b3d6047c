#include "backend/records/RecurringSeriesItem.h"

namespace fenlark::records {

bool isTrackedRecurringStatus(std::string_view status)
{
    return status == "confirmed" || status == "missed";
}

bool isActiveRecurring(const RecurringSeriesItem &series)
{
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

} // namespace fenlark::records
