#include "localbackend/store/DayNumber.h"

#include <gtest/gtest.h>

#include <QDate>

using fenlark::localbackend::julianOf;

// Only a real day written exactly "yyyy-MM-dd" has a number: a key with any other character in
// it is none, however close to a date it reads.
TEST(DayNumber, OnlyARealDayWrittenInDigitsHasANumber)
{
    EXPECT_EQ(julianOf("2025-03-01"), QDate(2025, 3, 1).toJulianDay());
    EXPECT_EQ(julianOf("2024-02-29"), QDate(2024, 2, 29).toJulianDay());
    for (const char *key : {"20a5-03-01", "2025-0a-01", "2025-03-0a", "2025/03/01", "2025-03-01 ", "+025-03-01", "2025-02-30",
                            "2025-3-1", "", "2025-13-01", "2025-00-10", "2025 03 01", "-2025-3-1"})
        EXPECT_EQ(julianOf(key), 0) << key;
}
