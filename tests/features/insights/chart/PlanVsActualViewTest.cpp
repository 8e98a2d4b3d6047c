// The plan-versus-actual section drawn in a window at the overview's content widths of 1440- and
// 960-point windows, light and dark, with a month hovered so its read-out shows (PNGs left in
// the build folder to be looked at); then the empty section's hint, and the pointer leaving.
#include "support/ViewWarnings.h"

#include "features/insights/chart/page/PlanVsActualChartModel.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cmath>

namespace fenlark::insights {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// The 240 is taken off the window width before the scene is built, so the scene is 1200 wide for a
// 1440 window and 720 for a 960 one.
constexpr double kSidebar = 240;
constexpr double kPagePadding = 24;
constexpr double kColumnCap = 1200;

// The 48 and 1200 in the section's width repeat twice kPagePadding and kColumnCap as literals, so
// a change to either constant has to be made here too or the width check below fails. The root
// passes on the section's implicit height plus 24, which PlanScene reads to size the window.
const QByteArray kPlanScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Insights
Rectangle {
    id: scene
    required property PlanVsActualChartModel model
    color: Theme.pageBackground
    implicitHeight: section.implicitHeight + 24
    PlanVsActualSection {
        id: section
        x: 24
        width: Math.min(scene.width - 48, 1200)
        model: scene.model
    }
}
)";

// The difference is budgeted minus actual, so it is positive under plan and negative over it:
// October gives 2400 - 2130.4 = 269.6, November 2400 - 2655.1 = -255.1.
AnalyticsMonthlyComparison planMonth(const char *key, const char *name, double budgeted, double actual)
{
    AnalyticsMonthlyComparison m;
    m.month = key;
    m.monthName = name;
    m.totalBudgeted = budgeted;
    m.totalActual = actual;
    m.totalDifference = budgeted - actual;
    return m;
}

// Six months: on plan, over, a month without budgets, and one exactly on its budget.
std::vector<AnalyticsMonthlyComparison> sixMonths()
{
    // The order matters, because the hover checks address months by position: January, with its
    // budget of 0, is index 3 and March, the last, is index 5.
    return {planMonth("2024-10", "October", 2400, 2130.4), planMonth("2024-11", "November", 2400, 2655.1),
            planMonth("2024-12", "December", 2600, 3120.75), planMonth("2025-01", "January", 0, 1480),
            planMonth("2025-02", "February", 2500, 2500), planMonth("2025-03", "March", 2500, 1720.35)};
}

// Holds a live window with the section in it. The model is passed as a pointer and stays the
// caller's, so it has to outlive the scene; the tests declare it first for that reason.
struct PlanScene
{
    // The height is not known until the QML has been laid out at its final width, so the window
    // opens 400 tall, settles, and is then resized to the root's implicit height. That is rounded
    // up so a fraction of a pixel is not cut off the saved picture. The second settle lets the new
    // size take effect before a test measures or hovers.
    PlanScene(PlanVsActualChartModel &model, QSize window)
        : view(kPlanScene, {{QStringLiteral("model"), QVariant::fromValue(&model)}},
               QSize(int(window.width() - kSidebar), 400), QStringLiteral(INSIGHTS_RENDER_DIR))
    {
        QuickViewWindow::settle();
        const int height = int(std::ceil(view.root()->implicitHeight()));
        view.window.resize(view.window.width(), height);
        view.root()->setSize(QSizeF(view.window.width(), height));
        QuickViewWindow::settle();
    }

    // Takes x in the chart's own coordinates and points at the middle of its height. The position
    // is mapped to the scene and rounded to a whole pixel, as a mouse event needs, then the event
    // is processed before returning so the model's hover values can be read straight away.
    void hover(QQuickItem *chart, double x)
    {
        const QPointF at = chart->mapToScene(QPointF(x, chart->height() / 2));
        QTest::mouseMove(&view.window, at.toPoint());
        QuickViewWindow::settle();
    }

    QuickViewWindow view;
};

