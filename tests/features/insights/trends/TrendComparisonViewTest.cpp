// The trend comparison chart and this month's signals drawn in a window, light and dark, at the
// widths they get in 1440- and 960-point windows (PNGs left in the build folder to be looked
// at): this month as running totals, twelve weeks as bars, net with negative weeks, a hovered
// bucket's tooltip kept inside the chart; the signal rows with the running total beside them.
#include "support/ViewWarnings.h"

#include "TrendChartFixtures.h"
#include "features/insights/trends/page/TrendComparisonChartModel.h"
#include "features/insights/trends/page/TrendSignalsModel.h"
#include "support/QuickViewWindow.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace fenlark::insights {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// The hero's chart: the page column (window less the 240-point sidebar, 24 each side) less the
// hero's own 24-point padding.
constexpr int heroChartWidth(int window) { return std::min(window - 240, 1248) - 48 - 48; }

// The chart gets a 24-point margin on each side, which is why both implicit sizes add 48. The
// required properties have to be passed when the scene is created, and the window is then sized
// from the implicit width and height.
const QByteArray kChartScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Insights
Rectangle {
    id: scene
    required property TrendComparisonChartModel model
    required property real chartWidth
    color: Theme.pageBackground
    implicitWidth: chartWidth + 48
    implicitHeight: TrendsMetrics.heroChartHeight + 48
    TrendComparisonChart {
        x: 24
        y: 24
        width: scene.chartWidth
        height: TrendsMetrics.heroChartHeight
        model: scene.model
    }
}
)";

// The height follows the stacked content. A Column gives no room to an invisible child, so without
// the month-to-date window the scene shrinks to the signal rows alone.
const QByteArray kSignalsScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Insights
Rectangle {
    id: scene
    required property TrendSignalsModel model
    required property real columnWidth
    color: Theme.pageBackground
    implicitWidth: columnWidth + 48
    implicitHeight: stack.implicitHeight + 48
    Column {
        id: stack
        x: 24
        y: 12
        width: scene.columnWidth
        TrendSignalsSection {
            width: parent.width
            model: scene.model
        }
        TrendSignalsRunningTotal {
            width: parent.width
            visible: scene.model.hasMonthToDate
            model: scene.model
        }
    }
}
)";

struct TrendScene
{
    // The window opens at a provisional 400 by 300, since the scene's own size is known only once
    // its QML has been loaded and laid out. The images are saved to the folder named by the
    // build's INSIGHTS_RENDER_DIR.
    TrendScene(const QByteArray &qml, const QVariantMap &properties)
        : view(qml, properties, QSize(400, 300), QStringLiteral(INSIGHTS_RENDER_DIR))
    {
        // Lets the layout finish before the implicit sizes are read. The signals scene takes its
        // height from its rows and would otherwise be measured too early.
        QuickViewWindow::settle();
        // Rounded up, because rounding down would cut off the last part of a point at the right or
        // bottom edge.
        const QSize size(int(std::ceil(view.root()->implicitWidth())), int(std::ceil(view.root()->implicitHeight())));
        view.window.resize(size);
        view.root()->setSize(QSizeF(size));
        // Lets the new size reach the items, so that positions read and images saved afterwards
        // belong to the final layout.
        QuickViewWindow::settle();
    }

    void hover(QQuickItem *item, double x)
    {
        // The x is measured from the item's left edge and the pointer rests at half its height.
        // Mouse positions are whole pixels, so the real x can be off by up to half a pixel, and
        // callers aim clear of band edges.
        QTest::mouseMove(&view.window, item->mapToScene(QPointF(x, item->height() / 2)).toPoint());
        QuickViewWindow::settle();
    }

    QuickViewWindow view;
};

TrendComparisonChartInput trendHeroChart(std::vector<TrendPoint> points, TrendMetric metric, bool cumulative, QString current,
                                    QString comparison)
{
    TrendComparisonChartInput input;
    input.points = std::move(points);
    input.metric = metric;
    input.cumulative = cumulative;
    // The names label the amounts in the tooltip. Its title is built from the labels of the
    // hovered row.
    input.currentName = std::move(current);
    input.comparisonName = std::move(comparison);
    return input;
}

