// The over-time section drawn in a window at the trends tab's two column widths, light and dark:
// year to date with a picked month and its categories, the range dropdown open, the last four
// weeks overspent, and the loading placeholder (PNGs left in the build folder to be looked at).
#include "support/ViewWarnings.h"

#include "features/insights/trends/page/TrendsOverTimeModel.h"
#include "OverTimeFixtures.h"
#include "support/QuickViewWindow.h"
#include "ui/controls/DropdownPresenter.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QTest>

#include <cmath>

namespace fenlark::insights {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using testing::overTimeInput;
using testing::overTimeToday;

// The section sits 24 in from each edge, which is where the 48 in both sizes comes from. The
// scene's implicit height follows the section's, and fit() depends on that to size the window.
const char *const kOverTimeScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Insights
Rectangle {
    id: scene
    required property TrendsOverTimeModel model
    color: Theme.pageBackground
    implicitHeight: section.implicitHeight + 48
    TrendsOverTime {
        id: section
        x: 24
        y: 24
        width: scene.width - 48
        model: scene.model
    }
}
)";

struct OverTimeScene
{
    // The width is the section's own, so 1152 makes a window 1200 wide and the scene takes the 48
    // off again. The height of 400 is only a start that fit() replaces. The scene keeps a plain
    // pointer to the model, which must outlive it.
    OverTimeScene(TrendsOverTimeModel *model, int width)
        : view(kOverTimeScene, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model)}}, QSize(width + 48, 400),
               QStringLiteral(INSIGHTS_RENDER_DIR))
    {
        fit();
    }

    // Call after anything that changes the section's height. The first settle lets bindings and
    // layout finish so the implicit height is current; the second lets the new size take effect
    // before a click or a picture.
    void fit()
    {
        QuickViewWindow::settle();
        // Rounded up, since a window has whole sizes and rounding down would cut off the last
        // fraction of the section.
        const int height = int(std::ceil(view.root()->implicitHeight()));
        view.window.resize(view.window.width(), height);
        view.root()->setSize(QSizeF(view.window.width(), height));
        QuickViewWindow::settle();
    }

    QString text(const char *name) const
    {
        QQuickItem *item = view.find(QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }

    QuickViewWindow view;
};

// The name goes into the trace and the PNG file names, the number into the scene.
const struct
{
    const char *name;
    int width;
} kOverTimeWidths[] = {{"1152", 1152}, {"672", 672}};

