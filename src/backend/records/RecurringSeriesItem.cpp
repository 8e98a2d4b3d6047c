#include "backend/records/RecurringSeriesItem.h"

namespace fenlark::records {

bool isTrackedRecurringStatus(std::string_view status)
{
    return status == "confirmed" || status == "missed";
}

bool isStaleRecurring(std::string_view status, std::string_view nextExpectedDate, std::string_view today)
{
    return status == "missed" || (status == "confirmed" && nextExpectedDate < today);
}

} // namespace fenlark::records