TEST(TrendComparisonView, WindowsAsRunningTotalsOrBarsWithAHoveredTooltip)
{
    // Made before any scene so that it is already there while the QML loads. The check at the end
    // covers every window, theme and chart at once.
    fenlark::testing::ViewWarnings warnings;
    const struct
    {
        const char *name;
        TrendComparisonChartInput chart;
        double hoverBand; // the band the pointer rests on, in bands from the plot's left
        // The title shows which row was hit. Band 9.5 is row 9, the tenth day, and 2.5 is row 2,
        // the week of Apr 7 after those of Mar 24 and Mar 31. Band 11.9 is the last week, close to
        // the right edge, where a centred card would not fit.
        QString title;
    } charts[] = {
        {"this-month", trendHeroChart(fixtures::junePoints(30, 14), TrendMetric::Spend, true, "Jun 1 – Jun 14, 2025", "May 1 – May 14, 2025"),
         9.5, "Day 10 \u00B7 Jun 10 vs May 10"},
        {"12-weeks", trendHeroChart(fixtures::twelveWeeks(), TrendMetric::Spend, false, "Mar 24 – Jun 14, 2025", "Mar 25 – Jun 15, 2024"),
         11.9, "Jun 9 vs Jun 9, 2024"},
        {"net", trendHeroChart(fixtures::twelveWeeks(), TrendMetric::Net, false, "Mar 24 – Jun 14, 2025", "Mar 25 – Jun 15, 2024"),
         2.5, "Apr 7 vs Apr 7, 2024"},
    };
    for (const int window : {1440, 960}) {
        for (const char *theme : {"light", "dark"}) {
            // The theme belongs to an environment shared by all view tests, so it is set before
            // the scene is built and put back to light after the loops.
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            for (const auto &c : charts) {
                SCOPED_TRACE(std::to_string(window) + " " + theme + " " + c.name);
                // Declared before the scene, which holds a pointer to it. Locals are destroyed in
                // reverse order, so the model outlives the items bound to it.
                TrendComparisonChartModel model;
                model.setChart(c.chart);
                TrendScene scene(kChartScene, {{QStringLiteral("model"), QVariant::fromValue(&model)},
                                          {QStringLiteral("chartWidth"), heroChartWidth(window)}});
                QQuickItem *chart = scene.view.find(QStringLiteral("trendComparisonChart"));
                ASSERT_TRUE(chart);
                // A 1440-point window leaves min(1200, 1248) − 96 = 1104 points, and a 960-point
                // one leaves 720 − 96 = 624.
                EXPECT_DOUBLE_EQ(chart->width(), heroChartWidth(window));
                EXPECT_DOUBLE_EQ(chart->height(), 280);
                // The tooltip cannot be found until a band is hovered, so the first image shows
                // the chart at rest.
                EXPECT_FALSE(scene.view.find(QStringLiteral("trendComparisonTooltip")));
                const QString stem = QStringLiteral("trend-chart-%1-%2-%3").arg(QLatin1String(c.name)).arg(window).arg(QLatin1String(theme));
                EXPECT_TRUE(scene.view.save(stem + QStringLiteral(".png")));

                // Nothing here sets the model's width or height, so these positions also depend on
                // the drawn chart having passed its size on to the model.
                scene.hover(chart, model.plotValues().plotLeft() + model.bandValues().bandWidth * c.hoverBand);
                // The cast drops the fraction, as the model does when it finds the band, so 11.9
                // is band 11.
                EXPECT_EQ(model.hoverValues().index, int(c.hoverBand));
                QQuickItem *tooltip = scene.view.find(QStringLiteral("trendComparisonTooltip"));
                ASSERT_TRUE(tooltip);
                EXPECT_EQ(scene.view.find(QStringLiteral("trendComparisonTooltipTitle"))->property("text").toString(), c.title);
                // Brought into the chart's coordinates, which are the ones the model uses for its
                // rectangle.
                const QRectF card = tooltip->mapRectToItem(chart, tooltip->boundingRect());
                EXPECT_GE(card.width(), 180);
                // The card's drawn size depends on its text, so it is handed to the model, which
                // decides only the position.
                EXPECT_EQ(card, model.tooltipRect(card.size())) << "placed where the model says";
                EXPECT_GE(card.left(), 0);
                // Half a point is allowed for rounding in the layout.
                EXPECT_LE(card.right(), chart->width() + 0.5);
                EXPECT_TRUE(scene.view.save(stem + QStringLiteral("-hover.png")));

                // Half of the plot's left inset lies on the value labels, outside every band. The
                // index has to go back to −1 and the tooltip has to go with it.
                scene.hover(chart, model.plotValues().plotLeft() / 2);
                EXPECT_EQ(model.hoverValues().index, -1);
                EXPECT_FALSE(scene.view.find(QStringLiteral("trendComparisonTooltip")));
            }
        }
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(TrendComparisonView, AWindowWithoutPointsShowsItsEmptyText)
{
    fenlark::testing::ViewWarnings warnings;
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    TrendComparisonChartModel model;
    model.setChart(trendHeroChart({}, TrendMetric::Spend, false, "June", "May"));
    TrendScene scene(kChartScene, {{QStringLiteral("model"), QVariant::fromValue(&model)}, {QStringLiteral("chartWidth"), 624}});
    QQuickItem *empty = scene.view.find(QStringLiteral("trendComparisonEmpty"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->property("text").toString(), "No activity in this window yet.");
    // The canvas is absent and not just blank, so the text takes the chart's place.
    EXPECT_FALSE(scene.view.find(QStringLiteral("trendComparisonCanvas")));
    EXPECT_TRUE(scene.view.save(QStringLiteral("trend-chart-empty.png")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// A June that stays within its budget: 1,860.30 projected of 1,900 is 97.9 %. Without the window
// the input stands for a page whose month-to-date figures have not arrived.
TrendSignalsInput trendJuneSignals(bool withWindow)
{
    TrendSignalsInput input;
    MonthAnalytics &a = input.analytics;
    a.monthKey = "2025-06";
    a.totalExpenseActual = 1180.4;
    a.totalExpenseBudget = 1900;
    a.hasActivity = true;
    a.overrunExposure = 95;
    a.unbudgetedSpend = 40;
    // The last figure is the change in percent from the usual amount: (1,180.40 − 1,000) ÷ 1,000 =
    // 18.04 %.
    a.usual = AnalyticsUsualComparison{1000, 6, 18.04};
    a.throughDayLabel = QString("Jun 14");
    a.disciplineStreak = 3;
    a.adherenceAvg = 66.5;
    a.adherenceMonths = 6;
    a.paceStats.projectedSpend = 1860.3;
    a.paceStats.projectedUtilization = 97.9;
    input.monthName = "June";
    input.previousMonthName = "May";
    if (withWindow)
        input.monthToDate = fixtures::monthToDateWindow();
    return input;
}

TEST(TrendSignalsView, TheSignalRowsWithTheRunningTotalBesideThem)
{
    fenlark::testing::ViewWarnings warnings;
    // Half of the two-column page at 1440 (48 points between the columns); the whole column at 960.
    const struct
    {
        int window;
        // This gives 552 points for the half column and 672 for the whole one, so the rows are
        // laid out narrower in the larger window.
        int width;
    } sizes[] = {{1440, (1152 - 48) / 2}, {960, 672}};
    for (const auto &size : sizes) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::to_string(size.window) + " " + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            TrendSignalsModel model;
            model.setSignals(trendJuneSignals(true));
            TrendScene scene(kSignalsScene, {{QStringLiteral("model"), QVariant::fromValue(&model)},
                                        {QStringLiteral("columnWidth"), size.width}});
            // Rows are found by their key, so a renamed key in trendSignalRows has to be changed
            // here as well.
            for (const char *key : {"pace", "usual", "projection", "overBudget", "unbudgeted", "streak"})
                EXPECT_TRUE(scene.view.find(QStringLiteral("trendSignal-%1").arg(QLatin1String(key)))) << key;
            QQuickItem *chart = scene.view.find(QStringLiteral("trendComparisonChart"));
            ASSERT_TRUE(chart);
            // The running total is lower than the hero's 280 points, though both draw the same
            // chart item.
            EXPECT_DOUBLE_EQ(chart->height(), 240);
            // The line for the budget of 1,900 is drawn only while it lies within the scale. The
            // month's totals in the shared fixture must therefore stay large enough for the top
            // tick to reach it.
            EXPECT_TRUE(scene.view.find(QStringLiteral("trendComparisonReferenceLabel")));
            const QString stem = QStringLiteral("trend-signals-%1-%2").arg(size.window).arg(QLatin1String(theme));
            EXPECT_TRUE(scene.view.save(stem + QStringLiteral(".png")));

            // Band 13 is the fourteenth day, the last one that June has reached in these figures.
            scene.hover(chart, model.chart()->plotValues().plotLeft() + model.chart()->bandValues().bandWidth * 13.5);
            EXPECT_EQ(model.chart()->hoverValues().index, 13);
            EXPECT_TRUE(scene.view.find(QStringLiteral("trendComparisonTooltip")));
            EXPECT_TRUE(scene.view.save(stem + QStringLiteral("-hover.png")));

            // Made anew on each pass, so the counts start from zero. The click on the pace row
            // comes first and must leave the count at 0, which shows that the one signal
            // afterwards comes from the unbudgeted row.
            QSignalSpy opened(&model, &TrendSignalsModel::categoriesOpened);
            scene.view.click(scene.view.find(QStringLiteral("trendSignal-pace")));
            EXPECT_EQ(opened.count(), 0);
            scene.view.click(scene.view.find(QStringLiteral("trendSignal-unbudgeted")));
            EXPECT_EQ(opened.count(), 1);
        }
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));

    // Before the month-to-date window: "Loading…" and no running total.
    TrendSignalsModel loading;
    loading.setSignals(trendJuneSignals(false));
    TrendScene scene(kSignalsScene, {{QStringLiteral("model"), QVariant::fromValue(&loading)}, {QStringLiteral("columnWidth"), 672}});
    // The scene ties the section's visibility to hasMonthToDate, which is false while the window
    // is absent.
    EXPECT_FALSE(scene.view.find(QStringLiteral("trendRunningTotalSection")));
    EXPECT_TRUE(scene.view.save(QStringLiteral("trend-signals-loading.png")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::insights
