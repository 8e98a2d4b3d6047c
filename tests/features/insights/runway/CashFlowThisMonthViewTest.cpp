// The this-month block drawn in a window at the cash-flow page's column widths (one of two
// columns in a 1440-point window, the single column of a 960-point one), light and dark: six
// items due (five rows and the link), the runway crossing zero with a marker hovered, and the
// placeholder while the intel is missing. PNGs are left in the build folder to be looked at.
#include "support/ViewWarnings.h"
#include "RunwayFixtures.h"

#include "features/insights/runway/page/CashFlowThisMonthModel.h"
#include "platform/charts/ChartCanvas.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QRectF>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace fenlark::insights {
namespace {

using fenlark::testing::findItem;
using fenlark::testing::ItemSearch;
using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using namespace testing;

// This has to equal the block's x in the scene below: the window is made column + 2 × 24 wide, so
// 576 gives 624, with the same space left and right.
constexpr double kThisMonthMargin = 24;

// Both required properties are filled by name from the map in ThisMonthScene's constructor, so a
// rename here has to be made there too or the scene is not created. The 48 added to the block's
// height is 12 above it and 36 below, and the window is later resized to that sum.
const QByteArray kThisMonthScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Insights
Rectangle {
    id: scene
    required property CashFlowThisMonthModel model
    required property real columnWidth
    color: Theme.pageBackground
    implicitHeight: block.implicitHeight + 48
    CashFlowThisMonth {
        id: block
        x: 24
        y: 12
        width: scene.columnWidth
        model: scene.model
    }
}
)";

// The column of a two-column page in a 1440-point window and the one column at 960.
const struct
{
    const char *name;
    // Width of the block without its margins, 576 and 912; rows, chart and skeleton are all
    // expected to be exactly this wide.
    double column;
} kThisMonthColumns[] = {{"two-column", (1200 - 48) / 2.0}, {"one-column", 960 - 48}};

// Shows one model in a window cut to the height of its content. The scene holds a pointer to the
// model, so tests declare the model first, which has it destroyed last. They also call setInputs
// beforehand, because the height is measured once, in the constructor.
struct ThisMonthScene
{
    ThisMonthScene(CashFlowThisMonthModel &model, double column)
        : view(kThisMonthScene, {{QStringLiteral("model"), QVariant::fromValue(&model)}, {QStringLiteral("columnWidth"), column}},
               QSize(int(column + 2 * kThisMonthMargin), 400), QStringLiteral(INSIGHTS_RENDER_DIR))
    {
        // The implicit height comes out of the layout, so it is read after this first settle; the
        // 400 passed above is just a starting height.
        QuickViewWindow::settle();
        // Rounded up because content can end on a fraction of a pixel: the chart alone is 912 ×
        // 150 / 640 = 213.75 high in the wide column.
        const int height = int(std::ceil(view.root()->implicitHeight()));
        view.window.resize(view.window.width(), height);
        view.root()->setSize(QSizeF(view.window.width(), height));
        QuickViewWindow::settle();
    }

    // Walks the visual children from the window's content item, a parent before its children. It
    // goes on below a match and below hidden items, but isVisible is false under a hidden
    // ancestor, so nothing hidden is counted.
    QList<QQuickItem *> all(const QString &name) const
    {
        QList<QQuickItem *> out;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (item->objectName() == name && item->isVisible())
                out.append(item);
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(view.window.contentItem());
        return out;
    }

    QuickViewWindow view;
};

