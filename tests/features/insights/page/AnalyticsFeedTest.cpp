// The analytics page's feed over the facade on a fake client: which feeds a start arms, by tab
// and by day, what it keeps of their values, and its retries under the facade's named service.
#include "../store/AnalyticsStoreFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/insights/page/AnalyticsFeed.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::insights::testing {
namespace {

using backend::testing::FacadeHarness;
using Feed = AnalyticsFeed::Feed;

constexpr const char *kNetWorthQuery = "netWorthHistory:getNetWorthHistory";
constexpr const char *kDashboardQuery = "analytics:getAnalyticsDashboard";
constexpr const char *kTrendsQuery = "trends:getTrendComparisons";
constexpr const char *kOverTimeQuery = "analytics:getCashFlowDashboards";

// A reply with a single point whose bucket key is the as-of day. std::to_string writes 1000 as
// 1000.000000, which is still a valid JSON number.
std::string netWorthJson(const std::string &asOf, double value)
{
    return R"({"range":"3M","asOf":")" + asOf + R"(","requestedStart":"2025-01-01","excludedAccountNames":[],)"
           R"("points":[{"bucketKey":")" + asOf + R"(","label":"Mar 5","netWorth":)" + std::to_string(value) +
           R"(,"coverage":"full","missingAccountNames":[]}],"accountSeries":[]})";
}

// One dashboard for a preset. The same totals serve as summary and comparison and the deltas are
// fixed at zero, so the income is the value that tells two replies apart.
std::string overTimeDashboardJson(const std::string &preset, double income)
{
    const std::string totals = R"({"income":)" + std::to_string(income) + R"(,"spend":0,"netIncome":0,"transactionCount":1})";
    return R"({"preset":")" + preset + R"(","range":{"startDate":"2025-03-01","endDate":"2025-03-05",)"
           R"("comparisonStartDate":"2025-02-01","comparisonEndDate":"2025-02-05","bucketSize":"week"},"summary":)" +
           totals + R"(,"comparison":)" + totals +
           R"(,"deltas":{"income":0,"spend":0,"netIncome":0,"incomePercent":0,"spendPercent":0,"netIncomePercent":0},)"
           R"("spendCategories":[],"buckets":[]})";
}

// The harness is a base class, so it is built before the feed member and destroyed after it: the
// facade outlives the feed that subscribes through it.
class AnalyticsFeedTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    void start(const std::string &dayKey, bool includeTrends)
    {
        feed.start(backend::callsOf(h.facade.get()), dayKey, includeTrends);
        // Lets the queued work run, so that the counts and requests are settled when a test reads
        // them.
        pump();
    }
    // How many subscriptions each of the four queries got, in the order net worth, dashboard,
    // trends, over time.
    std::vector<std::size_t> armed() const
    {
        // These counts only grow: a subscription that fails or is replaced stays counted, so
        // arming a feed again shows as one more.
        return {queries(kNetWorthQuery), queries(kDashboardQuery), queries(kTrendsQuery), queries(kOverTimeQuery)};
    }
    void failFeed(const char *name)
    {
        auto request = h.live(name);
        // A failed ASSERT leaves this helper only, not the calling test, which goes on with its
        // next line.
        ASSERT_TRUE(request) << name;
        request->fail(realtime::ClientError::serverError("Connection lost"));
        pump();
    }

    // This day stays 5 March even where a test starts 2025-03-06. The query arguments are expected
    // to follow the key passed to start, not this value.
    AnalyticsFeed feed{AnalyticsFeed::Dependencies{[] { return FacadeHarness::day(2025, 3, 5); }}};
};

