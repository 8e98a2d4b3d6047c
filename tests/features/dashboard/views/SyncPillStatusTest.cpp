/*
 * Checks the sync pill first as a plain function of links and a time, then as a model driven by a
 * manual clock and manual timers. The table in the first test pins down when a pill appears, its
 * wording and its dot. The second test moves the clock by hand and then fires the 30-second timer,
 * in that order, because the text changes on the timer and reads whatever the clock says by then.
 */
#include "features/dashboard/views/DashboardSyncPillModel.h"
#include "platform/realtime/ManualTimers.h"
#include "features/dashboard/views/DashViewRules.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::dashboard {
namespace {

// 2025-03-15 12:00:00 UTC, a multiple of 30 seconds.
constexpr double kNow = 1742040000;
// Links carry sync times in milliseconds while syncPillStatus takes now in seconds, so the cases
// count back from this one.
constexpr double kNowMs = kNow * 1000;

TEST(SyncPillStatus, ShowsTheNewestSyncOrTheAttention)
{
    using Dot = SyncPillStatus::Dot;
    struct Case
    {
        const char *name;
        std::vector<SyncPillConnection> links;
        const char *text; // nullptr: no pill
        SyncPillStatus::Dot dot;
    };
    // A sync time of 0 counts as never synced, just like nullopt. Ages round to the nearest unit:
    // 5400 s is 1.5 h and reads 2h, 86399 s reads 24h, and one second more turns the text into a
    // date.
    const std::vector<Case> cases = {
        {"no links", {}, nullptr, Dot::Secondary},
        {"only disconnected", {{"disconnected", kNowMs - 5000}}, nullptr, Dot::Secondary},
        {"never synced, even in error", {{"error", std::nullopt}, {"active", 0}}, nullptr, Dot::Secondary},
        {"a disconnected link's sync counts", {{"disconnected", kNowMs - 45000}, {"active", std::nullopt}}, "Synced 45s ago", Dot::Live},
        {"attention wins", {{"login_required", std::nullopt}, {"active", kNowMs - 60000}}, "Sync needs attention", Dot::Attention},
        {"error counts as attention", {{"error", kNowMs - 1000}}, "Sync needs attention", Dot::Attention},
        {"90 s rounds up to 2 m", {{"active", kNowMs - 90000}}, "Synced 2m ago", Dot::Live},
        {"5400 s", {{"active", kNowMs - 5400000}}, "Synced 2h ago", Dot::Live},
        {"86399 s", {{"active", kNowMs - 86399000}}, "Synced 24h ago", Dot::Live},
        {"a day old", {{"active", kNowMs - 86400000}}, "Last sync Mar 14", Dot::Secondary},
        {"clock skew", {{"active", kNowMs + 20000}}, "Synced 0s ago", Dot::Live},
    };
    for (const auto &c : cases) {
        const auto status = syncPillStatus(c.links, kNow);
        if (!c.text) {
            EXPECT_FALSE(status) << c.name;
            continue;
        }
        // Stops here on an empty status, since the next lines dereference it.
        ASSERT_TRUE(status) << c.name;
        EXPECT_EQ(status->text, c.text) << c.name;
        EXPECT_EQ(status->dot, c.dot) << c.name;
    }
    const auto attention = syncPillStatus({{"login_required", std::nullopt}, {"active", kNowMs - 60000}}, kNow);
    EXPECT_EQ(attention->help, "Last successful sync Mar 15, 2025") << "the tooltip still dates the newest sync";
}

TEST(SyncPillModel, MovesInThirtySecondStepsAndOpensDataSettings)
{
    // Starts 29 s past a 30-second boundary, so nowSeconds has to round down to give kNow.
    const auto clock = std::make_shared<platform::ManualClock>(QDateTime::fromSecsSinceEpoch(qint64(kNow) + 29));
    const auto timers = std::make_shared<ManualTimers>();
    DashboardSyncPillModel pill(clock, timers);
    EXPECT_EQ(pill.nowSeconds(), kNow);
    EXPECT_FALSE(pill.isShown());
    pill.setConnections({{"active", kNowMs - 10000}});
    EXPECT_EQ(pill.text(), "Synced 10s ago");

    // Time passes: the pill reads its clock again on each 30-second timer, not once.
    clock->advance(std::chrono::seconds(2));
    // The clock is at kNow + 31, which steps down to kNow + 30; the sync at kNow - 10 is then 40 s
    // old.
    EXPECT_EQ(timers->fire(std::chrono::seconds(30), std::chrono::seconds(30)), 1);
    EXPECT_EQ(pill.text(), "Synced 40s ago");
    clock->advance(std::chrono::minutes(5));
    EXPECT_EQ(timers->fire(std::chrono::seconds(30), std::chrono::seconds(30)), 1);
    // Now the step is kNow + 330, an age of 340 s or 5.67 minutes, rounded to 6.
    EXPECT_EQ(pill.text(), "Synced 6m ago");

    QSignalSpy settings(&pill, &DashboardSyncPillModel::settingsRequested);
    pill.openDataSettings();
    ASSERT_EQ(settings.count(), 1);
    EXPECT_EQ(settings.first().at(0).toString(), "data");
    EXPECT_EQ(settings.first().at(1).toString(), "root");
}

} // namespace
} // namespace fenlark::dashboard
