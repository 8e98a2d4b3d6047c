/*
 * Checks the functions that turn "yyyy-MM" text into labels, day counts and a tense, with today
 * passed in as a date. Malformed keys get as much attention as good ones, since they yield a
 * fallback value instead of an error.
 */
#include "features/insights/rules/MonthKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fenlark::insights {
namespace {

TEST(MonthKeys, LabelsOfAKeyAndOfTextsThatAreNone)
{
    EXPECT_EQ(monthNameLabel("2025-03"), u"March");
    EXPECT_EQ(monthYearLabel("2025-03"), u"March 2025");
    // Text that is no month key comes back unchanged, so a label shows the raw text and not an
    // invented month.
    for (const char *text : {"", "March", "2025--03", "2025-13"}) {
        EXPECT_EQ(monthNameLabel(text), QString::fromLatin1(text));
        EXPECT_EQ(monthYearLabel(text), QString::fromLatin1(text));
    }
}

TEST(MonthKeys, DaysInAKeyedMonth)
{
    // The result 0 means "no such month". A month without its leading zero is still read, and the
    // century years check that 2000 is a leap year and 1900 is not.
    const std::vector<std::pair<std::string, int>> cases = {
        {"2024-02", 29}, {"2025-02", 28}, {"2025-12", 31}, {"2000-02", 29}, {"1900-02", 28}, {"2025-3", 31},
        // Not a month key: a doubled separator is refused like any other malformed key.
        {"2025--03", 0}, {"2025-13", 0}, {"2025-00", 0}, {"2025", 0}, {"2025-03-01", 0}, {"2025-xx", 0}, {"-2025-03", 0},
        {"", 0}, {"2025-+3", 0},
    };
    for (const auto &[key, days] : cases)
        EXPECT_EQ(daysInMonthKey(key), days) << key;
}

TEST(MonthKeys, TenseAndDaysLeftAgainstToday)
{
    struct Case
    {
        const char *key;
        QDate today;
        AnalyticsMonthTense tense;
        int daysLeft;
    };
    const std::vector<Case> cases = {
        {"2025-04", QDate(2025, 4, 1), AnalyticsMonthTense::InProgress, 29},
        {"2025-04", QDate(2025, 4, 30), AnalyticsMonthTense::InProgress, 0},
        {"2024-12", QDate(2025, 1, 15), AnalyticsMonthTense::Past, 0},
        {"2025-02", QDate(2025, 1, 15), AnalyticsMonthTense::Future, 0},
        {"zzz", QDate(2025, 1, 15), AnalyticsMonthTense::Future, 0}, // text order decides
        {"1999", QDate(2025, 1, 15), AnalyticsMonthTense::Past, 0},
    };
    for (const Case &c : cases) {
        // daysLeftInMonth gets no key and counts within today's month, so the tense has to come
        // from the same today. April 1 leaves 29 days, and past or future months leave 0.
        const AnalyticsMonthTense tense = monthTense(c.key, c.today);
        EXPECT_EQ(tense, c.tense) << c.key;
        EXPECT_EQ(daysLeftInMonth(c.today, tense), c.daysLeft) << c.key;
    }
    EXPECT_EQ(tenseText(AnalyticsMonthTense::InProgress), u"current");
    EXPECT_EQ(monthKeyOf(QDate(2025, 3, 31)), "2025-03");
}

} // namespace
} // namespace fenlark::insights
