/*
 * Checks the texts DateText gives for dates and times in US English and German, and how it reads
 * day and month keys. One table holds the expected texts of both languages; one test walks it
 * under the default locale, another while a GermanLocale object is alive. The text functions take
 * no locale and follow QLocale's process-wide default, so a test that changes that default has to
 * put it back before the next one runs.
 */
#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <QTimeZone>


#include <functional>

namespace fenlark::ui {
namespace {

using DateTextFunction = std::function<QString(const QDate &)>;

// A row's call is handed kDateDay but may ignore it and bring its own dates, as the rows for 2100
// and for plain times do. The texts are UTF-8 and must be read with fromUtf8, or "März" would not
// compare equal.
struct DateCase
{
    const char *name;
    DateTextFunction text;
    const char *us;
    const char *german;
};

// The one-digit day shows that no leading zero is added, and German shortens March in two ways:
// "März" within a full date, "Mär" standing alone.
const QDate kDateDay(2025, 3, 5); // a Wednesday

// Rows that depend on a year sit right at its edge: dayInYear leaves the year out against
// 2025-12-31 and shows it against 2026-01-01. dayRange writes a shared year once, at the end, and
// writes both years when the range crosses a new year.
const DateCase kDateCases[] = {
    {"day", DateText::day, "Mar 5", "5. März"},
    {"dayWithYear", DateText::dayWithYear, "Mar 5, 2025", "5. März 2025"},
    {"longDay", DateText::longDay, "March 5, 2025", "5. März 2025"},
    {"shortWeekdayDay", DateText::shortWeekdayDay, "Wed, Mar 5", "Mi., 5. März"},
    {"weekdayDay", DateText::weekdayDay, "Wednesday, Mar 5", "Mittwoch, 5. März"},
    {"weekdayDayWithYear", DateText::weekdayDayWithYear, "Wednesday, Mar 5, 2025", "Mittwoch, 5. März 2025"},
    {"weekdayLongDay", DateText::weekdayLongDay, "Wednesday, March 5", "Mittwoch, 5. März"},
    {"shortWeekdayName", DateText::shortWeekdayName, "Wed", "Mi"},
    {"month", DateText::month, "March 2025", "März 2025"},
    {"shortMonth", DateText::shortMonth, "Mar 2025", "März 2025"},
    {"monthName", DateText::monthName, "March", "März"},
    {"shortMonthName", DateText::shortMonthName, "Mar", "Mär"},
    {"nameOfMonth", [](const QDate &d) { return DateText::nameOfMonth(d.month()); }, "March", "März"},
    {"shortNameOfMonth", [](const QDate &d) { return DateText::shortNameOfMonth(d.month()); }, "Mar", "Mär"},
    {"shortNameOfMonth of May", [](const QDate &) { return DateText::shortNameOfMonth(5); }, "May", "Mai"},
    {"longMonthDay", DateText::longMonthDay, "March 5", "5. März"},
    {"shortMonthShortYear", DateText::shortMonthShortYear, "Mar \u201925", "Mär \u201925"},
    {"shortMonthShortYear of a new century", [](const QDate &) { return DateText::shortMonthShortYear(QDate(2100, 6, 1)); },
     "Jun \u201900", "Jun \u201900"},
    {"dayInYear this year", [](const QDate &d) { return DateText::dayInYear(d, QDate(2025, 12, 31)); }, "Mar 5",
     "5. März"},
    {"dayInYear another year", [](const QDate &d) { return DateText::dayInYear(d, QDate(2026, 1, 1)); },
     "Mar 5, 2025", "5. März 2025"},
    {"dayRange in one year", [](const QDate &d) { return DateText::dayRange(d, QDate(2025, 4, 6)); },
     "Mar 5 - Apr 6, 2025", "5. März - 6. Apr. 2025"},
    {"dayRange over a new year", [](const QDate &) { return DateText::dayRange(QDate(2024, 12, 29), QDate(2025, 1, 4)); },
     "Dec 29, 2024 - Jan 4, 2025", "29. Dez. 2024 - 4. Jan. 2025"},
    {"time", [](const QDate &) { return DateText::time(QTime(16, 4)); }, "4:04 PM", "16:04"},
    {"time after midnight", [](const QDate &) { return DateText::time(QTime(0, 30)); }, "12:30 AM", "00:30"},
    // The test main runs in UTC, so the moment's wall clock is its own.
    {"dayAndTime", [](const QDate &d) { return DateText::dayAndTime(QDateTime(d, QTime(21, 5), QTimeZone::utc())); },
     "Mar 5, 9:05 PM", "5. März, 21:05"},
    {"dayWithYearAtTime",
     [](const QDate &d) { return DateText::dayWithYearAtTime(QDateTime(d, QTime(15, 4), QTimeZone::utc())); },
     "Mar 5, 2025 at 3:04 PM", "5. März 2025 at 15:04"},
};

using fenlark::testing::GermanLocale;

TEST(DateTextTest, UsEnglishTextsFollowTheTable)
{
    // The test main's C locale reads as US English.
    EXPECT_EQ(DateText::localeId(), "en_US");
    // The week start follows the same locale as the texts: Sunday here, Monday under the German
    // locale.
    EXPECT_EQ(DateText::firstDayOfWeek(), Qt::Sunday);
    for (const DateCase &c : kDateCases)
        EXPECT_EQ(c.text(kDateDay), QString::fromUtf8(c.us)) << c.name;
}

// The table reaches just a few months, so this walks the whole year, by month number and by date.
TEST(DateTextTest, EveryMonthHasItsUsEnglishNames)
{
    const char *const names[] = {"January", "February", "March", "April", "May", "June", "July", "August",
                                 "September", "October", "November", "December"};
    const char *const shortNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 1; month <= 12; ++month) {
        // DateText counts months from 1, the arrays from 0.
        EXPECT_EQ(DateText::nameOfMonth(month), QString::fromLatin1(names[month - 1])) << month;
        EXPECT_EQ(DateText::shortNameOfMonth(month), QString::fromLatin1(shortNames[month - 1])) << month;
        EXPECT_EQ(DateText::shortMonth(QDate(2025, month, 1)), QStringLiteral("%1 2025").arg(QString::fromLatin1(shortNames[month - 1])))
            << month;
    }
}

TEST(DateTextTest, AGermanUserReadsDatesAndMoneyInGerman)
{
    // Has to stay alive for the whole test: the checks below read the default locale at the moment
    // of each call.
    const GermanLocale german;
    EXPECT_EQ(DateText::localeId(), "de_DE");
    EXPECT_EQ(DateText::firstDayOfWeek(), Qt::Monday);
    for (const DateCase &c : kDateCases)
        EXPECT_EQ(c.text(kDateDay), QString::fromUtf8(c.german)) << c.name;
    // appLocaleId() is read while the German locale is in force, so money and dates are checked
    // against the same setting.
    const MoneyFormatter money(MoneyText::appLocaleId());
    EXPECT_EQ(MoneyText::full(1234.5, money), QStringLiteral("1.234,50\u00A0€"));
    EXPECT_EQ(MoneyText::full(-12.5, money), QStringLiteral("(12,50\u00A0€)"));
}

// The order matters: US English, German, US English again, then two more locales. Formats made for
// one locale and reused for the next would show up as a text in the wrong language.
TEST(DateTextTest, EachLocaleGetsItsOwnFormatsAndBack)
{
    EXPECT_EQ(DateText::day(kDateDay), "Mar 5");
    {
        // The inner block ends this object's life, and the check after the block shows that the
        // former default is back.
        const GermanLocale german;
        EXPECT_EQ(DateText::day(kDateDay), "5. März");
    }
    EXPECT_EQ(DateText::day(kDateDay), "Mar 5");
    // Same language as the US but another territory: the day comes before the month, so the
    // language alone cannot choose a format.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(DateText::localeId(), "en_GB");
    EXPECT_EQ(DateText::dayWithYear(kDateDay), "5 Mar 2025");
    // Serbian is written in two scripts, so the id has to carry the script for the month to read
    // "mart" in Latin letters.
    QLocale::setDefault(QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia));
    EXPECT_EQ(DateText::localeId(), "sr_Latn_RS");
    EXPECT_EQ(DateText::monthName(kDateDay), "mart");
    // No object restores the default here. Without this line, tests that run later in the same
    // process would get Serbian texts.
    QLocale::setDefault(QLocale::c());
}