TEST(TrendsOverTimeView, AYearWithAPickedMonthTheDropdownAndTheWeeks)
{
    QQmlEngine *engine = QuickViewEnvironment::get().engine; // made before warnings are watched
    fenlark::testing::ViewWarnings warnings;
    // Taken from the engine so the test watches the same presenter the scene's dropdown opens; a
    // separately made one would never show a panel.
    auto *presenter = engine->singletonInstance<ui::DropdownPresenter *>(qmlTypeId("Fenlark.Ui", 1, 0, "DropdownPresenter"));
    ASSERT_TRUE(presenter);
    for (const auto &w : kOverTimeWidths) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(w.name) + " " + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            // A new model for every width and theme, because the steps below change its pick and
            // its range.
            TrendsOverTimeModel model(overTimeToday);
            model.setInput(overTimeInput());
            // Picked before the scene exists, so the first picture already has the categories in
            // it.
            model.pick(QStringLiteral("2025-01"));
            OverTimeScene scene(&model, w.width);

            ASSERT_TRUE(scene.view.find(QStringLiteral("trends-over-time")));
            EXPECT_EQ(scene.text("trendsRangePreset"), "Year to date");
            EXPECT_EQ(scene.text("trendsRangeDates"), "Jan 1, 2025 - May 31, 2025");
            QQuickItem *dropdown = scene.view.find(QStringLiteral("trends-range-dropdown"));
            ASSERT_TRUE(dropdown);
            EXPECT_GE(dropdown->height(), 40);
            EXPECT_EQ(scene.text("trendsOverTimeNet"), "+$7,809.60");
            EXPECT_EQ(scene.text("trendsOverTimeNetCaption"), "net · Jan 1 - May 31, 2025");
            EXPECT_EQ(scene.text("trendsOverTimeComparisonNet"), "+$1,250.40");
            // find gives null for an item that is not there. This text and the comparison amount
            // above are alternatives, so one must be absent when the other shows.
            EXPECT_FALSE(scene.view.find(QStringLiteral("trendsOverTimeNoComparison")));
            QQuickItem *plot = scene.view.find(QStringLiteral("cashFlowMirrorPlot"));
            ASSERT_TRUE(plot);
            EXPECT_DOUBLE_EQ(plot->height(), 260);
            EXPECT_TRUE(scene.view.find(QStringLiteral("trends-over-time-chart")));
            ASSERT_TRUE(scene.view.find(QStringLiteral("trendsOverTimePill-2025-01")));
            EXPECT_TRUE(scene.view.find(QStringLiteral("trendsOverTimePill-2025-01"))->property("isSelected").toBool());
            EXPECT_TRUE(scene.view.find(QStringLiteral("cashFlowCategory-rent")));
            EXPECT_FALSE(scene.view.find(QStringLiteral("trendsOverTimeHint")));
            EXPECT_TRUE(scene.view.save(QStringLiteral("trends-over-time-ytd-%1-%2.png").arg(w.name, theme)));

            // A month with no spending says so; its pill again clears the pick.
            scene.view.click(scene.view.find(QStringLiteral("trendsOverTimePill-2025-04")));
            // The category list has given way to a single line, so the window has to shrink to the
            // new height before going on.
            scene.fit();
            EXPECT_EQ(scene.text("trends-over-time-empty"), "No spending in Apr.");
            scene.view.click(scene.view.find(QStringLiteral("trendsOverTimePill-2025-04")));
            scene.fit();
            EXPECT_EQ(scene.text("trendsOverTimeHint"), "Pick a period to see its categories.");

            // The dropdown lists the five ranges; a row shows its range.
            scene.view.click(dropdown);
            // The panel appears some time after the click and may still be null, so both its
            // existence and its visibility are waited for.
            ASSERT_TRUE(QTest::qWaitFor([&] { return presenter->panel() && presenter->panel()->isVisible(); }));
            QuickViewWindow::settle();
            // The menu is a window of its own. Its rows are looked up from its content item, not
            // through the scene's view.
            QQuickItem *panel = presenter->panel()->contentItem();
            QQuickItem *weeks = fenlark::testing::findItem(panel, QStringLiteral("trendsRange-last-4-weeks"));
            ASSERT_TRUE(weeks);
            // The same 384 is expected at both section widths, so the menu does not stretch with
            // the section.
            EXPECT_DOUBLE_EQ(weeks->width(), 384);
            EXPECT_TRUE(fenlark::testing::findItem(panel, QStringLiteral("trendsRange-year-to-date"))->property("isSelected").toBool());
            // Pictured at the wide size only, once for each theme.
            if (w.width == 1152) {
                EXPECT_TRUE(QuickViewWindow::save(*presenter->panel(), QStringLiteral(INSIGHTS_RENDER_DIR) +
                                                                           QStringLiteral("/trends-range-menu-%1.png").arg(theme)));
            }
            // Sent to the panel's window, at the middle of the row in that window's coordinates.
            QTest::mouseClick(presenter->panel(), Qt::LeftButton, {},
                              weeks->mapToScene(QPointF(weeks->width() / 2, weeks->height() / 2)).toPoint());
            // The anchor is null once the menu is closed, and closing may take a few turns of the
            // event loop, hence the wait.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !presenter->openAnchor(); })) << "a row closes the menu";
            EXPECT_EQ(model.preset(), TrendsOverTimeModel::LastFourWeeks);
            scene.fit();
            EXPECT_EQ(scene.text("trendsRangePreset"), "Last 4 weeks");
            EXPECT_EQ(scene.text("trendsOverTimeNetCaption"), "net · May 4 - May 31, 2025");
            // Weekly pills are keyed by the first day of the week: the range starts on May 4, so
            // the second pill is May 11.
            EXPECT_TRUE(scene.view.find(QStringLiteral("trendsOverTimePill-2025-05-11")));
            EXPECT_TRUE(scene.view.save(QStringLiteral("trends-over-time-weeks-%1-%2.png").arg(w.name, theme)));
        }
    }
    // The theme belongs to the shared environment and outlives this test, so it is put back for
    // those that follow.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    // Checked after the loops, so it covers warnings from every width and theme.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(TrendsOverTimeView, OverspentAndLoading)
{
    QuickViewEnvironment::get(); // made before warnings are watched
    fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        SCOPED_TRACE(theme);
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        auto dashboards = testing::overTimeDashboards();
        // Erased first because emplace leaves an existing key as it is, and the fixture's own year
        // would stay in the map.
        dashboards.erase("year-to-date");
        // Income is 3100 + 2900 = 6000 and spending 4310.55 + 2400 = 6710.55, so the net is
        // -710.55. The closing 0 is the count of earlier transactions, which hides the comparison
        // net of -640.
        dashboards.emplace("year-to-date",
                           testing::overTimeDashboard("year-to-date", "month", "2025-01-01", "2024-01-01", "2024-05-31",
                                                      {testing::overTimeBucket("2025-01", "Jan", 3100, 4310.55),
                                                       testing::overTimeBucket("2025-02", "Feb", 2900, 2400)},
                                                      -640, 0));
        TrendsOverTimeModel model(overTimeToday);
        model.setInput(overTimeInput(dashboards));
        OverTimeScene scene(&model, 672);
        EXPECT_EQ(scene.text("trendsOverTimeNet"), QStringLiteral("\u2212$710.55"));
        EXPECT_EQ(scene.text("trendsOverTimeNetCaption"), "overspent · Jan 1 - May 31, 2025");
        EXPECT_EQ(scene.text("trendsOverTimeNoComparison"), "No prior-period data to compare");
        EXPECT_TRUE(scene.view.save(QStringLiteral("trends-over-time-overspent-%1.png").arg(theme)));

        // The input is taken away while the scene is up, so this also covers the change from chart
        // to placeholder in a live view.
        model.setInput(overTimeInput(std::nullopt));
        scene.fit();
        QQuickItem *loading = scene.view.find(QStringLiteral("trendsOverTimeLoading"));
        ASSERT_TRUE(loading);
        // The chart goes but the dropdown stays, so another range can be chosen while this one
        // loads.
        EXPECT_FALSE(scene.view.find(QStringLiteral("trends-over-time-chart")));
        EXPECT_TRUE(scene.view.find(QStringLiteral("trends-range-dropdown")));
        EXPECT_TRUE(scene.view.save(QStringLiteral("trends-over-time-loading-%1.png").arg(theme)));
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::insights
