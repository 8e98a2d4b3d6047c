// The value history's changes and its flat run.
#include "features/investments/rules/InvestmentSeries.h"

#include <gtest/gtest.h>

namespace fenlark::investments {
namespace {

// Builds a point in the record's field order, date first and then value.
InvestmentValuePoint point(const char *date, double value)
{
    return {records::SharedText(date), value};
}

TEST(InvestmentSeries, ChangesInWholeCents)
{
    EXPECT_FALSE(seriesChange({point("2024-01-01", 100)}));
    // 90.125 - 100 is -9.875, which a double holds exactly, so this really tests the half cent: it
    // goes to -9.88, not -9.87.
    EXPECT_EQ(seriesChange({point("2024-01-01", 100), point("2024-02-01", 90.125)}),
              (SeriesChange{-9.88, "2024-01-01", "2024-02-01"}))
        << "the half goes away from zero";
    // Sent out of order, the points are sorted first: March's 3 less February's 2 gives 1.
    EXPECT_EQ(latestChange({point("2024-03-01", 3), point("2024-01-01", 1), point("2024-02-01", 2)}),
              (SeriesChange{1, "2024-02-01", "2024-03-01"}));
    EXPECT_EQ(latestChange({point("2024-01-01", 1), point("2024-02-01", 2), point("2024-03-01", 4)}),
              (SeriesChange{2, "2024-02-01", "2024-03-01"}))
        << "in order as sent";
    // Both ends may fall on one day. A stable sort is needed here, or 4 and 5 could swap and turn
    // the change into -1.
    EXPECT_EQ(latestChange({point("2024-01-01", 1), point("2024-03-01", 4), point("2024-03-01", 5)}),
              (SeriesChange{1, "2024-03-01", "2024-03-01"}))
        << "of one day's two, the later sent is the last";
    EXPECT_FALSE(latestChange({point("2024-01-01", 1)}));
    EXPECT_FALSE(latestChange({}));
    EXPECT_EQ(sortedByDate({point("2024-02-01", 2), point("2024-01-01", 1), point("2024-02-01", 3)}),
              (std::vector<InvestmentValuePoint>{point("2024-01-01", 1), point("2024-02-01", 2), point("2024-02-01", 3)}))
        << "one day's points keep their order";
}

// Equality is judged in whole cents: 105.004 still counts as 105.00, so the run starts on
// 2025-03-03, after the move from 100. In the "moved last" row 105.01 is a cent higher, which
// leaves the last point alone, and one point makes no run however long ago it was.
TEST(InvestmentSeries, FlatSinceAStaleDay)
{
    // 2025-03-03 is a Monday: by the Friday after, 4 working days have passed.
    const std::vector<InvestmentValuePoint> flat{point("2025-03-02", 100), point("2025-03-03", 105), point("2025-03-04", 105),
                                                 point("2025-03-05", 105.004)};
    const struct
    {
        const char *row;
        std::vector<InvestmentValuePoint> points;
        bool priced;
        const char *today;
        std::optional<std::string> day;
    } cases[] = {
        {"stale run", flat, true, "2025-03-07", "2025-03-03"},
        {"recent run", flat, true, "2025-03-05", std::nullopt},
        {"no priced holdings", flat, false, "2025-03-07", std::nullopt},
        {"moved last", {point("2025-03-03", 105), point("2025-03-04", 105.01)}, true, "2025-03-20", std::nullopt},
        {"bad today", flat, true, "soon", std::nullopt},
    };
    // An unreadable today gives no day instead of an error.
    for (const auto &c : cases)
        EXPECT_EQ(flatSince(c.points, c.priced, c.today), c.day) << c.row;
}

} // namespace
} // namespace fenlark::investments