TEST(CashFlowThisMonthView, SixItemsAndARunwayAcrossZeroWithAMarkerHovered)
{
    fenlark::testing::ViewWarnings warnings;
    for (const auto &column : kThisMonthColumns) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(column.name) + " " + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            CashFlowThisMonthModel model;
            CashFlowThisMonthInputs in;
            in.upcoming = upcomingPage(6);
            in.upcoming->items[3].overdue = true; // the gym's payment not seen yet: amber
            in.intel = crossingIntel();
            // The id matches the seriesId of the "Grocer cashback" item and the category is
            // repeated in expenseCategoryNames, so the three inputs speak of the same inflow.
            in.recurringSeries = std::vector<records::RecurringSeriesItem>{
                likelyRefundSeries("s-refund", "inflow", std::string("Groceries"))};
            in.expenseCategoryNames = {QStringLiteral("Groceries")};
            model.setInputs(in);
            ThisMonthScene scene(model, column.column);

            EXPECT_FALSE(scene.view.find(QStringLiteral("cash-flow-this-month-skeleton")));
            const auto rows = scene.all(QStringLiteral("cash-flow-upcoming-row"));
            ASSERT_EQ(rows.size(), 5);
            for (QQuickItem *row : rows) {
                EXPECT_DOUBLE_EQ(row->width(), column.column);
                EXPECT_TRUE(findItem(row, QStringLiteral("rowDivider"), ItemSearch::Shown));
            }
            QQuickItem *more = scene.view.find(QStringLiteral("upcomingMore"));
            ASSERT_TRUE(more);
            EXPECT_EQ(more->property("title").toString(), "1 more on Recurring");
            EXPECT_FALSE(scene.view.find(QStringLiteral("upcomingEmpty")));

            QQuickItem *chart = scene.view.find(QStringLiteral("runwayChart"));
            ASSERT_TRUE(chart);
            EXPECT_DOUBLE_EQ(chart->width(), column.column);
            EXPECT_DOUBLE_EQ(chart->height(), column.column * 150 / 640);
            // Today's label and those of Rent, Payroll and Phone; the Gym marker is on July 1,
            // past the last point, and gets none.
            EXPECT_EQ(scene.all(QStringLiteral("runwayLabel")).size(), 4);
            // The labels stand where the canvas's scales put their points.
            auto *canvas = qobject_cast<charts::ChartCanvas *>(scene.view.find(QStringLiteral("runwayCanvas")));
            ASSERT_TRUE(canvas);
            // A label carries its place twice, as a point in the chart's units and as x and y in
            // pixels. Sending the point through the canvas must land on those pixels, or text and
            // dots would drift apart.
            for (const QVariant &label : model.runway()->chart()->labels()) {
                const QVariantMap l = label.toMap();
                const QPointF at = canvas->pixelFor(l["point"].toPointF());
                EXPECT_NEAR(at.x(), l["x"].toDouble(), 1e-9);
                EXPECT_NEAR(at.y(), l["y"].toDouble(), 1e-9);
            }
            EXPECT_EQ(scene.all(QStringLiteral("runwayFigure")).size(), 3);

            // The pointer on payday's dot shows its help beside the dot.
            RunwayChartModel *runway = model.runway()->chart();
            // The design position runs y down, so multiplying it by the scale gives chart pixels
            // without a flip.
            const QPointF payroll = runway->chartedMarkers()[1].design * runway->scale();
            // The move takes whole window pixels. Rounding shifts the pointer by at most half a
            // pixel on each axis, well inside the marker's reach of 7 design units, which is 6.3
            // pixels in the narrower column.
            QTest::mouseMove(&scene.view.window, chart->mapToScene(payroll).toPoint());
            QuickViewWindow::settle();
            EXPECT_EQ(runway->hoveredMarker(), 1);
            QQuickItem *target = scene.view.find(QStringLiteral("runwayHoveredMarker"));
            ASSERT_TRUE(target);
            EXPECT_NEAR(target->mapToItem(chart, QPointF(target->width() / 2, target->height() / 2)).x(), payroll.x(), 0.5);
            QObject *help = scene.view.root()->findChild<QObject *>(QStringLiteral("runwayMarkerHelp"));
            ASSERT_TRUE(help);
            EXPECT_TRUE(help->property("visible").toBool());
            EXPECT_EQ(help->property("text").toString(), "Payroll · Jun 20 · $2,400.00");
            // Saved before the clicks below, so the picture still shows the marker hovered.
            EXPECT_TRUE(scene.view.save(QStringLiteral("cash-flow-this-month-%1-%2.png")
                                            .arg(QLatin1String(column.name), QLatin1String(theme))));

            // Both ways to Recurring ask for it.
            QSignalSpy opened(&model, &CashFlowThisMonthModel::recurringOpened);
            scene.view.click(more);
            scene.view.click(scene.view.find(QStringLiteral("sectionAction")));
            EXPECT_EQ(opened.count(), 2);
        }
    }
    // The environment is shared between tests, so the theme is put back for those that run later.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// Bills a day or two apart, and two on one day, beside today: no two amounts meet, and every one
