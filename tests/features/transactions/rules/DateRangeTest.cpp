// The quick ranges of the date filter on month ends and a leap day, and the sheet's edits of
// the two bounds.
#include "features/transactions/page/DateRangeSheetModel.h"
#include "features/transactions/rules/DateRangePreset.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::transactions {
namespace {

// Text that is not an ISO date gives an invalid QDate.
QDate day(const char *text)
{
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

TEST(DateRangeTest, PresetsOnMonthEndsAndALeapDay)
{
    using P = DateRangePreset;
    // Day counts include both ends: Last30 on 31 January starts on the 2nd, 29 days back, and
    // Last90 covers 28 + 31 + 31 days from 3 November. Last12Months goes back to the same day a
    // year earlier, and 29 February falls to the 28th where that year has none. LastMonth ends on
    // its own last day; the other presets end today.
    const struct
    {
        const char *today;
        P preset;
        const char *start;
        const char *end;
    } cases[] = {
        {"2025-01-31", P::ThisMonth, "2025-01-01", "2025-01-31"},
        {"2025-01-31", P::LastMonth, "2024-12-01", "2024-12-31"},
        {"2025-01-31", P::Last30, "2025-01-02", "2025-01-31"},
        {"2025-01-31", P::Last90, "2024-11-03", "2025-01-31"},
        {"2025-01-31", P::ThisYear, "2025-01-01", "2025-01-31"},
        {"2025-01-31", P::Last12Months, "2024-01-31", "2025-01-31"},
        {"2025-03-31", P::LastMonth, "2025-02-01", "2025-02-28"},
        {"2025-03-31", P::Last12Months, "2024-03-31", "2025-03-31"},
        {"2024-02-29", P::Last12Months, "2023-02-28", "2024-02-29"},
        {"2024-02-29", P::LastMonth, "2024-01-01", "2024-01-31"},
        {"2024-02-29", P::ThisMonth, "2024-02-01", "2024-02-29"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(presetRange(c.preset, day(c.today)), (DayRange{day(c.start), day(c.end)}))
            << c.today << ' ' << presetKey(c.preset).toStdString();
    }
}

TEST(DateRangeTest, KeysLabelsAndTheMatchingPreset)
{
    QStringList labels;
    for (DateRangePreset preset : kDateRangePresets) {
        // The key must lead back to its preset, since the sheet applies presets by key.
        EXPECT_EQ(presetFromKey(presetKey(preset)), preset);
        labels << presetLabel(preset);
    }
    // This also pins the order of kDateRangePresets.
    EXPECT_EQ(labels, (QStringList{"This month", "Last month", "Last 30 days", "Last 90 days", "This year", "Last 12 months"}));
    EXPECT_EQ(presetFromKey(QStringLiteral("lastWeek")), std::nullopt);

    EXPECT_EQ(presetMatching(day("2024-12-01"), day("2024-12-31"), day("2025-01-31")), DateRangePreset::LastMonth);
    // One day short of the whole month is no match; both bounds must agree.
    EXPECT_EQ(presetMatching(day("2024-12-01"), day("2024-12-30"), day("2025-01-31")), std::nullopt);
    // Two unset bounds match no preset.
    EXPECT_EQ(presetMatching({}, {}, day("2025-01-31")), std::nullopt);
}

TEST(DateRangeTest, TheSheetWritesEachBoundAtOnce)
{
    // Today comes from a callback, which keeps the expected dates fixed.
    DateRangeSheetModel sheet([] { return day("2025-01-31"); });
    QSignalSpy starts(&sheet, &DateRangeSheetModel::startDateChanged);
    QSignalSpy ends(&sheet, &DateRangeSheetModel::endDateChanged);
    EXPECT_FALSE(sheet.hasDateRange()) << "Clear is disabled";

    sheet.addEndDate();
    EXPECT_EQ(sheet.endDateText(), QStringLiteral("2025-01-31")) << "no start: today";
    sheet.setEndDateText(QStringLiteral("2025-01-10"));
    // A new bound starts from the other one when that is set, here the 10th instead of today.
    sheet.addStartDate();
    EXPECT_EQ(sheet.startDateText(), QStringLiteral("2025-01-10")) << "the start begins at the end date";

    sheet.setStartDateText(QStringLiteral("2025-01-20"));
    EXPECT_EQ(sheet.startDate(), day("2025-01-20")) << "a start after the end is taken as chosen";

    sheet.clearStartDate();
    // One bound is enough to count as a range.
    EXPECT_TRUE(sheet.hasDateRange());
    EXPECT_EQ(sheet.endDateText(), QStringLiteral("2025-01-10")) << "the end stays in force";

    // Applying a preset replaces both bounds, and a second time changes nothing more.
    sheet.applyPreset(QStringLiteral("last30"));
    sheet.applyPreset(QStringLiteral("last30"));
    EXPECT_EQ(sheet.startDateText(), QStringLiteral("2025-01-02"));
    EXPECT_EQ(sheet.endDateText(), QStringLiteral("2025-01-31"));
    // An unknown key leaves the range as it was.
    sheet.applyPreset(QStringLiteral("unknown"));
    EXPECT_EQ(sheet.startDateText(), QStringLiteral("2025-01-02"));

    const qsizetype startsBefore = starts.count();
    sheet.setStartDateText(QStringLiteral("not a day"));
    EXPECT_FALSE(sheet.startDate().isValid()) << "an unreadable day is no day";
    // Losing the start is a change too and is signalled once.
    EXPECT_EQ(starts.count(), startsBefore + 1);

    sheet.clearDates();
    EXPECT_FALSE(sheet.hasDateRange());
    EXPECT_EQ(sheet.presets().size(), 6);
    EXPECT_GT(ends.count(), 0);
}

} // namespace
} // namespace fenlark::transactions
