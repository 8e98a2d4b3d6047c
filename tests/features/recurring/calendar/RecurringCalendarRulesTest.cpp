// The month calendar's rules by tables: day keys, the Sunday-first grid, the titles and short
// days, the relative days, the not-seen flag and the order of a month, the money in and out.
#include "features/recurring/calendar/rules/RecurringCalendarRules.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <array>

namespace fenlark::recurring::calendar {
namespace {

// Builds an occurrence with just the fields a test cares about. The name falls back to the series
// id, so tests about dates or money need not give one, while the sorting test passes names that
// differ from the ids.
Occurrence occurrence(const char *series, const char *date, double amount = 10, const char *direction = "outflow",
                      const char *name = nullptr)
{
    Occurrence o;
    o.seriesId = series;
    o.name = name ? name : series;
    o.date = date;
    o.amount = amount;
    o.direction = direction;
    return o;
}

// Builds a series with the fields that decide whether a day was missed: its id, its status and its
// next expected day.
records::RecurringSeriesItem series(const char *id, const char *status, const char *next)
{
    records::RecurringSeriesItem s;
    s.id = id;
    s.status = status;
    s.nextExpectedDate = next;
    return s;
}

// Wraps occurrences as seen without going through monthOccurrences, so the money tests depend
// neither on sorting nor on missed dates.
std::vector<MonthOccurrence> seen(std::initializer_list<Occurrence> occurrences)
{
    std::vector<MonthOccurrence> out;
    for (const Occurrence &o : occurrences)
        out.push_back({o, false});
    return out;
}

// A key reads only when it is a real date in exactly the form YYYY-MM-DD; otherwise the result is
// empty.
TEST(RecurringCalendarRules, DayKeysReadOnlyAsRealPaddedDates)
{
    EXPECT_EQ(parseDayKey("2025-03-07"), QDate(2025, 3, 7));
    EXPECT_EQ(parseDayKey("2024-02-29"), QDate(2024, 2, 29));
    // Some of these have the right length and still fail: a day 29 in a February without one, a
    // month 13 or 00, slashes, a letter or a plus sign among the year's digits. A trailing space
    // is not trimmed away.
    for (const char *bad : {"", "2025-3-07", "2025-03-7", "2025-02-29", "2025-13-01", "2025-00-10", "2025/03/07", "2025-03-07 ",
                            "20a5-03-07", "+025-03-07"})
        EXPECT_FALSE(parseDayKey(bad)) << bad;
}

// Checks that blanks and days together are rounded up to whole weeks of seven.
TEST(RecurringCalendarRules, TheGridStartsOnSundayAndFillsWholeWeeks)
{
    struct Case
    {
        const char *month;
        int blanks;
        int days;
        std::size_t weeks;
    };
    // For March 2025, 6 blanks and 31 days are 37 cells, rounded up to 42. For February 2024, 4
    // and 29 are 33, rounded up to 35.
    const Case cases[] = {
        {"2025-06", 0, 30, 5}, // starts on a Sunday: no blanks
        {"2015-02", 0, 28, 4}, // a non-leap February starting on a Sunday fills exactly four weeks
        {"2025-03", 6, 31, 6}, // 31 days starting on a Saturday need six
        {"2024-02", 4, 29, 5}, // leap year, starts on a Thursday
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.month);
        // Each month key here reads, so the fallback day in January 2000 plays no part.
        const MonthGrid grid = monthGrid(c.month, QDate(2000, 1, 1));
        EXPECT_EQ(grid.leadingBlanks, c.blanks);
        EXPECT_EQ(grid.dayCount, c.days);
        ASSERT_EQ(grid.weeks.size(), c.weeks);
        // The weeks are laid end to end, so that day d must sit at index blanks + d - 1. In March
        // 2025, day 1 is at index 6 and day 31 at index 36, with five blanks after it.
        std::vector<int> cells;
        for (const auto &week : grid.weeks)
            cells.insert(cells.end(), week.begin(), week.end());
        for (int i = 0; i < c.blanks; ++i)
            EXPECT_EQ(cells[std::size_t(i)], 0);
        for (int day = 1; day <= c.days; ++day)
            EXPECT_EQ(cells[std::size_t(c.blanks + day - 1)], day);
        for (std::size_t i = std::size_t(c.blanks + c.days); i < cells.size(); ++i)
            EXPECT_EQ(cells[i], 0) << "the last week is padded with blanks";
    }
}

// The names and the grid must start on the same weekday, or the column headings would stand over
// the wrong days.
TEST(RecurringCalendarRules, TheWeekStartsWhereTheLocalesDoes)
{
    EXPECT_EQ(weekdayNames(), QStringList({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    // The default locale belongs to the whole process. The German results are collected first and
    // the C locale is set before they are checked, so that German does not carry over into later
    // tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QStringList german = weekdayNames();
    const MonthGrid june = monthGrid("2025-06", QDate(2000, 1, 1));
    const MonthGrid march = monthGrid("2025-03", QDate(2000, 1, 1));
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(german, QStringList({"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}));
    // With Monday first, a Sunday start gives 6 blanks. Those and 30 days are 36 cells, so June
    // needs a sixth week where the Sunday-first grid needs five.
    EXPECT_EQ(june.leadingBlanks, 6) << "June 2025 starts on a Sunday, the last day of a German week";
    EXPECT_EQ(june.weeks.size(), 6u);
    EXPECT_EQ(march.leadingBlanks, 5) << "a Saturday";
}

// An unreadable key still gives a full grid, while the title shows the key as it came.
TEST(RecurringCalendarRules, AMonthKeyThatDoesNotReadTakesTheFallbackDaysMonth)
{
    // Wednesday 2025-04-16: the grid starts on its weekday with April's 30 days.
    const MonthGrid grid = monthGrid("nonsense", QDate(2025, 4, 16));
    // Three blanks stand for Sunday to Tuesday before the 16th, a Wednesday. April 1 is a Tuesday
    // and would give two, so the weekday is that of the fallback day itself.
    EXPECT_EQ(grid.leadingBlanks, 3);
    EXPECT_EQ(grid.dayCount, 30);
    EXPECT_EQ(grid.weeks.size(), 5u);
    EXPECT_EQ(monthTitle("nonsense"), QStringLiteral("nonsense"));
}

// dayKey pads the day to two digits, so that its keys can be read back by parseDayKey.
TEST(RecurringCalendarRules, KeysTitlesAndShortDays)
{
    EXPECT_EQ(dayKey("2025-03", 7), "2025-03-07");
    EXPECT_EQ(dayKey("2025-03", 31), "2025-03-31");
    EXPECT_EQ(monthTitle("2025-03"), QStringLiteral("March 2025"));
    EXPECT_EQ(monthTitle("2026-12"), QStringLiteral("December 2026"));
    EXPECT_EQ(shortDayText("2025-03-07"), QStringLiteral("Fri, Mar 7"));
    EXPECT_EQ(shortDayText("2025-12-25"), QStringLiteral("Thu, Dec 25"));
    EXPECT_EQ(shortDayText("soon"), QStringLiteral("soon")) << "a date that does not read shows as it came";
}

// The flag for an unseen day matters for past days only: today and the days ahead read the same
// with it and without it.
TEST(RecurringCalendarRules, RelativeDays)
{
    struct Case
    {
        const char *date;
        bool notSeen;
        const char *text;
    };
    const char *today = "2025-03-15";
    // The table pins both ends of the wording. A seen day has a text back to yesterday and none
    // before that; a coming day has one up to 7 days ahead and none at 8. A late day has no such
    // limit: from February 13 to March 15 is 15 + 15 = 30 days. Dates that do not read give an
    // empty text, even when flagged as unseen.
    const Case cases[] = {
        {"2025-03-14", true, "1 day late"},
        {"2025-03-12", true, "3 days late"},
        {"2025-02-13", true, "30 days late"},
        {"2025-03-14", false, "Yesterday"},
        {"2025-03-13", false, ""},
        {"2025-03-15", false, "Today"},
        {"2025-03-15", true, "Today"},
        {"2025-03-16", false, "Tomorrow"},
        {"2025-03-16", true, "Tomorrow"},
        {"2025-03-17", false, "in 2 days"},
        {"2025-03-22", false, "in 7 days"},
        {"2025-03-23", false, ""},
        {"2025-3-16", false, ""},
        {"", true, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(relativeDayText(c.date, today, c.notSeen), QString::fromUtf8(c.text)) << c.date << " " << c.notSeen;
    EXPECT_EQ(relativeDayText("2025-01-01", "2024-12-31", false), QStringLiteral("Tomorrow")) << "across a year";
    EXPECT_EQ(relativeDayText("2025-03-15", "today", false), QString()) << "today must read too";
}

// The distance is the first day minus the second, so it is negative when the first is earlier.
TEST(RecurringCalendarRules, DayDistancesAreWholeDaysAcrossAnyRange)
{
    // Counting in hours could lose a day here, since a day on which clocks go forward has only 23.
    EXPECT_EQ(dayDistance("2025-03-30", "2025-03-29"), 1) << "over the spring change of clocks";
    // The whole span of four-digit years has to fit without overflow, in both directions.
    EXPECT_EQ(dayDistance("0001-01-01", "9999-12-31"), -3652058);
    EXPECT_EQ(dayDistance("9999-12-31", "0001-01-01"), 3652058);
    // An unreadable day gives no distance at all, which keeps it apart from a distance of 0.
    EXPECT_FALSE(dayDistance("2025-03-32", "2025-03-01"));
}

// Works in two steps: missedDates picks one missed day for a series, then monthOccurrences flags
// the occurrence that falls on exactly that day.
TEST(RecurringCalendarRules, OnlyTheMissedDayOfAMissedSeriesDueByTodayIsNotSeen)
{
    NameSortKeys names("en_US");
    // The entries lie on both sides of each condition: due today counts and due tomorrow does not,
    // and a late day counts only with the status "missed". Water is listed twice, so March 8
    // replaces March 1.
    const std::vector<records::RecurringSeriesItem> list = {
        series("gym", "missed", "2025-03-15"),      // due today
        series("rent", "missed", "2025-03-16"),     // due tomorrow: not yet missed
        series("phone", "confirmed", "2025-03-02"), // late but not marked missed
        series("water", "missed", "2025-03-01"),
        series("water", "missed", "2025-03-08"), // the later entry of an id wins
    };
    const MissedDates missed = missedDates(list, "2025-03-15");
    EXPECT_EQ(missed, (MissedDates{{"gym", "2025-03-15"}, {"water", "2025-03-08"}}));

    // Gym on March 22 and water on March 1 belong to missed series but fall on other days, so they
    // stay unflagged.
    const auto month = monthOccurrences({occurrence("gym", "2025-03-15"), occurrence("gym", "2025-03-22"),
                                         occurrence("rent", "2025-03-16"), occurrence("phone", "2025-03-02"),
                                         occurrence("water", "2025-03-01"), occurrence("water", "2025-03-08")},
                                        missed, names);
    std::vector<std::string> flagged;
    for (const MonthOccurrence &o : month)
        if (o.notSeen)
            flagged.push_back(o.base.identity());
    // The flagged ones come out by date, water before gym, although gym was passed in first.
    EXPECT_EQ(flagged, (std::vector<std::string>{"water-2025-03-08", "gym-2025-03-15"}));
}

// The locale is named here so that the order does not depend on the machine's own.
TEST(RecurringCalendarRules, AMonthSortsByDateThenByNameInTheLocalesOrder)
{
    NameSortKeys names("en_US");
    // By bytes, the accented name would come after "water" and "Zoo" would come before the
    // lower-case names. "Zoo" is last here only because its date is later.
    const auto month = monthOccurrences({occurrence("b", "2025-03-09", 1, "outflow", "Zoo"),
                                         occurrence("c", "2025-03-02", 1, "outflow", "water"),
                                         occurrence("d", "2025-03-02", 1, "outflow", "\u00C9lectricit\u00E9"),
                                         occurrence("e", "2025-03-02", 1, "outflow", "Apple"),
                                         occurrence("f", "2025-03-02", 1, "outflow", "apple")},
                                        {}, names);
    std::vector<std::string> order;
    for (const MonthOccurrence &o : month)
        order.push_back(o.base.seriesId.str());
    // Letter case never decides (Apple before apple as they came), accents sort with their letter.
    EXPECT_EQ(order, (std::vector<std::string>{"e", "f", "d", "c", "b"}));
}

// The sign comes from the direction alone: "inflow" is positive and any other tested direction,
// "transfer" included, is negative. The sign of the incoming amount is dropped first, so -12.5 and
// 12.5 as outflows both give -12.5.
TEST(RecurringCalendarRules, SignedAmountsAreMagnitudesNegativeUnlessComingIn)
{
    EXPECT_EQ(signedAmount(occurrence("a", "2025-03-01", 12.5, "outflow")), -12.5);
    EXPECT_EQ(signedAmount(occurrence("a", "2025-03-01", -12.5, "outflow")), -12.5);
    EXPECT_EQ(signedAmount(occurrence("a", "2025-03-01", -12.5, "transfer")), -12.5);
    EXPECT_EQ(signedAmount(occurrence("a", "2025-03-01", -2500, "inflow")), 2500);
    EXPECT_EQ(signedAmount(occurrence("a", "2025-03-01", 2500, "inflow")), 2500);
}

// Each side is summed on its own and has a text only when its total is not zero. The separator
// appears only when both sides have one.
TEST(RecurringCalendarRules, TheMonthsMoneyInAndOut)
{
    struct Case
    {
        const char *name;
        std::vector<MonthOccurrence> month;
        const char *in;
        const char *separator;
        const char *out;
        bool inIsPositive;
    };
    // In the mixed case, -60 and 40 are both outflows and add up to 100; summed as they came they
    // would give -20. The inflow of 0.004 is not zero, so it has a text, but it rounds to $0.00
    // and is therefore not marked as positive.
    const Case cases[] = {
        {"only outflows", seen({occurrence("a", "2025-03-01", 1800), occurrence("b", "2025-03-02", 15.49)}), "", "",
         "($1,815.49) out", false},
        {"only inflows", seen({occurrence("p", "2025-03-14", 2500, "inflow")}), "$2,500.00 in", "", "", true},
        {"both", seen({occurrence("p", "2025-03-14", 2500, "inflow"), occurrence("a", "2025-03-01", 40)}), "$2,500.00 in",
         " \u00B7 ", "($40.00) out", true},
        // The backend may sign outflows: as stored they cancelled the sum, which then vanished.
        {"signed outflows", seen({occurrence("a", "2025-03-01", -1800), occurrence("b", "2025-03-02", -15.49)}), "", "",
         "($1,815.49) out", false},
        {"signed and unsigned outflows", seen({occurrence("a", "2025-03-01", -60), occurrence("b", "2025-03-02", 40)}), "", "",
         "($100.00) out", false},
        {"a tiny inflow is drawn plainly", seen({occurrence("p", "2025-03-14", 0.004, "inflow")}), "$0.00 in", "", "", false},
        {"nothing", {}, "", "", "", false},
        {"zero amounts", seen({occurrence("a", "2025-03-01", 0), occurrence("p", "2025-03-02", 0, "inflow")}), "", "", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const InOutSummary summary = inOutSummary(c.month);
        EXPECT_EQ(summary.inText, QString::fromUtf8(c.in));
        EXPECT_EQ(summary.separator, QString::fromUtf8(c.separator));
        EXPECT_EQ(summary.outText, QString::fromUtf8(c.out));
        EXPECT_EQ(summary.inIsPositive, c.inIsPositive);
    }
}

// The tooltip joins its parts with middle dots and leaves out the day. The accessible name uses
// commas and includes the day key, since a screen reader user does not see the cell around the
// chip.
TEST(RecurringCalendarRules, ChipAndListTexts)
{
    EXPECT_EQ(chipTooltip("Rent", "($1,800.00)", false), QStringLiteral("Rent \u00B7 ($1,800.00)"));
    EXPECT_EQ(chipTooltip("Rent", "($1,800.00)", true), QStringLiteral("Rent \u00B7 ($1,800.00) \u00B7 expected, not seen yet"));
    EXPECT_EQ(chipAccessibleName("Rent", "2025-03-01", "($1,800.00)", false), QStringLiteral("Rent, 2025-03-01, ($1,800.00)"));
    EXPECT_EQ(chipAccessibleName("Rent", "2025-03-01", "($1,800.00)", true),
              QStringLiteral("Rent, 2025-03-01, ($1,800.00), expected, not seen yet"));
    // If the values were filled in by chained QString::arg calls, a "%2" inside one value could be
    // replaced by the next one.
    EXPECT_EQ(chipTooltip("100%", "%2", false), QStringLiteral("100% \u00B7 %2")) << "names are never read as placeholders";
    EXPECT_EQ(listTitle(12), QStringLiteral("Expected \u00B7 12"));
}

} // namespace
} // namespace fenlark::recurring::calendar
