// The date picker's decisions: the shown month, the latest day that may be chosen, the texts.
#include "ui/controls/DatePickerModel.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QSignalSpy>

namespace fenlark::ui {
namespace {

// Gives the model a today that never moves, 31 January 2025, so the expected titles do not depend
// on the wall clock. A 31st also has no counterpart in February, the month the first test steps
// into.
DatePickerModel::Today fixedToday()
{
    return [] { return QDate(2025, 1, 31); };
}

TEST(DatePickerModelTest, ShowsTheChosenMonthAndStepsNoFurtherThanTheLatestDay)
{
    DatePickerModel picker(fixedToday());
    // The limit works by month when stepping: February still holds days up to the 10th and can be
    // shown, while March holds none.
    picker.setMaximumDateText(QStringLiteral("2025-02-10"));
    picker.showChosenMonth();
    EXPECT_EQ(picker.monthTitle(), QStringLiteral("January 2025")) << "no date: today's month";
    EXPECT_TRUE(picker.canShowNext());
    picker.showNext();
    EXPECT_EQ(picker.shownMonth(), 2);
    EXPECT_FALSE(picker.canShowNext()) << "March starts after the latest day";
    // Called although canShowNext() is false: the model itself refuses the step, so a caller that
    // skips the question cannot pass the limit.
    picker.showNext();
    EXPECT_EQ(picker.shownMonth(), 2);
    // Two steps back from February pass January and cross into the previous year.
    picker.showPrevious();
    picker.showPrevious();
    EXPECT_EQ(picker.monthTitle(), QStringLiteral("December 2024"));

    picker.setDateText(QStringLiteral("2023-06-15"));
    picker.showChosenMonth();
    EXPECT_EQ(picker.shownYear(), 2023);
    EXPECT_EQ(picker.fieldText(), QStringLiteral("Jun 15, 2023"));

    // With no date chosen the model would open on today's month, January 2025, but that lies
    // wholly after the latest day and would offer nothing to choose.
    DatePickerModel past(fixedToday());
    past.setMaximumDateText(QStringLiteral("2024-11-03"));
    past.showChosenMonth();
    EXPECT_EQ(past.monthTitle(), QStringLiteral("November 2024")) << "the latest day's month when it is past";
}

TEST(DatePickerModelTest, TheGridShowsSixWeeksFromTheLocalesFirstWeekdayOnOrBeforeTheFirst)
{
    // A cell is a map of year, month and day. A missing key reads as 0, which makes an invalid
    // date and fails the comparison.
    const auto day = [](const QVariant &cell) {
        const QVariantMap map = cell.toMap();
        return QDate(map.value(QStringLiteral("year")).toInt(), map.value(QStringLiteral("month")).toInt(),
                     map.value(QStringLiteral("day")).toInt());
    };
    DatePickerModel picker(fixedToday());
    picker.showChosenMonth();
    QVariantList days = picker.shownDays();
    // Six weeks of seven days, whatever the month's length. The check is fatal because front() and
    // back() need a list that is not empty.
    ASSERT_EQ(days.size(), 42);
    EXPECT_EQ(day(days.front()), QDate(2024, 12, 29)) << "January 2025 begins on a Wednesday";
    // The 3 December days before Wednesday the 1st, the 31 of January and 8 of February make up
    // the 42.
    EXPECT_EQ(day(days.back()), QDate(2025, 2, 8));

    picker.setDateText(QStringLiteral("2026-02-14"));
    picker.showChosenMonth();
    days = picker.shownDays();
    EXPECT_EQ(day(days.front()), QDate(2026, 2, 1)) << "a month that begins on a Sunday starts the grid";
    EXPECT_EQ(picker.weekdayNames(), QStringList({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));

    // A German week starts on Monday, and its heads are German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The same picker answers differently once the default locale changes, so it looks the locale
    // up at each call. Both German answers are therefore fetched before the next setDefault. 1
    // February 2026 is a Sunday, the last day of a Monday week, so six January days now lead the
    // grid.
    days = picker.shownDays();
    const QStringList germanHeads = picker.weekdayNames();
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(day(days.front()), QDate(2026, 1, 26));
    EXPECT_EQ(germanHeads, QStringList({"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}));
}

TEST(DatePickerModelTest, DaysAfterTheLatestCannotBeChosen)
{
    DatePickerModel picker(fixedToday());
    picker.setDateText(QStringLiteral("2025-01-05"));
    picker.showChosenMonth();
    picker.setMaximumDateText(QStringLiteral("2025-01-31"));
    // The spies are made after the set-up calls, so up to the revision check only choose() can
    // have raised their counts.
    QSignalSpy chosen(&picker, &DatePickerModel::chosen);
    QSignalSpy revisions(&picker, &DatePickerModel::revisionChanged);

    // The state is a set of flags compared as a whole, so an extra flag fails as well as a missing
    // one. The latest day itself is still selectable, and so is 30 December, which is merely
    // outside the shown month. 1 February is past the limit and 30 February is no date, so both
    // give 0.
    const struct
    {
        int y, m, d;
        int state;
    } days[] = {
        {2025, 1, 5, DatePickerModel::Selectable | DatePickerModel::Selected | DatePickerModel::InShownMonth},
        {2025, 1, 31, DatePickerModel::Selectable | DatePickerModel::InShownMonth | DatePickerModel::IsToday},
        {2025, 2, 1, 0},
        {2024, 12, 30, DatePickerModel::Selectable},
        {2025, 2, 30, 0},
    };
    for (const auto &c : days)
        EXPECT_EQ(picker.dayState(c.y, c.m, c.d), c.state) << c.y << '-' << c.m << '-' << c.d;

    // A refused choice returns false and sends no signal, which lets the next choice be counted as
    // the first.
    EXPECT_FALSE(picker.choose(2025, 2, 1));
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_TRUE(picker.choose(2025, 1, 20));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("2025-01-20"));
    EXPECT_GT(revisions.count(), 0) << "the grid hears that its answers changed";

    // An empty text takes the limit away again.
    picker.setMaximumDateText(QString());
    EXPECT_TRUE(picker.choose(2030, 1, 1)) << "no latest day: any day";
    // Text that is no day clears the date set earlier instead of leaving it in place.
    picker.setDateText(QStringLiteral("garbage"));
    EXPECT_EQ(picker.date(), QDate());
    EXPECT_EQ(picker.dateText(), QString());
}

// The picker and its latest day take a day key written exactly so: a near-date is no day, as the
// backend refuses it.
TEST(DatePickerModelTest, OnlyADayKeyWrittenExactlyIsADay)
{
    for (const char *text : {"2025-3-1", "2025-02-30", "2025-03-01T09:00", "2025-03-01 extra", "2025/03/01", " 2025-03-01", "2025-03"}) {
        DatePickerModel picker(fixedToday());
        // Both fields start with valid days; on a new picker they would be empty anyway, and the
        // test could not tell clearing from ignoring the bad text.
        picker.setDateText(QStringLiteral("2025-01-05"));
        picker.setMaximumDateText(QStringLiteral("2025-01-31"));
        picker.setDateText(QString::fromLatin1(text));
        picker.setMaximumDateText(QString::fromLatin1(text));
        EXPECT_EQ(picker.dateText(), QString()) << text;
        EXPECT_EQ(picker.maximumDateText(), QString()) << text;
    }
}

} // namespace
} // namespace fenlark::ui
