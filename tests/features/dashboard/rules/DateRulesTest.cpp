/*
 * Checks how ISO date strings become the dashboard's labels, month names and calendar badges,
 * first in English and then under a German locale. The functions take text, and text they cannot
 * read must come back in a usable form instead of failing. Only dayLabel also takes the current
 * time, because it decides whether to show the year.
 */
#include "features/dashboard/rules/DashboardRules.h"

#include "support/GermanLocale.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace fenlark::dashboard {
namespace {

using namespace DashboardRules;

std::chrono::system_clock::time_point noon(int year, int month, int day)
{
    return std::chrono::system_clock::time_point(
        std::chrono::milliseconds(QDateTime(QDate(year, month, day), QTime(12, 0)).toMSecsSinceEpoch()));
}

TEST(DateRules, LabelsAndBadges)
{
    struct Label
    {
        const char *text;
        std::chrono::system_clock::time_point now;
        const char *expected;
    };
    // The year appears only when it differs from the current one, even if the date was just
    // yesterday, as with Dec 31 seen on Jan 1. Text that is not a full, zero-padded date is
    // returned unchanged.
    for (const auto &c : std::vector<Label>{{"2026-03-05", noon(2026, 7, 1), "Mar 5"},
                                            {"2026-03-05", noon(2025, 7, 1), "Mar 5, 2026"},
                                            {"2026-12-31", noon(2027, 1, 1), "Dec 31, 2026"},
                                            {"soon", noon(2026, 1, 1), "soon"},
                                            {"2026-3-5", noon(2026, 1, 1), "2026-3-5"}})
        EXPECT_EQ(dayLabel(c.text, c.now), c.expected) << c.text;

    EXPECT_EQ(shortDayText("2026-03-05"), "Mar 5");
    EXPECT_EQ(shortDayText("later"), "later");
    EXPECT_EQ(monthText("2026-03"), "March");
    EXPECT_EQ(monthText("next"), "next");

    struct Badge
    {
        const char *text;
        DateBadge expected;
    };
    // Month and day are read separately, so a month 13 does not cost the badge its day. Repeated
    // dashes are skipped, the leading zero is dropped, and a day of 00 counts as no day.
    for (const auto &c : std::vector<Badge>{{"2026-03-05", {"MAR", std::string("5")}},
                                            {"2026-13-01", {"", std::string("1")}},
                                            {"2026", {"", std::nullopt}},
                                            {"2026--12--00", {"DEC", std::nullopt}},
                                            {"2026-02", {"FEB", std::nullopt}}})
        EXPECT_EQ(dateBadge(c.text), c.expected) << c.text;
}

TEST(DateRules, AGermanUserReadsTheDashboardsDatesInGerman)
{
    // It is a named variable so that it lives until the end of the test; a temporary would be gone
    // after its own statement.
    const fenlark::testing::GermanLocale german;
    EXPECT_EQ(dayLabel("2026-03-05", noon(2026, 7, 1)), "5. März");
    EXPECT_EQ(dayLabel("2026-03-05", noon(2025, 7, 1)), "5. März 2026");
    EXPECT_EQ(shortDayText("2026-12-24"), "24. Dez.");
    EXPECT_EQ(monthText("2026-03"), "März");
    // The badge takes three letters in capitals, and the umlaut has to be capitalised too.
    EXPECT_EQ(dateBadge("2026-03-05"), (DateBadge{"MÄR", std::string("5")}));
}

} // namespace
} // namespace fenlark::dashboard