// stays inside the chart.
TEST(CashFlowThisMonthView, RunwayAmountsOfNeighbouringDaysDoNotMeet)
{
    fenlark::testing::ViewWarnings warnings;
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    for (const auto &column : kThisMonthColumns) {
        SCOPED_TRACE(column.name);
        CashFlowThisMonthModel model;
        CashFlowThisMonthInputs in;
        in.upcoming = upcomingPage(3);
        in.intel = crossingIntel();
        // Only the markers are replaced; the balances stay those of crossingIntel. Days are 624 /
        // 29 = 21.5 design units apart, about 19 pixels in the narrower column, and June 13 is one
        // such step from today's label.
        in.intel->markers = {runwayMarker("2025-06-13", "Water", 32.1, "outflow"),
                             runwayMarker("2025-06-14", "Insurance", 1480.25, "outflow"),
                             runwayMarker("2025-06-15", "Rent", 1200, "outflow"),
                             runwayMarker("2025-06-17", "Gym", 40, "outflow"),
                             runwayMarker("2025-06-20", "Payroll", 2400, "inflow"),
                             runwayMarker("2025-06-20", "Bonus", 350, "inflow"),
                             runwayMarker("2025-06-21", "Cashback", 45.5, "inflow")};
        model.setInputs(in);
        ThisMonthScene scene(model, column.column);
        QQuickItem *chart = scene.view.find(QStringLiteral("runwayChart"));
        ASSERT_TRUE(chart);
        const auto labels = scene.all(QStringLiteral("runwayLabel"));
        // With fewer than two labels the pair loop below would compare nothing and still pass.
        ASSERT_GE(labels.size(), 2);
        // Two pixels of slack above and below the chart, none at the sides, where an amount has to
        // fit exactly.
        const QRectF inside(0, -2, chart->width(), chart->height() + 4);
        // A line's height is rounded up to whole pixels: lines a step apart may share under one.
        const auto box = [&](QQuickItem *label) {
            // Half a pixel comes off the top and the bottom: boxes from 10 to 26 and from 25.2 to
            // 41 become 10.5 to 25.5 and 25.7 to 40.5, and no longer intersect.
            return label->mapRectToItem(chart, label->boundingRect()).adjusted(0, 0.5, 0, -0.5);
        };
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const QRectF a = box(labels[i]);
            const QString at = labels[i]->property("text").toString();
            EXPECT_TRUE(inside.contains(a)) << at.toStdString();
            for (qsizetype j = i + 1; j < labels.size(); ++j) {
                const QRectF b = box(labels[j]);
                EXPECT_FALSE(a.intersects(b))
                    << at.toStdString() << " meets " << labels[j]->property("text").toString().toStdString();
            }
        }
        EXPECT_TRUE(scene.view.save(QStringLiteral("cash-flow-runway-crowded-%1.png").arg(QLatin1String(column.name))));
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(CashFlowThisMonthView, ThePlaceholderWhileTheIntelIsMissing)
{
    fenlark::testing::ViewWarnings warnings;
    for (const auto &column : kThisMonthColumns) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(column.name) + " " + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            CashFlowThisMonthModel model;
            CashFlowThisMonthInputs in;
            // The upcoming items are given and the intel is not, so this shows that the missing
            // intel alone holds back the whole block, rows included.
            in.upcoming = upcomingPage(6);
            model.setInputs(in);
            ThisMonthScene scene(model, column.column);
            QQuickItem *skeleton = scene.view.find(QStringLiteral("cash-flow-this-month-skeleton"));
            ASSERT_TRUE(skeleton);
            EXPECT_DOUBLE_EQ(skeleton->width(), column.column);
            // As many placeholder rows as the loaded block lists for the same six items.
            EXPECT_EQ(scene.all(QStringLiteral("cashFlowSkeletonUpcomingRow")).size(), 5);
            EXPECT_TRUE(scene.view.find(QStringLiteral("cashFlowSkeletonChart")));
            EXPECT_FALSE(scene.view.find(QStringLiteral("cash-flow-upcoming-row")));
            EXPECT_FALSE(scene.view.find(QStringLiteral("runwayChart")));
            EXPECT_TRUE(scene.view.save(QStringLiteral("cash-flow-this-month-skeleton-%1-%2.png")
                                            .arg(QLatin1String(column.name), QLatin1String(theme))));
        }
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::insights