TEST(DateTextTest, InvalidDatesGiveNoText)
{
    // QString() compares equal to any empty string, so these checks ask for no text, not for a
    // null string.
    EXPECT_EQ(DateText::day(QDate()), QString());
    EXPECT_EQ(DateText::month(QDate()), QString());
    EXPECT_EQ(DateText::time(QTime()), QString());
    EXPECT_EQ(DateText::dayAndTime(QDateTime()), QString());
    EXPECT_EQ(DateText::dayWithYearAtTime(QDateTime()), QString());
    // One invalid end is enough to leave the whole range without text.
    EXPECT_EQ(DateText::dayRange(QDate(), kDateDay), QString());
    EXPECT_EQ(DateText::shortMonthShortYear(QDate()), QString());
    // The values just outside 1 to 12 on both sides, and a negative one.
    for (const int month : {0, 13, -1}) {
        EXPECT_EQ(DateText::nameOfMonth(month), QString()) << month;
        EXPECT_EQ(DateText::shortNameOfMonth(month), QString()) << month;
    }
}

TEST(DateTextTest, KeysReadOnlyWhole)
{
    // A key is either a day or a month, so a row has at most one valid date, and a month key
    // stands for its first day: "2025-03" gives 2025-03-01. "2025-02-30" has the right shape but
    // names no real day, and "+025-03" has the right length but a sign where a digit belongs.
    const struct
    {
        const char *key;
        QDate day;
        QDate month;
    } cases[] = {
        {"2025-03-05", QDate(2025, 3, 5), QDate()},
        {"2024-02-29", QDate(2024, 2, 29), QDate()},
        {"2025-03", QDate(), QDate(2025, 3, 1)},
        {"2025-02-30", QDate(), QDate()},
        {"2025-13", QDate(), QDate()},
        {"2025-3-5", QDate(), QDate()},
        {"2025-03-05T10:00", QDate(), QDate()},
        {"2025-03-0x", QDate(), QDate()},
        {"+025-03", QDate(), QDate()},
        {"", QDate(), QDate()},
    };
    for (const auto &c : cases) {
        // Both overloads run on the same keys, so they cannot drift apart.
        EXPECT_EQ(DateText::dayOfKey(std::string_view(c.key)), c.day) << c.key;
        EXPECT_EQ(DateText::dayOfKey(QString::fromLatin1(c.key)), c.day) << c.key;
        EXPECT_EQ(DateText::monthOfKey(std::string_view(c.key)), c.month) << c.key;
        EXPECT_EQ(DateText::monthOfKey(QString::fromLatin1(c.key)), c.month) << c.key;
    }
    // The last two characters are Arabic-Indic fives, which QChar counts as digits. Latin-1 cannot
    // hold them, so this key stands outside the table.
    EXPECT_EQ(DateText::dayOfKey(QStringLiteral("2025-03-٥٥")), QDate()) << "digits other than ASCII";
}

TEST(DateTextTest, DaysFarFromTheEpochKeepTheirCalendarDay)
{
    // The last day before 1970, where a time counted from the epoch is negative.
    EXPECT_EQ(DateText::dayWithYear(QDate(1969, 12, 31)), "Dec 31, 1969");
    // 2100 is not a leap year, so this is the last day of its February; the next check takes a
    // real leap day.
    EXPECT_EQ(DateText::dayWithYear(QDate(2100, 2, 28)), "Feb 28, 2100");
    EXPECT_EQ(DateText::weekdayDayWithYear(QDate(2024, 2, 29)), "Thursday, Feb 29, 2024");
}

} // namespace
} // namespace fenlark::ui
