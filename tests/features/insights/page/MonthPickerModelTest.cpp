// The month picker popover over the shared period on an injected clock: the year it opens on,
// the arrows over the years with months, the cells and picking a month.
#include "features/insights/page/MonthPickerModel.h"
#include "features/insights/store/InsightsPeriod.h"

#include "../../../backend/facade/FacadeHarness.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::insights {
namespace {

using backend::testing::FacadeHarness;

// Pickers are made by open() and owned by the test, while the period belongs to the fixture, so a
// selection outlasts any one popover.
class MonthPickerModelTest : public ::testing::Test
{
protected:
    // Each opening makes a new popover; the cells run under the tester from before they fill.
    std::unique_ptr<MonthPickerModel> open()
    {
        auto picker = std::make_unique<MonthPickerModel>();
        // In Fatal mode a breach of the item model contract ends the test program through qFatal
        // instead of marking one check as failed.
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            picker->cells(), QAbstractItemModelTester::FailureReportingMode::Fatal));
        picker->setPeriod(&period);
        return picker;
    }
    // Collects the keys in row order, reading the cells by role name. Cells that can't be picked
    // are left out here but still count as rows, which is why a year with two pickable months has
    // twelve cells.
    QStringList pickable(const MonthPickerModel &picker) const
    {
        QStringList keys;
        for (int row = 0; row < picker.cells()->count(); ++row) {
            if (picker.cells()->value(row, "isAvailable").toBool())
                keys << picker.cells()->value(row, "key").toString();
        }
        return keys;
    }

    std::chrono::system_clock::time_point now = FacadeHarness::day(2025, 2, 10);
    InsightsPeriod period{[this] { return now; }};
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(MonthPickerModelTest, OptionsOverTwoYearsOpenOnTheSelectedYearAndPageToTheOlderOne)
{
    auto picker = open(); // no known months: September 2024 to February 2025
    EXPECT_EQ(picker->yearText(), "2025");
    EXPECT_TRUE(picker->canGoOlder());
    EXPECT_FALSE(picker->canGoNewer());
    EXPECT_EQ(pickable(*picker), (QStringList{"2025-01", "2025-02"}));
    EXPECT_EQ(picker->cells()->count(), 12);
    // The six months ending in February 2025 reach back to September, so 2024 offers its last four
    // months only.
    picker->showOlderYear();
    EXPECT_EQ(picker->displayedYear(), 2024);
    EXPECT_FALSE(picker->canGoOlder()) << "no older year has months";
    EXPECT_TRUE(picker->canGoNewer());
    EXPECT_EQ(pickable(*picker), (QStringList{"2024-09", "2024-10", "2024-11", "2024-12"}));
    // There is no older year to go to, so the request leaves 2024 in place.
    picker->showOlderYear();
    EXPECT_EQ(picker->displayedYear(), 2024);

    // The year reached with the arrows belongs to the popover and not to the period, so a new one
    // starts again from the selected month.
    picker = open();
    EXPECT_EQ(picker->displayedYear(), 2025) << "reopened: the selected month's year again";
}

TEST_F(MonthPickerModelTest, TheArrowsSkipYearsWithoutMonths)
{
    // 2024 has no month in the list, so one step of the arrow goes from 2025 to 2023.
    period.setKnownMonths({"2023-05", "2025-01"});
    auto picker = open();
    picker->showOlderYear();
    EXPECT_EQ(picker->yearText(), "2023");
    EXPECT_EQ(pickable(*picker), QStringList{"2023-05"});
    picker->showNewerYear();
    EXPECT_EQ(picker->yearText(), "2025");
    // The same popover stays open while the list under it is replaced, so its arrows have to
    // follow the period's new months.
    period.setKnownMonths({});
    period.setKnownMonths({"2025-01"});
    EXPECT_FALSE(picker->canGoOlder()) << "one year: both arrows off";
    EXPECT_FALSE(picker->canGoNewer());
}

TEST_F(MonthPickerModelTest, PickingSelectsAnOfferedMonthAndAlwaysAsksToClose)
{
    auto picker = open();
    // Both spies are attached before the first pick, and their counts run on over all rows.
    QSignalSpy closes(picker.get(), &MonthPickerModel::dismissRequested);
    QSignalSpy month(&period, &InsightsPeriod::monthChanged);
    const struct
    {
        const char *pick;
        const char *selected;
        // The running total of month changes, not the change made by this row.
        int changes;
    } rows[] = {
        {"2025-02", "2025-02", 0}, // the selected month: nothing changes
        {"2025-03", "2025-02", 0}, // after today's: refused
        {"2025-01", "2025-01", 1},
    };
    for (const auto &r : rows) {
        picker->pick(QString::fromLatin1(r.pick));
        EXPECT_EQ(period.month(), QString::fromLatin1(r.selected)) << r.pick;
        EXPECT_EQ(month.count(), r.changes) << r.pick;
    }
    // One close request for each pick, including the pick of the month already selected and the
    // refused one.
    EXPECT_EQ(closes.count(), 3);
    EXPECT_EQ(picker->footerLabel(), "Jan 2025");
    // Rows count from 0, so January is row 0 and February row 1. After the last pick they carry
    // different marks: January is selected, while February is still today's month.
    const int january = 0;
    EXPECT_TRUE(picker->cells()->value(january, "isSelected").toBool());
    EXPECT_TRUE(picker->cells()->value(1, "isCurrent").toBool());
    // The last flag, hovering, is set in both calls: it changes the look of the available current
    // cell but not that of the unavailable one.
    EXPECT_EQ(picker->cellLook(true, false, true, true), MonthPickerModel::CellLook::CurrentHovered);
    EXPECT_EQ(picker->cellLook(false, false, false, true), MonthPickerModel::CellLook::Unavailable);
}

} // namespace
} // namespace fenlark::insights
