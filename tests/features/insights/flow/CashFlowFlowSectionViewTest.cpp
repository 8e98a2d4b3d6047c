// The flow section drawn in a window at its column's widths (two columns at 1440, one column),
// light and dark: a month with refunds beyond spending, a shortfall month, a node drawn larger
// than its amount, and a month with no movement (PNGs left in the build folder to be looked at).
#include "support/ViewWarnings.h"
#include "FlowFixtures.h"

#include "features/insights/flow/page/CashFlowFlowSectionModel.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

namespace fenlark::insights {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using namespace flowfixtures;

// Added on both sides of the column to get the window width, 560 + 48 = 608, and taken off again
// by the literal 48 in the scene, so the section ends up exactly as wide as the column asked for.
// The two have to change together.
constexpr double kMargin = 24;

const QByteArray kFlowScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Insights
Rectangle {
    id: scene
    required property CashFlowFlowSectionModel model
    color: Theme.pageBackground
    implicitHeight: section.implicitHeight + 48
    CashFlowFlowSection {
        id: section
        x: 24
        y: 12
        width: scene.width - 48
        model: scene.model
    }
}
)";

// Shows a section model in a window whose content column has a given width. The model is held by
// pointer from the QML side and must outlive the scene, so the tests create it first.
struct FlowScene
{
    // The first settle lays the section out at its final width, which gives a true implicit
    // height; the window and root then take that height, rounded up, and settle again. Measuring
    // before the first settle would read a height that is not yet worked out.
    FlowScene(CashFlowFlowSectionModel &model, double columnWidth)
        : view(kFlowScene, {{QStringLiteral("model"), QVariant::fromValue(&model)}},
               QSize(int(columnWidth + 2 * kMargin), 300), QStringLiteral(INSIGHTS_RENDER_DIR))
    {
        QuickViewWindow::settle();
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

TEST(CashFlowFlowSectionView, MonthsInBothSchemesAtBothColumnWidths)
{
    fenlark::testing::ViewWarnings warnings;
    const struct
    {
        const char *name;
        CashFlowFlowSection section;
        const char *hatchedNode; // nullptr: none
    } months[] = {
        {"refunds", refundsMonth(), nullptr},
        {"shortfall", shortfallMonth(), nullptr},
        {"hatched", hatchedMonth(), "tiny"},
        {"grouped", groupedMonth(), nullptr},
    };
    for (const double column : {560.0, 912.0}) {
        for (const char *theme : {"light", "dark"}) {
            // Shared by all tests in the process, hence the return to light at the end of this
            // one.
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            for (const auto &m : months) {
                SCOPED_TRACE(::testing::Message() << m.name << " " << column << " " << theme);
                // A new model and window for each month means the layout is the model's first and
                // shows at once, with no morph under way when the bars are measured.
                CashFlowFlowSectionModel model;
                model.setSection(m.section);
                FlowScene scene(model, column);
                SankeyChartModel &chart = *model.chart();

                QQuickItem *chartItem = scene.view.find(QStringLiteral("sankeyChart"));
                ASSERT_TRUE(chartItem);
                EXPECT_DOUBLE_EQ(chartItem->width(), column);
                // The chart takes its height from the layout, which can exceed the bars when
                // labels are pushed down.
                EXPECT_DOUBLE_EQ(chartItem->height(), model.layout().height);
                EXPECT_FALSE(scene.view.find(QStringLiteral("cashFlowFlowEmpty")));
                EXPECT_EQ(scene.text("cashFlowFlowCaption"), model.values().caption);
                EXPECT_EQ(scene.text("cashFlowFlowFootnote"), model.values().footnote);
                EXPECT_EQ(scene.text("sankeySourceTitle"), model.layout().sourceTitle);

                // Bars at D + 10, labels at D + 20, each at its layout place.
                const SankeyColumns columns = SankeyColumns::forWidth(column);
                for (const SankeyNode &node : model.layout().nodes) {
                    QQuickItem *bar = scene.view.find("sankeyBar_" + node.id);
                    ASSERT_TRUE(bar) << node.id.toStdString();
                    // Bars and labels are mapped into the chart item, since the layout's places
                    // are relative to the chart and not to the items' parents.
                    const QRectF r = bar->mapRectToItem(chartItem, bar->boundingRect());
                    EXPECT_NEAR(r.x(), columns.nodeBarX(), 1e-6);
                    // rightY is the top of the bar at the node end of the ribbon.
                    EXPECT_NEAR(r.y(), node.rightY, 1e-6);
                    EXPECT_NEAR(r.height(), std::max(node.height, 0.0), 1e-6);
                    // The search starts at this bar, so a hatch belonging to another node cannot
                    // satisfy it. A hatch must be there exactly when the node is not to scale.
                    EXPECT_EQ(bool(scene.view.find(QStringLiteral("sankeyHatch"), bar)), !node.toScale);
                    QQuickItem *label = scene.view.find("sankeyLabel_" + node.id);
                    ASSERT_TRUE(label);
                    EXPECT_NEAR(label->mapRectToItem(chartItem, label->boundingRect()).x(), columns.labelX(), 1e-6);
                    // labelY is the label's centre, and a two-line label is 36 tall, so its top is
                    // 18 higher. A month with a one-line label, 20 tall, would need 10 here.
                    EXPECT_NEAR(label->mapRectToItem(chartItem, label->boundingRect()).y(), node.labelY - 18, 1e-6);
                }
                // Guards the table itself: a month that names a hatched node must really have one
                // in its layout, and the others none. The name is used just for being null or not.
                EXPECT_EQ(bool(m.hatchedNode), std::any_of(model.layout().nodes.begin(), model.layout().nodes.end(),
                                                           [](const SankeyNode &n) { return !n.toScale; }));
                // The item's width has to reach the model, which works out its columns and hit
                // areas from it.
                EXPECT_EQ(chart.width(), column);
                EXPECT_TRUE(scene.view.save(QStringLiteral("flow-%1-%2-%3.png")
                                                .arg(QLatin1String(m.name))
                                                .arg(int(column))
                                                .arg(QLatin1String(theme))));
            }

            // No movement: the text instead of chart and footnote, and no caption.
            CashFlowFlowSectionModel quiet;
            // With no nodes the empty text takes the place of the chart, and the footnote and
            // caption items are absent rather than blank, even though the model still holds a
            // footnote.
            quiet.setSection(quietMonth());
            FlowScene scene(quiet, column);
            EXPECT_EQ(scene.text("cashFlowFlowEmpty"), "No money has moved in June yet.");
            EXPECT_FALSE(scene.view.find(QStringLiteral("sankeyChart")));
            EXPECT_FALSE(scene.view.find(QStringLiteral("cashFlowFlowFootnote")));
            EXPECT_FALSE(scene.view.find(QStringLiteral("cashFlowFlowCaption")));
            EXPECT_TRUE(scene.view.save(QStringLiteral("flow-quiet-%1-%2.png").arg(int(column)).arg(QLatin1String(theme))));
        }
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// The hatched month is used because its summary also carries "(not to scale)", so the accessible
// name covers that wording.
TEST(CashFlowFlowSectionView, TheChartIsOneImageLabelledByItsSummary)
{
    CashFlowFlowSectionModel model;
    model.setSection(hatchedMonth());
    FlowScene scene(model, 560);
    QQuickItem *chartItem = scene.view.find(QStringLiteral("sankeyChart"));
    ASSERT_TRUE(chartItem);
    // The section is found by the same identifier the model gives as its accessibilityIdentifier.
    QQuickItem *section = scene.view.find(QStringLiteral("cash-flow-sankey"));
    ASSERT_TRUE(section);
    // One image read by the summary sentence; its texts are not read on their own.
    QAccessibleInterface *image = QAccessible::queryAccessibleInterface(chartItem);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->role(), QAccessible::Graphic);
    EXPECT_EQ(image->text(QAccessible::Name), model.values().summary);
    // No accessible children, so a screen reader does not go on to the labels after reading the
    // summary.
    EXPECT_EQ(image->childCount(), 0);
}

TEST(CashFlowFlowSectionView, AnotherMonthMorphsToItsLayout)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    fenlark::testing::ViewWarnings warnings;
    CashFlowFlowSectionModel model;
    model.setSection(groupedMonth());
    FlowScene scene(model, 560);
    // Attached after the first layout has been shown, so it counts the change of month alone.
    QSignalSpy morphs(model.chart(), &SankeyChartModel::morphStarted);

    // Rent stays, its bar moves; the animation (instant here) runs the morph to its end.
    model.setSection(refundsMonth());
    // Checked before settling: the signal comes from within setSection, while the progress is
    // driven to 1 by the view and so needs the event loop.
    EXPECT_EQ(morphs.count(), 1);
    QuickViewWindow::settle();
    EXPECT_EQ(model.chart()->progress(), 1);
    // These two are in both months, so their bars are matched by id and have to arrive at the new
    // places: Rent's share of the height changes with the number of gaps and the total.
    for (const char *id : {"rent", "groceries"}) {
        const auto node = std::find_if(model.layout().nodes.begin(), model.layout().nodes.end(),
                                       [&](const SankeyNode &n) { return n.id == QLatin1String(id); });
        ASSERT_NE(node, model.layout().nodes.end());
        QQuickItem *bar = scene.view.find(QStringLiteral("sankeyBar_") + QLatin1String(id));
        ASSERT_TRUE(bar);
        EXPECT_NEAR(bar->y(), node->rightY, 1e-6);
        EXPECT_NEAR(bar->height(), node->height, 1e-6);
    }
    // The refunds month has two categories and no group, so the group's bar must be gone once the
    // morph has ended.
    EXPECT_FALSE(scene.view.find(QStringLiteral("sankeyBar_everything-else")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

// A hatched bar that grows in from nothing is, for a frame or two, under a pixel tall: its canvas
// still has a pixel to paint into, rather than an empty image the painter complains of.
TEST(CashFlowFlowSectionView, AHatchedBarUnderAPixelTallPaintsWithoutComplaint)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    CashFlowFlowSectionModel model;
    // Another month comes first on purpose: a first layout shows at once, while Tiny arriving in a
    // second one starts from height 0 and can be stopped part of the way.
    model.setSection(groupedMonth());
    FlowScene scene(model, 560);
    model.setSection(hatchedMonth());
    QuickViewWindow::settle();
    // Starts collecting here, after both layouts have settled, so a warning can come only from the
    // steps below.
    fenlark::testing::ViewWarnings warnings;
    // Tiny ends 5 tall, so at this progress its bar is 5 * 0.0005 = 0.0025 tall. The two asserts
    // on the height make sure the case is really the one under a pixel and not zero.
    model.chart()->setProgress(0.0005);
    QQuickItem *tiny = scene.view.find(QStringLiteral("sankeyBar_tiny"));
    ASSERT_TRUE(tiny);
    ASSERT_GT(tiny->height(), 0);
    ASSERT_LT(tiny->height(), 0.5);
    QQuickItem *hatch = scene.view.find(QStringLiteral("sankeyHatch"), tiny);
    ASSERT_TRUE(hatch);
    // The hatch is held at 1 or more while its bar is thinner, so the two heights differ here and
    // agree again at full progress.
    EXPECT_GE(hatch->height(), 1);
    // Grabbing the window forces a frame to be rendered, so any painter warning has been raised
    // before the list is checked.
    EXPECT_FALSE(scene.view.window.grabWindow().isNull());
    model.chart()->setProgress(1);
    EXPECT_EQ(hatch->height(), tiny->height());
    EXPECT_FALSE(scene.view.window.grabWindow().isNull());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::insights
