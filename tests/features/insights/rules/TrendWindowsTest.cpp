/*
 * Checks the date arithmetic behind the trend windows, the windows themselves, and the two
 * statistics drawn from dated values. Calendar helpers work on year, month and day numbers that
 * may run out of range and are carried over; resolveTrendWindows turns one day key into ten
 * windows, each with a comparison period. expectWindows looks windows up by key, so a test may
 * list just the rows it cares about, while other tests index the result directly and depend on its
 * fixed order. The statistics tests go from raw points to an amount, a tone and the values to
 * plot.
 */
#include "backend/records/NetWorthHistoryPoint.h"
#include "features/insights/rules/TrendCalendar.h"
#include "features/insights/rules/TrendWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fenlark::insights {
namespace {

// The fallback for keys that cannot be read. It differs from the days used in the tests, so a
// result that fell back is easy to tell from one that was parsed.
const QDate kTrendToday(2025, 6, 1);

TEST(TrendCalendar, DayArithmetic)
{
    struct Parts
    {
        const char *key;
        std::optional<DayParts> parts;
    };
    // Parsing only splits and reads numbers: month 13 and day 40 come through unchecked. Empty or
    // non-numeric pieces are skipped, so "2025-03-xx-01" still yields three numbers, and fewer
    // than three give nothing.
    for (const Parts &c : std::vector<Parts>{{"2025-03-31", DayParts{2025, 3, 31}}, {"2025-13-40", DayParts{2025, 13, 40}},
                                             {"2025--03-31", DayParts{2025, 3, 31}}, {"2025-03", std::nullopt}, {"", std::nullopt},
                                             {"2025-03-xx-01", DayParts{2025, 3, 1}}})
        EXPECT_EQ(dayKeyParts(c.key), c.parts) << c.key;
    EXPECT_EQ(dayKeyPartsOr("2025-03", kTrendToday), (DayParts{2025, 6, 1})) << "not a day: today";

    // Months are counted across years and may be zero or negative. For (2025, -12), month 0 is
    // December 2024 and twelve months earlier is December 2023.
    EXPECT_EQ(normalizeYearMonth(2025, 13), (YearMonth{2026, 1}));
    EXPECT_EQ(normalizeYearMonth(2025, 0), (YearMonth{2024, 12}));
    EXPECT_EQ(normalizeYearMonth(2025, -12), (YearMonth{2023, 12}));
    // The month is normalised first: month 14 of 2023 is February 2024, a leap month.
    EXPECT_EQ(daysInTrendMonth(2023, 14), 29);
    // A century year is a leap year only when divisible by 400.
    EXPECT_EQ(daysInTrendMonth(2100, 2), 28);

    struct Key
    {
        long long year, month, day;
        const char *key;
    };
    // Days are offsets from the first of the month, so day 0 is the last day of the month before
    // and February 31 becomes March 3. The last two rows move by 146097 days, the length of 400
    // Gregorian years, which must land on the same month and day.
    for (const Key &c : std::vector<Key>{{2025, 3, 0, "2025-02-28"}, {2025, 3, 32, "2025-04-01"}, {2025, 0, 15, "2024-12-15"},
                                         {2025, 3, 31 - 364, "2024-04-01"}, {2025, 2, 31, "2025-03-03"}, {2024, 1, 366 + 31, "2025-01-31"},
                                         {2025, 1, 1 + 146097 * 3, "3225-01-01"}, {2025, 1, 1 - 146097, "1625-01-01"}})
        EXPECT_EQ(dayKeyFromParts(c.year, c.month, c.day), c.key) << c.year << "-" << c.month << "-" << c.day;

    EXPECT_EQ(dateFromDayKey("2025-03-31", kTrendToday), QDate(2025, 3, 31));
    // Unlike dayKeyParts, this one demands a real date: February 30 is neither carried into March
    // nor clamped but replaced by the fallback.
    EXPECT_EQ(dateFromDayKey("2025-02-30", kTrendToday), kTrendToday);
}

struct Row
{
    const char *key;
    // A null chartEnd means the window must have none. It is checked as strictly as the other
    // dates.
    const char *start, *end, *comparisonStart, *comparisonEnd, *chartEnd;
    // Null leaves the label unchecked for this row.
    const char *label;
};

// Takes the rows in any order and any selection, but the full set of ten windows must be there
// each time.
void expectWindows(const char *dayKey, const std::vector<Row> &rows)
{
    const auto windows = resolveTrendWindows(dayKey, kTrendToday);
    ASSERT_EQ(windows.size(), 10u);
    for (const Row &r : rows) {
        const auto found = std::find_if(windows.begin(), windows.end(), [&](const auto &w) { return w.key == r.key; });
        // Ends the helper before the end iterator would be dereferenced below.
        ASSERT_NE(found, windows.end()) << r.key;
        EXPECT_EQ(found->startDate, r.start) << dayKey << " " << r.key;
        EXPECT_EQ(found->endDate, r.end) << dayKey << " " << r.key;
        EXPECT_EQ(found->comparisonStartDate, r.comparisonStart) << dayKey << " " << r.key;
        EXPECT_EQ(found->comparisonEndDate, r.comparisonEnd) << dayKey << " " << r.key;
        // The null pointer has to be mapped by hand, because building a std::string from null is
        // undefined.
        EXPECT_EQ(found->comparisonChartEndDate, r.chartEnd ? std::optional<std::string>(r.chartEnd) : std::nullopt) << r.key;
        if (r.label) {
            EXPECT_EQ(found->comparisonLabel, QString::fromUtf8(r.label)) << r.key;
        }
    }
}

TEST(TrendWindows, EndOfMarch)
{
    // Month windows clamp the day: March 31 is compared through February 28. Week windows count
    // days instead: four weeks are the 28 days from March 4, and their year comparison goes back
    // 364 days, exactly 52 weeks, so March 4, 2025 pairs with March 5, 2024 and weekdays line up.
    expectWindows("2025-03-31",
                  {
                      {"mtd:prior", "2025-03-01", "2025-03-31", "2025-02-01", "2025-02-28", "2025-02-28", "vs the same days of February"},
                      {"mtd:year", "2025-03-01", "2025-03-31", "2024-03-01", "2024-03-31", "2024-03-31", "vs the same days of March 2024"},
                      {"last-month:prior", "2025-02-01", "2025-02-28", "2025-01-01", "2025-01-31", nullptr, "vs January"},
                      {"last-month:year", "2025-02-01", "2025-02-28", "2024-02-01", "2024-02-29", nullptr, "vs February 2024"},
                      {"4w:prior", "2025-03-04", "2025-03-31", "2025-02-04", "2025-03-03", nullptr, "vs the 4 weeks before"},
                      {"4w:year", "2025-03-04", "2025-03-31", "2024-03-05", "2024-04-01", nullptr, "vs the same 4 weeks last year"},
                      {"12w:prior", "2025-01-07", "2025-03-31", "2024-10-15", "2025-01-06", nullptr, "vs the 12 weeks before"},
                      {"12w:year", "2025-01-07", "2025-03-31", "2024-01-09", "2024-04-01", nullptr, "vs the same 12 weeks last year"},
                      {"ytd:year", "2025-01-01", "2025-03-31", "2024-01-01", "2024-03-31", nullptr, "vs 2024 through Mar 31"},
                      {"12m:year", "2024-04-01", "2025-03-31", "2023-04-01", "2024-03-31", nullptr, "vs the 12 months before"},
                  });
    const auto windows = resolveTrendWindows("2025-03-31", kTrendToday);
    std::vector<std::string> keys;
    for (const auto &w : windows)
        keys.push_back(w.key);
    // The order is part of the contract here; the checks below and the request test pick windows
    // by index.
    EXPECT_EQ(keys, (std::vector<std::string>{"mtd:prior", "mtd:year", "last-month:prior", "last-month:year", "4w:prior", "4w:year",
                                              "12w:prior", "12w:year", "ytd:year", "12m:year"}));
    // Month-to-date and last-month windows are cumulative, the four-week and twelve-month ones are
    // not.
    EXPECT_TRUE(windows[0].cumulative && windows[3].cumulative);
    EXPECT_FALSE(windows[4].cumulative || windows[9].cumulative);
    EXPECT_EQ(windows[4].bucketSize, "week");
    EXPECT_EQ(windows[9].bucketSize, "month");
}

TEST(TrendWindows, LeapDayJanuaryAndAnUnreadableKey)
{
    // The comparison stops at the same day, January 29, while its chart runs on to the month's
    // end, January 31. Against 2023 the leap day is clamped to February 28, though the label still
    // names February 29.
    expectWindows("2024-02-29", {{"mtd:prior", "2024-02-01", "2024-02-29", "2024-01-01", "2024-01-29", "2024-01-31", nullptr},
                                 {"mtd:year", "2024-02-01", "2024-02-29", "2023-02-01", "2023-02-28", "2023-02-28", nullptr},
                                 {"ytd:year", "2024-01-01", "2024-02-29", "2023-01-01", "2023-02-28", nullptr, "vs 2023 through Feb 29"}});
    // The month before January lies in the previous year. The twelve months begin on the first of
    // the month eleven months back, February 1, 2024, and end on the day itself, so the last month
    // is a partial one.
    expectWindows("2025-01-10", {{"mtd:prior", "2025-01-01", "2025-01-10", "2024-12-01", "2024-12-10", "2024-12-31", "vs the same days of December"},
                                 {"12m:year", "2024-02-01", "2025-01-10", "2023-02-01", "2024-01-10", nullptr, nullptr}});
    // A key that is not a day resolves as today, never as 1970.
    for (const char *key : {"soon", "", "2025-06"})
        expectWindows(key, {{"mtd:prior", "2025-06-01", "2025-06-01", "2025-05-01", "2025-05-01", "2025-05-31", "vs the same days of May"},
                            {"last-month:prior", "2025-05-01", "2025-05-31", "2025-04-01", "2025-04-30", nullptr, "vs April"},
                            {"ytd:year", "2025-01-01", "2025-06-01", "2024-01-01", "2024-06-01", nullptr, "vs 2024 through Jun 1"}});
}

TEST(TrendWindows, KeysAndRequestEntries)
{
    // Year-to-date has just the year comparison, so asking for the prior basis still gives the
    // year key.
    EXPECT_EQ(trendWindowKey(TrendWindowId::Ytd, TrendBasis::Prior), "ytd:year");
    EXPECT_EQ(trendWindowKey(TrendWindowId::FourWeeks, TrendBasis::Year), "4w:year");
    EXPECT_EQ(trendWindowIdFrom("last-month"), TrendWindowId::LastMonth);
    EXPECT_FALSE(trendWindowIdFrom("lastMonth"));
    EXPECT_EQ(trendMetricFrom("net"), TrendMetric::Net);
    const auto windows = resolveTrendWindows("2025-03-31", kTrendToday);
    // Compares the exact text, so field order and the absence of spaces count as well.
    EXPECT_EQ(windows[0].requestEntry().toJson(),
              R"({"key":"mtd:prior","bucketSize":"day","startDate":"2025-03-01","endDate":"2025-03-31",)"
              R"("comparisonStartDate":"2025-02-01","comparisonEndDate":"2025-02-28","comparisonChartEndDate":"2025-02-28"})");
    // Without a chart end the field is left out altogether instead of being sent as null.
    EXPECT_EQ(windows[2].requestEntry().toJson().find("comparisonChartEndDate"), std::string::npos);
}

records::NetWorthHistoryPoint worth(std::optional<double> netWorth, std::optional<double> available)
{
    records::NetWorthHistoryPoint point;
    point.netWorth = netWorth;
    point.availableNetWorth = available;
    return point;
}

TEST(TrendStats, NetWorthOverThreeMonths)
{
    using Points = std::vector<records::NetWorthHistoryPoint>;
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(netWorthTrendStat(std::nullopt));
    EXPECT_FALSE(netWorthTrendStat(Points{worth(100, 100)}));
    // Two points, but neither net worth nor available net worth has two values, and one value
    // gives no change.
    EXPECT_FALSE(netWorthTrendStat(Points{worth(100, std::nullopt), worth(std::nullopt, 5)}));

    const auto whole = netWorthTrendStat(Points{worth(100, 1), worth(50, 1), worth(100.006, 1)});
    ASSERT_TRUE(whole);
    // The change of 0.006 is rounded to cents before the tone is chosen, giving 0.01 and Positive;
    // the plotted values keep 100.006 unrounded.
    EXPECT_EQ(*whole, (TrendStat{0.01, ui::PageTone::Positive, {100, 50, 100.006}, false}));
    // 0.004 rounds to zero, so the tone is neutral although the raw value rose.
    EXPECT_EQ(netWorthTrendStat(Points{worth(100, 1), worth(100.004, 1)})->tone, ui::PageTone::Muted);

    // Net worth is not usable at every point, so the available figures are taken instead and the
    // last field turns true. The infinite one is dropped, leaving 300 to 200, a change of -100.
    const auto partial = netWorthTrendStat(Points{worth(100, 300), worth(inf, inf), worth(std::nullopt, 200)});
    ASSERT_TRUE(partial);
    EXPECT_EQ(*partial, (TrendStat{-100, ui::PageTone::Negative, {300, 200}, true}));
}

TEST(TrendStats, InvestmentsFromTheSameDayThreeMonthsBack)
{
    using History = std::vector<DatedValue>;
    struct Case
    {
        const char *name;
        // Need not be sorted: the first case lists its newest value first and still expects the
        // values by date.
        History total;
        // The last value on or before the cutoff opens the series, as February 10 does with 100;
        // older ones are dropped, so March 1 gives way to March 3. With nothing that old, the
        // series starts at its first later value. Empty when no change can be computed.
        std::optional<std::vector<double>> values;
    };
    // From 2025-05-31 the cutoff is 2025-03-03: February has no 31st.
    const std::vector<Case> cases = {
        {"carried from before", {{"2025-05-30", 130}, {"2025-02-10", 100}, {"2025-04-01", 120}}, std::vector<double>{100, 120, 130}},
        {"all after", {{"2025-03-05", 110}, {"2025-05-01", 140}}, std::vector<double>{110, 140}},
        {"on the cutoff", {{"2025-03-01", 90}, {"2025-03-03", 100}, {"2025-05-01", 140}}, std::vector<double>{100, 140}},
        {"all before", {{"2025-01-01", 90}, {"2025-02-01", 100}}, std::nullopt},
        {"none", {}, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto stat = investmentTrendStat(c.total, "2025-05-31");
        // Once both sides agree, a present stat also means present expected values, so the
        // dereference below is valid. A failure here ends the whole test, not just this case.
        ASSERT_EQ(stat.has_value(), c.values.has_value()) << c.name;
        if (stat) {
            EXPECT_EQ(stat->values, *c.values) << c.name;
        }
    }
    // Last value less the first, 140.5 - 110. Both are exact in binary, so plain equality works.
    EXPECT_EQ(investmentTrendStat(History{{"2025-03-05", 110}, {"2025-05-01", 140.5}}, "2025-05-31")->amount, 30.5);
    EXPECT_FALSE(investmentTrendStat(std::nullopt, "2025-05-31"));
    EXPECT_FALSE(investmentTrendStat(History{{"2025-03-05", 110}, {"2025-05-01", 140.5}}, "soon")) << "no day, no change";
}

} // namespace
} // namespace fenlark::insights