TEST(PlanVsActualView, TheChartWithAHoveredMonthInBothSchemesAndSizes)
{
    fenlark::testing::ViewWarnings warnings;
    const struct
    {
        const char *name;
        QSize size;
    } windows[] = {{"1440", {1440, 900}}, {"960", {960, 640}}};
    for (const auto &w : windows) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(w.name) + " " + theme);
            // The theme belongs to the one shared environment, so it is set before the scene is
            // built and put back to light after the loops; otherwise later tests in the same
            // process would start dark.
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            // A new model for each pass starts without a hovered month, which the check for a
            // missing read-out relies on.
            PlanVsActualChartModel model;
            model.setVariance(sixMonths());
            PlanScene scene(model, w.size);
            QQuickItem *chart = scene.view.find(QStringLiteral("planVsActualChart"));
            ASSERT_TRUE(chart);
            EXPECT_DOUBLE_EQ(chart->height(), 250);
            // The 1440 window gives 1440 - 240 - 48 = 1152 and the 960 window 672, both under the
            // 1200 cap.
            EXPECT_DOUBLE_EQ(chart->width(), std::min(w.size.width() - kSidebar - 2 * kPagePadding, kColumnCap));
            EXPECT_FALSE(scene.view.find(QStringLiteral("planVsActualReadout")));

            // The pointer over January's band.
            scene.hover(chart, model.plotValues().plotLeft() + model.bandValues().bandWidth * 3.5);
            // Bands are counted from 0 at the plot's left edge, so 3.5 band widths in is the
            // middle of the fourth, index 3.
            EXPECT_EQ(model.hoverValues().index, 3);
            QQuickItem *readout = scene.view.find(QStringLiteral("planVsActualReadout"));
            ASSERT_TRUE(readout);
            EXPECT_EQ(scene.view.find(QStringLiteral("planVsActualReadoutPeriod"))->property("text").toString(),
                      "Period: Jan");
            // The card is brought into the chart's coordinates first, so its edges can be compared
            // with 0 and the chart's width.
            const QRectF card = readout->mapRectToItem(chart, readout->boundingRect());
            EXPECT_GE(card.left(), 0);
            EXPECT_LE(card.right(), chart->width());
            // January is far enough from both edges for the card to sit centred on its band,
            // within a pixel.
            EXPECT_NEAR(card.center().x(), model.plotValues().plotLeft() + model.bandValues().bandWidth * 3.5, 1);
            EXPECT_TRUE(scene.view.save(QStringLiteral("plan-vs-actual-%1-%2.png").arg(QLatin1String(w.name), QLatin1String(theme))));

            // The last month's card is kept inside the chart's right edge.
            scene.hover(chart, model.plotValues().plotLeft() + model.plotValues().plotWidth() - 1);
            // One pixel inside the plot's right edge still belongs to the last band, index 5.
            EXPECT_EQ(model.hoverValues().index, 5);
            EXPECT_LE(readout->mapRectToItem(chart, readout->boundingRect()).right(), chart->width() + 0.5);
            if (std::string(w.name) == "960" && std::string(theme) == "light") {
                EXPECT_TRUE(scene.view.save(QStringLiteral("plan-vs-actual-last-960-light.png")));
            }

            // Off the plot, over the y labels, the highlight goes.
            scene.hover(chart, model.plotValues().plotLeft() / 2);
            // Half of plotLeft lies left of the first band, and -1 stands for no hovered month.
            EXPECT_EQ(model.hoverValues().index, -1);
            EXPECT_FALSE(scene.view.find(QStringLiteral("planVsActualReadout")));
        }
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The model is never given months, so this covers its initial state. The hint has to stand in for
// both the chart and the legend, neither of which may be found in the scene.
TEST(PlanVsActualView, WithoutMonthsOnlyTheHintShows)
{
    fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        PlanVsActualChartModel model;
        PlanScene scene(model, {960, 640});
        QQuickItem *hint = scene.view.find(QStringLiteral("planVsActualEmpty"));
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->property("text").toString(), "Set budgets to see how you track against plan.");
        EXPECT_FALSE(scene.view.find(QStringLiteral("planVsActualChart")));
        EXPECT_FALSE(scene.view.find(QStringLiteral("planVsActualLegend")));
        EXPECT_TRUE(scene.view.save(QStringLiteral("plan-vs-actual-empty-%1.png").arg(QLatin1String(theme))));
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::insights