TEST_F(AnalyticsFeedTest, TheNetWorthFromTheFirstStartAndTheTrendGroupOnceTheTrendsAreAsked)
{
    start("2025-03-05", false);
    EXPECT_EQ(armed(), (std::vector<std::size_t>{1, 0, 0, 0}));
    EXPECT_EQ(h.live(kNetWorthQuery)->args, R"({"range":"3M","asOf":"2025-03-05"})");
    start("2025-03-05", true);
    EXPECT_EQ(armed(), (std::vector<std::size_t>{1, 1, 1, 1}));
    start("2025-03-05", true);
    // Going back to a start without trends must not end or repeat the trend group's subscriptions.
    start("2025-03-05", false);
    EXPECT_EQ(armed(), (std::vector<std::size_t>{1, 1, 1, 1})) << "armed once for the day";

    // Month and asOfDay are both cut from the day key: "2025-03-05" gives "2025-03" and 5.
    EXPECT_EQ(h.live(kDashboardQuery)->args, R"({"month":"2025-03","historyMonths":10,"trendMonths":8,"asOfDay":5})");
    EXPECT_NE(h.live(kTrendsQuery)->args.find(R"({"windows":[{"key":"mtd:prior")"), std::string::npos) << h.live(kTrendsQuery)->args;
    EXPECT_NE(h.live(kOverTimeQuery)->args.find(R"({"ranges":[{)"), std::string::npos) << h.live(kOverTimeQuery)->args;

    // The dashboard shares its month's snapshot with the analytics store.
    send(kDashboardQuery, dashboardJson("2025-03", "2025-02", 300));
    EXPECT_TRUE(h.cache().cachedValue<AnalyticsDashboardPayload>("analytics.dashboard.2025-03"));
    send(kTrendsQuery, R"({"windows":[]})");
    // Trends and net worth are cached under the full day, the dashboard under its month, so a new
    // day finds no older windows but does find the month's dashboard.
    EXPECT_TRUE(h.cache().cachedValue<TrendComparisons>("macAnalytics.trends.2025-03-05"));
    send(kNetWorthQuery, netWorthJson("2025-03-05", 1000));
    EXPECT_TRUE(h.cache().cachedValue<records::NetWorthHistory>("macAnalytics.netWorth3M.2025-03-05"));
}

TEST_F(AnalyticsFeedTest, ADayChangeOnTheOverviewLeavesTheTrendsToTheirNextStartOnThatDay)
{
    start("2025-03-05", true);
    // The day moves on while the trends are not asked for: the net worth is armed again, and the
    // trend group keeps its subscriptions for the 5th.
    start("2025-03-06", false);
    EXPECT_EQ(armed(), (std::vector<std::size_t>{2, 1, 1, 1})) << "the overview moves only the net worth";
    EXPECT_EQ(h.live(kNetWorthQuery)->args, R"({"range":"3M","asOf":"2025-03-06"})");
    start("2025-03-06", true);
    EXPECT_EQ(armed(), (std::vector<std::size_t>{2, 2, 2, 2})) << "the trends tab on the new day asks for its windows";
    EXPECT_EQ(h.live(kDashboardQuery)->args, R"({"month":"2025-03","historyMonths":10,"trendMonths":8,"asOfDay":6})");
    // The trend group remembers its own day, apart from the net worth's. That is how the start
    // above could tell that its windows were a day old.
    EXPECT_EQ(feed.trendsDayKey(), "2025-03-06");
    start("2025-03-06", true);
    EXPECT_EQ(armed(), (std::vector<std::size_t>{2, 2, 2, 2}));
}

TEST_F(AnalyticsFeedTest, WhatTheFeedKeepsOfItsValues)
{
    start("2025-03-05", true);
    // The spies come after the start, so they count only what the replies below cause.
    QSignalSpy dashboards(&feed, &AnalyticsFeed::currentDashboardChanged);
    QSignalSpy netWorths(&feed, &AnalyticsFeed::netWorthChanged);
    QSignalSpy overTimes(&feed, &AnalyticsFeed::overTimeChanged);

    send(kDashboardQuery, dashboardJson("2025-02", "2025-01", 300));
    EXPECT_FALSE(feed.currentDashboard()) << "another month than the one asked";
    send(kDashboardQuery, dashboardJson("2025-03", "2025-02", 300));
    send(kDashboardQuery, dashboardJson("2025-03", "2025-02", 300));
    // Three replies but one signal: the first was for February and was dropped, the third equalled
    // the second.
    EXPECT_EQ(dashboards.count(), 1);
    send(kNetWorthQuery, netWorthJson("2025-03-05", 1000));
    send(kNetWorthQuery, netWorthJson("2025-03-05", 1000));
    EXPECT_EQ(netWorths.count(), 1);

    // Two entries share the preset "month-to-date", with incomes 10 and 20. The result is keyed by
    // preset, so three entries become two and the income of 10 is kept.
    const std::string reply = R"({"dashboards":[)" + overTimeDashboardJson("month-to-date", 10) + "," +
                              overTimeDashboardJson("month-to-date", 20) + "," + overTimeDashboardJson("year-to-date", 30) + "]}";
    send(kOverTimeQuery, reply);
    send(kOverTimeQuery, reply);
    ASSERT_TRUE(feed.overTime());
    EXPECT_EQ(feed.overTime()->size(), 2u);
    EXPECT_EQ(feed.overTime()->at("month-to-date").summary.income, 10) << "the first of a preset stands";
    // The over-time value is not compared with the last one: the same reply sent twice gives two
    // signals, unlike the dashboard and the net worth above.
    EXPECT_EQ(overTimes.count(), 2) << "published every time";
}

