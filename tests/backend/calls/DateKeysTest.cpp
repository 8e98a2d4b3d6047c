/*
 * Checks the text keys of days and months: an instant or a clock gives a day key in the device's
 * zone, and a month key is moved back by one month. The zone is switched in the middle of a test
 * through ZoneOverride, so a zone remembered from an earlier call would fail. Outside such a scope
 * the expected days are the UTC ones.
 */
#include "backend/calls/DateKeys.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QTimeZone>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace fenlark::backend {
namespace {

using namespace std::chrono;

// Sets the device's zone for one scope and puts the pinned one back.
class ZoneOverride
{
public:
    // The old value is read before the body overwrites it; tzset then makes the C library take up
    // the new one.
    explicit ZoneOverride(const char *zone) : m_previous(qgetenv("TZ"))
    {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneOverride()
    {
        ::setenv("TZ", m_previous.constData(), 1);
        ::tzset();
    }

private:
    QByteArray m_previous;
};

system_clock::time_point utc(int y, unsigned m, unsigned d, int hour, int minute)
{
    return sys_days(year_month_day(year(y), month(m), day(d))) + hours(hour) + minutes(minute);
}

TEST(DateKeysTest, DayKeysFollowTheDeviceZoneAtEachCall)
{
    const auto justAfterMidnightUtc = utc(2025, 3, 1, 0, 30);
    EXPECT_EQ(dateKey(justAfterMidnightUtc), "2025-03-01");
    {
        // New York is five hours behind on this date, so 00:30 is 19:30 of the day before.
        ZoneOverride behind("America/New_York");
        EXPECT_EQ(dateKey(justAfterMidnightUtc), "2025-02-28");
    }
    {
        ZoneOverride ahead("Asia/Tokyo");
        // Nine hours ahead, 15:00 is exactly midnight, the first instant of the new day.
        EXPECT_EQ(dateKey(utc(2024, 12, 31, 15, 0)), "2025-01-01");
    }
}

// Today by the injected clock, in the device's zone as it is when asked.
TEST(DateKeysTest, TodayIsTheClocksDayInTheDeviceZone)
{
    const platform::ManualClock clock(QDateTime(QDate(2024, 12, 31), QTime(15, 0), QTimeZone::utc()));
    EXPECT_EQ(todayKey(clock), "2024-12-31");
    ZoneOverride ahead("Asia/Tokyo");
    EXPECT_EQ(todayKey(clock), "2025-01-01");
}

TEST(DateKeysTest, TodayIsTheDayKeyOfNow)
{
    // Midnight may pass between the calls, so a key from either side is accepted.
    const std::string before = dateKey(system_clock::now());
    const std::string today = todayKey();
    const std::string after = dateKey(system_clock::now());
    EXPECT_TRUE(today == before || today == after);
    EXPECT_EQ(today.size(), 10u);
}

TEST(DateKeysTest, TheMonthBefore)
{
    // Empty parts between hyphens are dropped, so "-2025-03-" still has two. Results are padded:
    // "25-10" gives "0025-09".
    const struct
    {
        const char *key;
        const char *expected;
    } cases[] = {
        {"2025-03", "2025-02"},   {"2025-01", "2024-12"},       {"2025-12", "2025-11"},
        {"2025-3", "2025-02"},    {"2025--03", "2025-02"},      {"-2025-03-", "2025-02"},
        {"+2025-+03", "2025-02"}, {"0001-01", "0000-12"},       {"25-10", "0025-09"},
        // Not two integers: unchanged.
        {"2025-03-15", "2025-03-15"}, {"202503", "202503"}, {"", ""}, {"2025-0x", "2025-0x"},
        {"2025- 3", "2025- 3"},       {"abcd-ef", "abcd-ef"}, {"2025-++3", "2025-++3"},
        {"2025-99999999999999999999", "2025-99999999999999999999"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(shiftedMonthKey(c.key), c.expected);
    }
}

} // namespace
} // namespace fenlark::backend
