// The one stale rule of the recurring series, which the sidebar, the dashboard and the recurring
// page all count by.
#include "backend/records/RecurringSeriesItem.h"

#include <gtest/gtest.h>

namespace fenlark::recurring {
namespace {

TEST(RecurringStaleRule, MissedOrConfirmedAndOverdueWhileRunning)
{
    const struct
    {
        const char *status;
        const char *nextExpectedDate;
        const char *lifecycle;
        bool active;
        bool stale;
    } cases[] = {
        {"confirmed", "2025-03-14", nullptr, true, true},  // yesterday
        {"confirmed", "2025-03-15", nullptr, true, false}, // due today
        {"confirmed", "2025-04-01", nullptr, true, false},
        {"confirmed", "", nullptr, true, true},            // an empty date sorts before every day
        {"missed", "2027-01-01", nullptr, true, true},     // whatever its date
        {"missed", "2025-01-01", "paused", false, false},  // set aside, like the ended ones
        {"confirmed", "2025-01-01", "archived", false, false},
        {"detected", "2020-01-01", nullptr, false, false},
        {"ended", "2020-01-01", nullptr, false, false},
        {"Confirmed", "2020-01-01", nullptr, false, false}, // statuses compare exactly
    };
    for (const auto &c : cases) {
        records::RecurringSeriesItem series;
        series.status = c.status;
        series.nextExpectedDate = c.nextExpectedDate;
        if (c.lifecycle)
            series.lifecycle = records::Text(c.lifecycle);
        EXPECT_EQ(records::isActiveRecurring(series), c.active) << c.status << " " << (c.lifecycle ? c.lifecycle : "");
        EXPECT_EQ(records::isStaleRecurring(series, "2025-03-15"), c.stale) << c.status << " " << c.nextExpectedDate;
    }
}

} // namespace
} // namespace fenlark::recurring
