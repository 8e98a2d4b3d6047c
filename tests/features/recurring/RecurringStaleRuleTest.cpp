// The one stale rule of the recurring series, which the sidebar, the dashboard and the recurring
// page all count by.
#include "backend/records/RecurringSeriesItem.h"

#include <gtest/gtest.h>

namespace fenlark::recurring {
namespace {

TEST(RecurringStaleRule, MissedOrConfirmedAndOverdue)
{
    const struct
    {
        const char *status;
        const char *nextExpectedDate;
        bool tracked;
        bool stale;
    } cases[] = {
        {"confirmed", "2025-03-14", true, true},  // yesterday
        {"confirmed", "2025-03-15", true, false}, // due today
        {"confirmed", "2025-04-01", true, false},
        {"confirmed", "", true, true},            // an empty date sorts before every day
        {"missed", "2027-01-01", true, true},     // whatever its date
        {"detected", "2020-01-01", false, false},
        {"ended", "2020-01-01", false, false},
        {"Confirmed", "2020-01-01", false, false}, // statuses compare exactly
        {"paused", "2020-01-01", false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(records::isTrackedRecurringStatus(c.status), c.tracked) << c.status;
        EXPECT_EQ(records::isStaleRecurring(c.status, c.nextExpectedDate, "2025-03-15"), c.stale)
            << c.status << " " << c.nextExpectedDate;
    }
}

} // namespace
} // namespace fenlark::recurring
