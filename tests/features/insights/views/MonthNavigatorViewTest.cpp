// The insights header's month navigator in its three densities, at the right end of a header
// band in 1440- and 960-point windows, light and dark, on today's month and on a past one; then
// driven: the steps and Current move the shared period, and the picker opens its popover (saved
// too), pages its years and picks a month, which closes it.
#include "support/ViewWarnings.h"

#include "../../../backend/facade/FacadeHarness.h"

#include "features/insights/store/InsightsPeriod.h"
#include "support/QuickViewWindow.h"
#include "ui/controls/DropdownPresenter.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QtQml/qqml.h>

namespace fenlark::insights {
namespace {

using backend::testing::FacadeHarness;
using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// Puts three navigators over one InsightsPeriod and checks both directions: a month set on the
// period changes what they show, and clicks on them move the period. The first test sets the month
// directly and measures widths, labels and which buttons are there or enabled. The second drives
// the regular navigator with tap(), then goes on in the picker's popover, which is a separate
// window reached through presenter(). The period belongs to the fixture and outlives the windows,
// so each theme's pass begins by setting March again.
const QByteArray kNavigatorScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Insights
Rectangle {
    id: scene
    required property InsightsPeriod period
    color: Theme.pageBackground
    Column {
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 16
        spacing: 16
        InsightsMonthNavigator {
            objectName: "navigator-regular"
            anchors.right: parent.right
            period: scene.period
            density: HeaderDensity.Regular
        }
        InsightsMonthNavigator {
            objectName: "navigator-compact"
            anchors.right: parent.right
            period: scene.period
            density: HeaderDensity.Compact
        }
        InsightsMonthNavigator {
            objectName: "navigator-tight"
            anchors.right: parent.right
            period: scene.period
            density: HeaderDensity.Tight
            availableWidth: 190
        }
    }
}
)";

// A click a second after the last one (by the events' clocks, not the wall's), so that two on
// one button are two clicks, not a double click.
void tap(QQuickWindow &window, QQuickItem *item)
{
    // A null item fails the test but ends only this helper; the calling test goes on to its next
    // line.
    ASSERT_TRUE(item);
    // A frame first: rows lay out their children when the window polishes, before it draws.
    (void)window.grabWindow();
    // The point is in the scene of the window that holds the item, so the window passed in must be
    // that one: the popover's panel for its cells, the view's window for the navigators.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint(), 1000);
    QuickViewWindow::settle();
}

// The presenter belongs to the engine the tests share, not to a view, so it is looked up by its
// QML type name. The caller checks the result for null before using it.
ui::DropdownPresenter *presenter()
{
    return QuickViewEnvironment::get().engine->singletonInstance<ui::DropdownPresenter *>(
        qmlTypeId("Fenlark.Ui", 1, 0, "DropdownPresenter"));
}

class MonthNavigatorViewTest : public ::testing::Test
{
protected:
    // December 2024 is left out so that a step back from January has a gap to jump. November 2024
    // is the oldest month, where stepping back ends.
    void SetUp() override { period.setKnownMonths({"2024-11", "2025-01", "2025-02", "2025-03"}); }
    // The environment is shared between tests and the theme loops end on dark, so light is put
    // back for whatever runs next.
    void TearDown() override { QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light")); }

    QuickViewWindow show(QSize size)
    {
        // Returned as a temporary, so it is built directly in the caller's variable; a named local
        // would need a window type that can be moved.
        return QuickViewWindow(kNavigatorScene, {{QStringLiteral("period"), QVariant::fromValue(&period)}}, size,
                               QStringLiteral(INSIGHTS_RENDER_DIR));
    }

    // Read by the period's clock whenever it asks for the time, and declared first so that it is
    // set before the period is constructed.
    std::chrono::system_clock::time_point now = FacadeHarness::day(2025, 3, 15);
    InsightsPeriod period{[this] { return now; }};
};

TEST_F(MonthNavigatorViewTest, ThreeDensitiesOnTodaysMonthAndOnAPastOne)
{
    fenlark::testing::ViewWarnings warnings;
    const struct
    {
        const char *name;
        QSize size;
    } windows[] = {{"1440", {1440, 180}}, {"960", {960, 180}}};
    for (const auto &w : windows) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(w.name) + " " + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            // The pass before ended on November 2024 in this same period, so March has to be
            // chosen again before the window is made.
            period.setMonth(QStringLiteral("2025-03"));
            QuickViewWindow view = show(w.size);
            QuickViewWindow::settle();
            QQuickItem *regular = view.find(QStringLiteral("navigator-regular"));
            QQuickItem *compact = view.find(QStringLiteral("navigator-compact"));
            QQuickItem *tight = view.find(QStringLiteral("navigator-tight"));
            ASSERT_TRUE(regular && compact && tight);
            EXPECT_TRUE(view.find(QStringLiteral("desktop-month-prev"), regular));
            // March is today's month on this clock, so there is no later one to step to.
            EXPECT_FALSE(view.find(QStringLiteral("desktop-month-next"), regular)->isEnabled());
            EXPECT_FALSE(view.find(QStringLiteral("desktop-month-current"), regular)) << "today's month: no Current";
            EXPECT_TRUE(view.find(QStringLiteral("desktop-month-prev"), tight) && view.find(QStringLiteral("desktop-month-next"), tight))
                << "tight keeps the steps";
            // Regular and compact have fixed widths, tight a computed one. Without Current it has
            // three controls and two gaps of 10: with steps of, say, 32 the picker gets 190 - 64 -
            // 20 = 106, which is under the limit of 132.
            EXPECT_DOUBLE_EQ(view.find(QStringLiteral("monthYearPicker"), regular)->width(), 220);
            EXPECT_DOUBLE_EQ(view.find(QStringLiteral("monthYearPicker"), compact)->width(), 132);
            // Tight: what the steps leave of its 190 points, at most the compact width.
            EXPECT_DOUBLE_EQ(view.find(QStringLiteral("monthYearPicker"), tight)->width(),
                             std::min(132.0, 190 - 2 * view.find(QStringLiteral("desktop-month-prev"), tight)->width() - 2 * 10));
            EXPECT_EQ(view.find(QStringLiteral("monthYearPickerLabel"), regular)->property("text").toString(), "March 2025");
            EXPECT_EQ(view.find(QStringLiteral("monthYearPickerLabel"), compact)->property("text").toString(), "Mar 2025");
            EXPECT_TRUE(view.save(QStringLiteral("month-navigator-current-%1-%2.png").arg(QLatin1String(w.name), QLatin1String(theme))));

            // November 2024 is the first known month, so the two steps swap their states and
            // Current appears.
            period.selectMonth(QStringLiteral("2024-11"));
            QuickViewWindow::settle();
            EXPECT_FALSE(view.find(QStringLiteral("desktop-month-prev"), regular)->isEnabled()) << "the oldest month";
            EXPECT_TRUE(view.find(QStringLiteral("desktop-month-next"), regular)->isEnabled());
            EXPECT_TRUE(view.find(QStringLiteral("desktop-month-current"), regular));
            // Looked up only now, because Current is not there while March is selected.
            QQuickItem *tightPicker = view.find(QStringLiteral("monthYearPicker"), tight);
            QQuickItem *tightCurrent = view.find(QStringLiteral("desktop-month-current"), tight);
            QQuickItem *tightPrevious = view.find(QStringLiteral("desktop-month-prev"), tight);
            ASSERT_TRUE(tightCurrent && tightPrevious);
            EXPECT_TRUE(view.find(QStringLiteral("page-button-icon"), tightCurrent));
            EXPECT_LT(tightCurrent->width(), view.find(QStringLiteral("desktop-month-current"), regular)->width())
                << "tight: the way back is its icon";
            // Four controls now, so three gaps. If the three buttons were 32 wide, the picker
            // would get 190 - 32 - 64 - 30 = 64; at 40 each only 40 would be left, and the floor
            // of 44 would apply.
            EXPECT_DOUBLE_EQ(tightPicker->width(), std::max(44.0, 190 - tightCurrent->width() - 2 * tightPrevious->width() - 3 * 10))
                << "tight: the picker narrows beside the steps and Current";
            EXPECT_TRUE(view.save(QStringLiteral("month-navigator-past-%1-%2.png").arg(QLatin1String(w.name), QLatin1String(theme))));
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST_F(MonthNavigatorViewTest, StepsCurrentAndThePickerMoveTheSharedMonth)
{
    fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        period.setMonth(QStringLiteral("2025-03"));
        QuickViewWindow view = show({960, 180});
        QuickViewWindow::settle();
        QQuickItem *regular = view.find(QStringLiteral("navigator-regular"));
        ASSERT_TRUE(regular);
        tap(view.window, view.find(QStringLiteral("desktop-month-prev"), regular));
        tap(view.window, view.find(QStringLiteral("desktop-month-prev"), regular));
        EXPECT_EQ(period.month(), "2025-01");
        // Steps follow the known months, not the calendar: March, February, January, then
        // November.
        tap(view.window, view.find(QStringLiteral("desktop-month-prev"), regular));
        EXPECT_EQ(period.month(), "2024-11") << "December has no data: skipped";
        tap(view.window, view.find(QStringLiteral("desktop-month-current"), regular));
        EXPECT_EQ(period.month(), "2025-03");
        QuickViewWindow::settle();
        EXPECT_FALSE(view.find(QStringLiteral("desktop-month-current"), regular));
        // Leaves today's month again, so that the picker opens on a selected month that is not the
        // current one.
        tap(view.window, view.find(QStringLiteral("desktop-month-prev"), regular));
        EXPECT_EQ(period.month(), "2025-02");

        // The picker opens its popover on the selected month's year, today's month marked.
        ui::DropdownPresenter *dropdowns = presenter();
        ASSERT_TRUE(dropdowns);
        QQuickItem *picker = view.find(QStringLiteral("monthYearPicker"), regular);
        // The popover is a window of its own: its parts are searched from the panel's contentItem,
        // and the test waits until it is exposed before saving its picture.
        tap(view.window, picker);
        QuickViewWindow::settle();
        ASSERT_TRUE(dropdowns->openAnchor());
        QQuickWindow *panel = dropdowns->panel();
        ASSERT_TRUE(panel);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(panel));
        QuickViewWindow::settle();
        EXPECT_EQ(panel->size(), QSize(352, 262));
        QQuickItem *year = view.find(QStringLiteral("monthPickerYear"), panel->contentItem());
        ASSERT_TRUE(year);
        EXPECT_EQ(year->property("text").toString(), "2025");
        // April is the first month after today's and March the last that can be picked, so the
        // limit is checked from both sides.
        EXPECT_FALSE(view.find(QStringLiteral("monthPickerCell-2025-04"), panel->contentItem())->isEnabled())
            << "after today's month";
        EXPECT_TRUE(view.find(QStringLiteral("monthPickerCell-2025-03"), panel->contentItem())->isEnabled());
        EXPECT_TRUE(QuickViewWindow::save(*panel, QStringLiteral(INSIGHTS_RENDER_DIR "/month-picker-popover-%1.png").arg(QLatin1String(theme))));

        // A press on the picker again closes it; opened anew, the older year and a pick.
        tap(view.window, picker);
        QuickViewWindow::settle();
        EXPECT_FALSE(dropdowns->openAnchor());
        tap(view.window, picker);
        QuickViewWindow::settle();
        // Asked for again after reopening, so the test does not rely on the pointer from the first
        // opening. The wait is fatal this time, because the clicks that follow need the panel on
        // screen.
        panel = dropdowns->panel();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        tap(*panel, view.find(QStringLiteral("monthPickerOlderYear"), panel->contentItem()));
        EXPECT_EQ(view.find(QStringLiteral("monthPickerYear"), panel->contentItem())->property("text").toString(), "2024");
        EXPECT_TRUE(QuickViewWindow::save(*panel, QStringLiteral(INSIGHTS_RENDER_DIR "/month-picker-popover-2024-%1.png").arg(QLatin1String(theme))));
        // November 2024 is a known month, so its cell can be picked. The pick moves the period,
        // and the navigator's label in the other window follows.
        tap(*panel, view.find(QStringLiteral("monthPickerCell-2024-11"), panel->contentItem()));
        EXPECT_EQ(period.month(), "2024-11");
        EXPECT_FALSE(dropdowns->openAnchor()) << "a pick closes the popover";
        QuickViewWindow::settle();
        EXPECT_EQ(view.find(QStringLiteral("monthYearPickerLabel"), regular)->property("text").toString(), "November 2024");
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::insights
