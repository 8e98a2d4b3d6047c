/*
 * Resolves the preset date ranges from a given last day and checks their bounds, comparison
 * periods and request JSON, then checks the labels and tones that present them. Days travel as ISO
 * text, and today is passed in as the fallback for text that cannot be read as a day. The days are
 * mostly month ends and a leap day, where calendar arithmetic differs from counting days.
 */
#include "features/insights/rules/OverTimeRanges.h"
#include "features/insights/rules/TrendLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fenlark::insights {
namespace {

using Preset = OverTimeRange::Preset;

TEST(OverTimeRanges, WorkedDays)
{
    struct Case
    {
        const char *day;
        Preset preset;
        const char *start, *comparisonStart, *comparisonEnd;
    };
    // A day missing from the target month is handled in two ways. Three months before May 31 would
    // be February 31, which runs over to March 3, and a year before February 29 becomes March 1.
    // Month-to-date instead stops at the month's end, so March 31 is compared up to February 28.
    // Four weeks are plain day counts, 28 for the range and 28 for the period before it.
    const std::vector<Case> cases = {
        {"2025-05-31", Preset::LastFourWeeks, "2025-05-04", "2025-04-06", "2025-05-03"},
        {"2025-05-31", Preset::LastThreeMonths, "2025-03-03", "2024-12-03", "2025-03-02"},
        {"2025-05-31", Preset::LastTwelveMonths, "2024-06-01", "2023-06-01", "2024-05-31"},
        {"2025-05-31", Preset::MonthToDate, "2025-05-01", "2025-04-01", "2025-04-30"},
        {"2025-05-31", Preset::YearToDate, "2025-01-01", "2024-01-01", "2024-05-31"},
        {"2024-02-29", Preset::MonthToDate, "2024-02-01", "2024-01-01", "2024-01-29"},
        {"2024-02-29", Preset::YearToDate, "2024-01-01", "2023-01-01", "2023-03-01"},
        {"2024-02-29", Preset::LastTwelveMonths, "2023-03-02", "2022-03-02", "2023-03-01"},
        {"2025-01-15", Preset::MonthToDate, "2025-01-01", "2024-12-01", "2024-12-15"},
        {"2025-01-15", Preset::LastFourWeeks, "2024-12-19", "2024-11-21", "2024-12-18"},
        {"2025-03-31", Preset::LastThreeMonths, "2024-12-31", "2024-10-01", "2024-12-30"},
        {"2025-03-31", Preset::MonthToDate, "2025-03-01", "2025-02-01", "2025-02-28"},
    };
    for (const Case &c : cases) {
        // Today matters only when the day cannot be read, so no expected bound in the table
        // derives from it.
        const OverTimeRange range = OverTimeRange::resolve(c.preset, c.day, QDate(2025, 6, 1));
        const std::string name = std::string(c.day) + " " + std::string(OverTimeRange::rawValue(c.preset));
        EXPECT_EQ(range.start, c.start) << name;
        EXPECT_EQ(range.end, c.day) << name;
        EXPECT_EQ(range.comparisonStart, c.comparisonStart) << name;
        EXPECT_EQ(range.comparisonEnd, c.comparisonEnd) << name;
    }
}

TEST(OverTimeRanges, PresetsInOrderAndTheirRequestEntries)
{
    const auto ranges = OverTimeRange::presets("2025-05-31", QDate(2025, 6, 1));
    std::vector<std::string_view> ids;
    for (const auto &range : ranges)
        ids.push_back(OverTimeRange::rawValue(range.preset));
    EXPECT_EQ(ids, (std::vector<std::string_view>{"last-4-weeks", "last-3-months", "last-12-months", "month-to-date", "year-to-date"}));
    // Index 3 is month-to-date by the order checked just above. The two literals join into one
    // text, so both the names and the order of the JSON members are fixed here.
    EXPECT_EQ(ranges[3].requestEntry().toJson(),
              R"({"preset":"month-to-date","startDate":"2025-05-01","endDate":"2025-05-31","comparisonStartDate":"2025-04-01",)"
              R"("comparisonEndDate":"2025-04-30"})");
    // A key that is not a day asks for today's ranges, never 1970's.
    const OverTimeRange unread = OverTimeRange::resolve(Preset::MonthToDate, "", QDate(2025, 6, 1));
    EXPECT_EQ(unread.start, "2025-06-01");
    EXPECT_EQ(unread.end, "2025-06-01");
    EXPECT_EQ(unread.comparisonStart, "2025-05-01");
    EXPECT_EQ(OverTimeRange::presetFrom("year-to-date"), Preset::YearToDate);
    EXPECT_FALSE(OverTimeRange::presetFrom("ytd"));
}

TEST(TrendLabels, PeriodLabels)
{
    const QDate today(2025, 6, 1);
    // The en dash form shortens: one day is written once, and a year shared by both ends appears
    // only at the end. The hyphen form writes both ends even for a single day, and trendRangeLabel
    // gives both years even when they are equal.
    EXPECT_EQ(dayRangeLabel("2025-05-31", "2025-05-31", today), u"May 31, 2025");
    EXPECT_EQ(dayRangeLabel("2025-03-03", "2025-05-31", today), u"Mar 3 \u2013 May 31, 2025");
    EXPECT_EQ(dayRangeLabel("2024-12-19", "2025-01-15", today), u"Dec 19, 2024 \u2013 Jan 15, 2025");
    EXPECT_EQ(dayRangeHyphenLabel("2025-05-31", "2025-05-31", today), u"May 31 - May 31, 2025");
    EXPECT_EQ(dayRangeHyphenLabel("2024-12-19", "2025-01-15", today), u"Dec 19, 2024 - Jan 15, 2025");
    EXPECT_EQ(trendRangeLabel({Preset::LastFourWeeks, "2025-01-02", "2025-01-29", "", ""}, today), u"Jan 2, 2025 - Jan 29, 2025");
    // A key that is no date reads as today.
    EXPECT_EQ(dayRangeLabel("2025-05-01", "later", today), u"May 1, 2025 \u2013 Jun 1, 2025");
}

TEST(TrendLabels, ToneOfAChange)
{
    struct Case
    {
        bool higherIsBetter;
        double current;
        ui::PageTone tone;
    };
    // All amounts are compared with 100. A difference of 0.004 counts as no change. A rise where
    // lower is better gets Warning, while a fall where higher is better gets the stronger
    // Negative.
    for (const Case &c : std::vector<Case>{{true, 100.004, ui::PageTone::Muted}, {true, 90, ui::PageTone::Negative},
                                           {true, 110, ui::PageTone::Positive}, {false, 90, ui::PageTone::Positive},
                                           {false, 110, ui::PageTone::Warning}})
        EXPECT_EQ(toneForChange(c.higherIsBetter, c.current, 100), c.tone) << c.higherIsBetter << " " << c.current;
}

} // namespace
} // namespace fenlark::insights
