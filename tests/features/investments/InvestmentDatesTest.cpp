// Price dates: parsing, their text, and when prices count as out of date.
#include "InvestmentFixtures.h"

#include "backend/records/RecordCodec.h"
#include "features/investments/records/InvestmentsOverview.h"
#include "features/investments/rules/InvestmentDates.h"

#include <gtest/gtest.h>

namespace fenlark::investments {
namespace {

using namespace testing;

// Ten in the morning, local time. The cases below differ only by day, so the hour is fixed well
// away from midnight.
QDateTime at(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(10, 0));
}

TEST(InvestmentDates, ParseAndFormat)
{
    EXPECT_EQ(parseInvestmentDate("2025-03-05"), QDate(2025, 3, 5));
    EXPECT_EQ(parseInvestmentDate("2025-03-05"), QDate(2025, 3, 5)) << "from the kept days";
    // The third string has the right shape but names a day that doesn't exist. Text that can't be
    // parsed is shown unchanged and doesn't count as stale.
    for (const char *bad : {"", "2025/03/05", "2025-02-30", "March 5"}) {
        EXPECT_FALSE(parseInvestmentDate(bad)) << bad;
        EXPECT_EQ(formatPriceDate(bad), QString::fromUtf8(bad));
        EXPECT_FALSE(isPriceDateStale(bad, at(2025, 3, 5)));
    }
    EXPECT_EQ(formatPriceDate("2025-03-05"), "Mar 5, 2025");
}

// Days after the price date are counted up to and including today, without weekends. Three working
// days are still fresh and the fourth makes the price stale: from Friday the 7th, Wednesday the
// 12th is the third and Thursday the 13th the fourth.
TEST(InvestmentDates, StalenessCountsWorkingDaysAndCapsAtEightDays)
{
    // 2025-03-07 is a Friday.
    const struct
    {
        const char *price;
        QDateTime now;
        bool stale;
    } cases[] = {
        {"2025-03-07", at(2025, 3, 12), false}, // Mon, Tue, Wed
        {"2025-03-07", at(2025, 3, 13), true},  // and Thursday
        {"2025-03-07", at(2025, 3, 7), false},  // today
        {"2025-03-20", at(2025, 3, 7), false},  // the future
        {"2025-03-08", at(2025, 3, 12), false}, // a Saturday: Mon, Tue, Wed
        {"2025-03-01", at(2025, 3, 9), true},   // 8 days but 5 working days
    };
    for (const auto &c : cases)
        EXPECT_EQ(isPriceDateStale(c.price, c.now), c.stale) << c.price << " at " << c.now.toString().toStdString();
    // An absent date gives no staleness warning, just like one that can't be parsed.
    EXPECT_FALSE(isPriceDateStale(std::nullopt, at(2025, 3, 13)));
}

// One stale ready account is enough. On 13 March a price of the 12th is one working day old, while
// one of the 1st is nine. The manual account's date is over a year old and still doesn't count.
TEST(InvestmentDates, OnlyReadyAccountsMakeAnOverviewStale)
{
    const auto now = at(2025, 3, 13);
    const struct
    {
        const char *row;
        std::string accounts;
        bool stale;
    } cases[] = {
        {"fresh", accountJson("a1", "ready", {}, R"(,"pricesAsOf":"2025-03-12")"), false},
        {"stale ready", accountJson("a1", "ready", {}, R"(,"pricesAsOf":"2025-03-12")") + "," +
                            accountJson("a2", "ready", {}, R"(,"pricesAsOf":"2025-03-01")"), true},
        {"ready without dates", accountJson("a1", "ready"), false},
        {"old manual", accountJson("a1", "manual", {}, R"(,"pricesAsOf":"2024-01-01")"), false},
    };
    for (const auto &c : cases) {
        const auto overview = records::decode<InvestmentsOverview>(overviewJson(c.accounts));
        ASSERT_TRUE(overview) << c.row;
        EXPECT_EQ(hasStalePrices(*overview, now), c.stale) << c.row;
    }
}

} // namespace
} // namespace fenlark::investments
