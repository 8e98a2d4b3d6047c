// The day clock on a moved clock and fake timers: midnight, a clock set forward and back, a
// time zone change, and nothing said while the day stays.
#include "platform/core/DayClock.h"
#include "support/FakeTimers.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimeZone>

namespace fenlark::platform {
namespace {

using namespace std::chrono_literals;

struct ClockBench
{
    QDateTime now = QDateTime(QDate(2026, 3, 5), QTime(23, 59, 30), QTimeZone("America/New_York"));
    QTimeZone zone = QTimeZone("America/New_York");
    std::shared_ptr<testing::FakeTimers> timers = std::make_shared<testing::FakeTimers>();
    DayClock clock{{[this] { return now.toTimeZone(zone); }, timers}};
};

TEST(DayClockTest, TurnsAtMidnightAndAfterClockAndZoneJumps)
{
    ClockBench bench;
    QSignalSpy changed(&bench.clock, &DayClock::todayChanged);
    EXPECT_EQ(bench.clock.todayKey(), "2026-03-05");
    EXPECT_EQ(bench.timers->pending(), std::vector<std::chrono::milliseconds>{30s}) << "the next look is at midnight";

    bench.now = bench.now.addSecs(30);
    bench.timers->fire();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(bench.clock.todayKey(), "2026-03-06");
    EXPECT_EQ(bench.timers->pending(), std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(DayClock::kCheckInterval)});

    bench.now = bench.now.addSecs(60);
    bench.timers->fire();
    EXPECT_EQ(changed.count(), 1) << "the same day says nothing";

    bench.now = bench.now.addDays(-3); // the clock set back
    bench.timers->fire();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(bench.clock.todayKey(), "2026-03-03");

    // Just after midnight in New York it is still the evening before in Los Angeles.
    bench.zone = QTimeZone("America/Los_Angeles");
    bench.timers->fire();
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(bench.clock.todayKey(), "2026-03-02");
    EXPECT_EQ(bench.timers->pending().size(), 1u) << "one look waits at a time";
}

} // namespace
} // namespace fenlark::platform
