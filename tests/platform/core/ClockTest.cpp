// The manual clock tests and the demo run on: stopped it stays put, running it moves on from
// where it was set, and a set or an advance takes effect at once.
#include "platform/core/Clock.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimeZone>

namespace fenlark::platform {
namespace {

using namespace std::chrono_literals;

const QDateTime kNewYearsEve(QDate(2026, 12, 31), QTime(23, 40), QTimeZone("America/New_York"));

// Lets a few milliseconds of monotonic time pass, the thing a running clock follows.
void letTimePass(qint64 ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
    }
}

TEST(ClockTest, AManualClockReadsWhatItWasSetTo)
{
    ManualClock clock(kNewYearsEve);
    letTimePass(5);
    EXPECT_EQ(clock.now(), kNewYearsEve) << "a stopped clock does not move";
    EXPECT_EQ(clock.today(), QDate(2026, 12, 31));

    clock.advance(40min);
    EXPECT_EQ(clock.today(), QDate(2027, 1, 1));
    EXPECT_EQ(clock.now().timeZone(), QTimeZone("America/New_York")) << "the zone it was given stays";

    EXPECT_EQ(clock.nowMs(), clock.now().toMSecsSinceEpoch()) << "its milliseconds follow an advance";

    clock.set(QDateTime(QDate(2028, 2, 29), QTime(12, 0), QTimeZone::utc()));
    EXPECT_EQ(clock.nowUtc(), QDateTime(QDate(2028, 2, 29), QTime(12, 0), QTimeZone::utc()));
    EXPECT_EQ(clock.nowMs(), clock.now().toMSecsSinceEpoch()) << "and a set";
    EXPECT_EQ(clock.nowSeconds(), clock.nowMs() / 1000);
}

TEST(ClockTest, ARunningClockMovesOnFromWhereItWasSet)
{
    ManualClock clock(kNewYearsEve, ManualClock::Motion::Running);
    letTimePass(5);
    const qint64 moved = kNewYearsEve.msecsTo(clock.now());
    EXPECT_GE(moved, 5);
    EXPECT_LT(moved, 60 * 1000) << "it moves with the time that passed, not with the wall clock";

    clock.set(kNewYearsEve.addDays(1));
    EXPECT_LT(kNewYearsEve.addDays(1).msecsTo(clock.now()), 60 * 1000);
    // Its milliseconds are the moment it tells, read a little later.
    const qint64 before = clock.now().toMSecsSinceEpoch(), ms = clock.nowMs(), after = clock.now().toMSecsSinceEpoch();
    EXPECT_LE(before, ms);
    EXPECT_LE(ms, after);
}

TEST(ClockTest, TheSystemClockIsTheWallClock)
{
    EXPECT_LE(std::abs(systemClock()->nowMs() - QDateTime::currentMSecsSinceEpoch()), 1000);
    EXPECT_EQ(systemClock(), systemClock()) << "one system clock";
}

} // namespace
} // namespace fenlark::platform
