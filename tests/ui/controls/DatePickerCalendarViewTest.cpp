// The date picker's month in a window: a day clicked as soon as the month is turned is the day
// chosen, though the grid places the month's new cells only at its next layout pass.
#include "support/ViewWarnings.h"

#include "support/QuickViewWindow.h"
#include "ui/controls/DatePickerModel.h"

#include <gtest/gtest.h>

namespace fenlark::ui {
namespace {

using fenlark::testing::QuickViewWindow;

TEST(DatePickerCalendarView, TheDayClickedRightAfterTheMonthTurnsIsTheOneChosen)
{
    // The grid's first, a middle and its last cell once April shows: before layout they all sit
    // at the grid's corner, where every cell under the click would take it.
    fenlark::testing::ViewWarnings warnings;
    for (const char *day : {"2026-3-29", "2026-4-30", "2026-5-9"}) {
        SCOPED_TRACE(day);
        DatePickerModel picker([] { return QDate(2026, 3, 1); });
        picker.setDateText(QStringLiteral("2026-03-01"));
        picker.showChosenMonth();
        QuickViewWindow view("import Fenlark.Ui\nDatePickerCalendar {}\n", {{QStringLiteral("picker"), QVariant::fromValue(&picker)}},
                             QSize(320, 360), QStringLiteral(UI_RENDER_DIR));
        QuickViewWindow::settle();
        picker.showNext();
        view.click(view.find(QStringLiteral("datePickerDay-") + QLatin1String(day)));
        EXPECT_EQ(picker.dateText(), QDate::fromString(QLatin1String(day), QStringLiteral("yyyy-M-d")).toString(Qt::ISODate));
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::ui
