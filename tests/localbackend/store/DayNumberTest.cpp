#include "localbackend/store/DayNumber.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

using namespace fenlark::localbackend;
using namespace Qt::Literals::StringLiterals;

// Only a real day written exactly "yyyy-MM-dd" has a number: a key with any other character in
// it is none, however close to a date it reads.
TEST(DayNumber, OnlyARealDayWrittenInDigitsHasANumberAndADay)
{
    EXPECT_EQ(julianOf("2025-03-01"), QDate(2025, 3, 1).toJulianDay());
    EXPECT_EQ(julianOf("2024-02-29"), QDate(2024, 2, 29).toJulianDay());
    for (const char *key : {"20a5-03-01", "2025-0a-01", "2025-03-0a", "2025/03/01", "2025-03-01 ", "+025-03-01", "2025-02-30",
                            "2025-3-1", "", "2025-13-01", "2025-00-10", "2025 03 01", "-2025-3-1", "0000-01-01"}) {
        EXPECT_EQ(julianOf(key), 0) << key;
        EXPECT_FALSE(dayOfKey(QByteArrayView(key)).isValid()) << key;
        EXPECT_FALSE(dayOfKey(QString::fromLatin1(key)).isValid()) << key;
    }
    EXPECT_EQ(dayOfKey(u"2024-02-29"_s), QDate(2024, 2, 29));
    EXPECT_EQ(dayOfKey(QByteArrayView("2024-02-29")), QDate(2024, 2, 29));
    // A digit of another script is no digit of a key.
    EXPECT_FALSE(dayOfKey(u"2025-03-0\u0661"_s).isValid());
}

// A day's key and its month's are what julianOf reads back; a day no four-digit key can hold is
// none, never a key that sorts among the others wrongly.
TEST(DayNumber, KeysOfDaysReadBackAsTheSameDay)
{
    const struct {
        QDate day;
        QString key;
        QString month;
    } cases[] = {
        {QDate(2025, 3, 1), u"2025-03-01"_s, u"2025-03"_s},
        {QDate(2024, 2, 29), u"2024-02-29"_s, u"2024-02"_s},
        {QDate(2025, 12, 31), u"2025-12-31"_s, u"2025-12"_s},
        {QDate(1, 1, 1), u"0001-01-01"_s, u"0001-01"_s},
        {QDate(9999, 12, 31), u"9999-12-31"_s, u"9999-12"_s},
        {QDate(10000, 1, 1), QString(), QString()},
        {QDate(-1, 6, 1), QString(), QString()},
        {QDate(), QString(), QString()},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(dayKey(c.day), c.key) << c.day.toJulianDay();
        EXPECT_EQ(monthKey(c.day), c.month) << c.day.toJulianDay();
        if (!c.key.isEmpty()) {
            EXPECT_EQ(julianOf(c.key.toLatin1()), c.day.toJulianDay()) << qPrintable(c.key);
            EXPECT_EQ(dayOfMonthKey(c.month), QDate(c.day.year(), c.day.month(), 1)) << qPrintable(c.month);
        }
    }
}

// A month key is read as strictly as a day key: only "yyyy-MM" of a real month is its first day.
TEST(DayNumber, OnlyAMonthWrittenInDigitsHasAFirstDay)
{
    for (const auto &key : {u"2025-3"_s, u"2025-13"_s, u"2025-00"_s, u"2025/03"_s, u"2025-03-01"_s, u"2025-03 "_s, u"+025-03"_s,
                            u"0000-01"_s, u""_s, u"2025-0\u0663"_s})
        EXPECT_FALSE(dayOfMonthKey(key).isValid()) << qPrintable(key);
    EXPECT_EQ(dayOfMonthKey(u"2024-02"_s), QDate(2024, 2, 1));
}