TEST_F(AnalyticsFeedTest, AFailedFeedIsRetriedByNameAndItsCountIsNeverReset)
{
    start("2025-03-05", true);
    failFeed(kNetWorthQuery);
    EXPECT_TRUE(feed.hasFailed(Feed::NetWorth));
    EXPECT_FALSE(feed.isSubscribed(Feed::NetWorth));
    // The first failure waits 2 seconds and the second 4, because the count of failures carries on
    // even though a value arrived in between.
    EXPECT_EQ(h.timers->pendingSeconds(), std::vector<long long>{2});
    h.timers->fire();
    pump();
    EXPECT_EQ(armed(), (std::vector<std::size_t>{2, 1, 1, 1}));
    EXPECT_FALSE(feed.hasFailed(Feed::NetWorth));
    send(kNetWorthQuery, netWorthJson("2025-03-05", 1000));
    failFeed(kNetWorthQuery);
    EXPECT_EQ(h.timers->pendingSeconds(), std::vector<long long>{4}) << "a value in between resets nothing";

    // A start of the same day arms it again at once; the pending retry then finds nothing to do.
    start("2025-03-05", false);
    EXPECT_EQ(armed(), (std::vector<std::size_t>{3, 1, 1, 1}));
    // The timer set by the second failure is still pending here. When it fires, the feed is
    // already subscribed, so the net worth count has to stay at 3.
    h.timers->fire();
    pump();
    EXPECT_EQ(armed(), (std::vector<std::size_t>{3, 1, 1, 1}));

    // One member of the trend group failing arms the whole group again.
    failFeed(kTrendsQuery);
    h.timers->fire();
    pump();
    EXPECT_EQ(armed(), (std::vector<std::size_t>{3, 2, 2, 2}));
}

TEST_F(AnalyticsFeedTest, RetryFailedArmsWhatFailedAndTheTrendGroupOnlyOnceAsked)
{
    start("2025-03-05", false);
    failFeed(kNetWorthQuery);
    // The trends were never asked for, so their three feeds are unsubscribed without having
    // failed. A retry must not take that for a failure and arm them.
    feed.retryFailed();
    pump();
    EXPECT_EQ(armed(), (std::vector<std::size_t>{2, 0, 0, 0}));
    EXPECT_FALSE(feed.hasFailures());
    h.timers->fire();
    pump();
    EXPECT_EQ(armed(), (std::vector<std::size_t>{2, 0, 0, 0})) << "the retry that comes after finds it armed";

    start("2025-03-05", true);
    failFeed(kNetWorthQuery);
    feed.retryFailed();
    pump();
    EXPECT_EQ(armed(), (std::vector<std::size_t>{3, 1, 1, 1})) << "only the net worth failed";
    // Two members of the group fail one after the other. The second call needs a live dashboard
    // request, so one member's failure must leave the others subscribed.
    failFeed(kOverTimeQuery);
    failFeed(kDashboardQuery);
    feed.retryFailed();
    pump();
    EXPECT_EQ(armed(), (std::vector<std::size_t>{3, 2, 2, 2})) << "the trend group once for both";
}

} // namespace
} // namespace fenlark::insights::testing
