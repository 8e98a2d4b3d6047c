// The date picker's month in a window: a day clicked as soon as the month is turned is the day
// chosen, though the grid places the month's new cells only at its next layout pass.
#include "support/ViewWarnings.h"

#include "support/QuickViewWindow.h"
#include "platform/core/Clock.h"
#include "platform/core/DayClock.h"
#include "ui/PaletteSystemAppearance.h"
#include "ui/Theme.h"
#include "ui/UiQml.h"
#include "ui/controls/DatePickerModel.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>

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

TEST(DatePickerCalendarView, APickerAViewMakesTakesTodayFromItsEngine)
{
    // The last minutes of a year: the wall clock's month would be any other.
    const auto clock = std::make_shared<platform::ManualClock>(QDateTime(QDate(2031, 12, 31), QTime(23, 40)));
    platform::DayClock today({[clock] { return clock->now(); }, {}});
    PaletteSystemAppearance appearance;
    Theme theme(appearance);
    QQmlEngine engine;
    prepareEngine(engine, theme, clock, &today);
    EXPECT_EQ(engineClock(&engine), clock);

    QQmlComponent component(&engine);
    component.setData("import Fenlark.Ui\nDatePickerModel {}\n", QUrl());
    const std::unique_ptr<QObject> made(component.create());
    auto *picker = qobject_cast<DatePickerModel *>(made.get());
    ASSERT_TRUE(picker) << component.errorString().toStdString();
    EXPECT_EQ(picker->monthTitle(), QStringLiteral("December 2031"));
    EXPECT_TRUE(picker->dayState(2031, 12, 31) & DatePickerModel::IsToday);

    clock->set(QDateTime(QDate(2032, 1, 1), QTime(0, 20)));
    today.check();
    picker->showChosenMonth();
    EXPECT_EQ(picker->monthTitle(), QStringLiteral("January 2032")) << "the new year's month";
    EXPECT_TRUE(picker->dayState(2032, 1, 1) & DatePickerModel::IsToday);
}

} // namespace
} // namespace fenlark::ui
