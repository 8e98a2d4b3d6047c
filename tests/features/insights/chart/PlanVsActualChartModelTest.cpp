// The plan-versus-actual chart's model as its view reads it: the bars by colour at their bands,
// the scale's labels and places, the hover state with its read-out, and what a new list of
// months does to it.
#include "features/insights/chart/page/PlanVsActualChartModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::insights {
namespace {

// The month's name stays empty, so any label the model shows comes from the key.
AnalyticsMonthlyComparison month(const char *key, double budgeted, double actual)
{
    AnalyticsMonthlyComparison m;
    m.month = key;
    m.totalBudgeted = budgeted;
    m.totalActual = actual;
    return m;
}

class PlanVsActualChartModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One month for each case: January within its budget, February over it, March without one,
        // and April with refunds that make its total negative.
        model.setVariance({month("2025-01", 100, 80), month("2025-02", 100, 130), month("2025-03", 0, 40),
                           month("2025-04", 90, -20)});
        model.setWidth(660);
        model.setHeight(250);
    }

    PlanVsActualChartModel model;
};

TEST_F(PlanVsActualChartModelTest, BarsAreGroupedByColourAtTheirMonthsBandFromZero)
{
    EXPECT_FALSE(model.isEmpty());
    // In each point x is the month's index and y its amount. The other lists keep that index, so
    // February's single bar over budget stands at 1 and not at 0.
    EXPECT_EQ(model.budgetPoints(), (QList<QPointF>{{0, 100}, {1, 100}, {2, 0}, {3, 90}}));
    // April's refunds outweigh its spending: on plan, and drawn at zero, not below the axis.
    EXPECT_EQ(model.underPoints(), (QList<QPointF>{{0, 80}, {3, 0}}));
    EXPECT_EQ(model.overPoints(), (QList<QPointF>{{1, 130}}));
    EXPECT_EQ(model.noBudgetPoints(), (QList<QPointF>{{2, 40}}));
    // Each month has a band one unit wide centred on its index, so four months run from -0.5 to
    // 3.5.
    EXPECT_DOUBLE_EQ(model.plotValues().xMin, -0.5);
    EXPECT_DOUBLE_EQ(model.plotValues().xMax, 3.5);
    // The largest total is 130, and with steps of 50 the scale ends at 150.
    EXPECT_DOUBLE_EQ(model.plotValues().yMax, 150);
}

TEST_F(PlanVsActualChartModelTest, TheScaleLabelsReadAsMoneyAtTheirGridLines)
{
    const QVariantList ticks = model.plotValues().tickLabels;
    // The loop below indexes the labels by tick, so a different count has to stop the test here.
    ASSERT_EQ(ticks.size(), 4);
    const QStringList labels{"$0.00", "$50.00", "$100.00", "$150.00"};
    for (int i = 0; i < ticks.size(); ++i) {
        const QVariantMap tick = ticks[i].toMap();
        EXPECT_EQ(tick["label"].toString(), labels[i]);
        // y grows downwards, so the share is turned round: $0.00 sits at the plot's bottom, where
        // i is 0, and $150.00 at its top, where i is 3.
        EXPECT_DOUBLE_EQ(tick["y"].toDouble(), model.plotValues().plotTop() + model.plotValues().plotHeight() * (1 - i / 3.0));
    }
    EXPECT_GT(model.plotValues().plotLeft(), model.bandValues().yLabelRight) << "the labels end left of the plot";
    const QVariantList months = model.xLabels();
    ASSERT_EQ(months.size(), 4);
    EXPECT_EQ(months[0].toMap()["label"].toString(), "Jan");
    // February is the second band, and its centre lies one and a half bands from the plot's left
    // edge.
    EXPECT_DOUBLE_EQ(months[1].toMap()["x"].toDouble(), model.plotValues().plotLeft() + 1.5 * model.bandValues().bandWidth);
}

TEST_F(PlanVsActualChartModelTest, HoverFollowsThePointerAndTellsOnlyOfChanges)
{
    // The spy is attached after SetUp, so it counts only what the pointer causes.
    QSignalSpy hover(&model, &PlanVsActualChartModel::hoverChanged);
    const double left = model.plotValues().plotLeft();
    const double band = model.bandValues().bandWidth;

    model.hoverAt(left + band * 1.5);
    EXPECT_EQ(model.hoverValues().index, 1);
    EXPECT_EQ(model.hoverValues().title, "Period: Feb");
    EXPECT_EQ(model.readoutBudget(), "$100.00");
    EXPECT_EQ(model.readoutActual(), "$130.00");
    EXPECT_EQ(model.readoutActualTone(), PlanVsActualChartModel::Tone::OverBudget);
    EXPECT_EQ(model.hoverValues().points, (QList<QPointF>{{1, 150}})) << "the band runs up to the scale's top";
    EXPECT_EQ(hover.count(), 1);
    // 1.5 and 1.7 bands both fall in February, so the index stays 1 and the signal is not sent
    // again.
    model.hoverAt(left + band * 1.7);
    EXPECT_EQ(hover.count(), 1) << "the same month again tells no one";

    // Four whole bands would divide to index 4, one past the last month, so the edge itself is
    // counted to month 3.
    model.hoverAt(left + band * 4);
    EXPECT_EQ(model.hoverValues().index, 3) << "the plot's right edge is the last month";
    model.hoverAt(left + band * 4 + 1);
    EXPECT_EQ(model.hoverValues().index, -1) << "beyond it nothing";
    // A month is hovered again first, so that endHover has a state to clear.
    model.hoverAt(left + band * 0.5);
    model.endHover();
    EXPECT_EQ(model.hoverValues().index, -1);
    EXPECT_TRUE(model.hoverValues().points.isEmpty());
    EXPECT_EQ(model.hoverValues().title, QString());
}

TEST_F(PlanVsActualChartModelTest, TheReadoutSitsOverItsBandInsideTheChart)
{
    model.setReadoutWidth(150);
    model.setReadoutHeight(64);
    model.hoverAt(model.plotValues().plotLeft() + model.bandValues().bandWidth * 2.5);
    // The card is centred on the band: half of its width of 150 is 75.
    EXPECT_DOUBLE_EQ(model.readoutX(), model.plotValues().plotLeft() + model.bandValues().bandWidth * 2.5 - 75);
    EXPECT_DOUBLE_EQ(model.readoutY(), model.plotValues().plotTop() + PlanVsActualChartModel::kReadoutSpacing);
    EXPECT_EQ(model.readoutActualTone(), PlanVsActualChartModel::Tone::NoBudget) << "March: no positive budget";
    model.hoverAt(model.plotValues().plotLeft() + model.bandValues().bandWidth * 3.9);
    // The card's size may change while a month is hovered, and its place has to follow without
    // another move of the pointer. At 220 wide it can start no further right than 440 in a chart
    // of 660.
    model.setReadoutWidth(220);
    EXPECT_DOUBLE_EQ(model.readoutX(), 660 - 220) << "a wider card is kept inside on the right";
    EXPECT_EQ(model.readoutActualTone(), PlanVsActualChartModel::Tone::UnderBudget);
}

TEST_F(PlanVsActualChartModelTest, ANewListOfMonthsKeepsOrDropsTheHoveredMonth)
{
    model.hoverAt(model.plotValues().plotLeft() + model.bandValues().bandWidth * 3.5);
    ASSERT_EQ(model.hoverValues().index, 3);
    // The hovered index 3 does not exist in a list of two, so the hover ends instead of reading
    // past the list.
    model.setVariance({month("2025-05", 10, 5), month("2025-06", 10, 5)});
    EXPECT_EQ(model.hoverValues().index, -1) << "the fourth month is gone";
    model.hoverAt(model.plotValues().plotLeft() + 1);
    // The first month is still there and stays hovered, but the read-out must come from the new
    // list: 50 in place of the earlier 5.
    model.setVariance({month("2025-05", 10, 50), month("2025-06", 10, 5)});
    EXPECT_EQ(model.hoverValues().index, 0);
    EXPECT_EQ(model.readoutActual(), "$50.00") << "the month still there shows its new totals";
    model.setVariance({});
    EXPECT_TRUE(model.isEmpty());
    EXPECT_EQ(model.hoverValues().index, -1);
    // With no months the legend still holds its entry for the budget.
    EXPECT_EQ(model.legend().size(), 1);
}

TEST(PlanVsActualChartModel, APointerBeforeTheChartIsLaidOutChangesNothing)
{
    PlanVsActualChartModel model;
    // Months are set but no width or height, so there is no plot for the pointer to be in, and the
    // hover must neither change nor be announced.
    model.setVariance({month("2025-05", 10, 5)});
    QSignalSpy hover(&model, &PlanVsActualChartModel::hoverChanged);
    model.hoverAt(40);
    EXPECT_EQ(model.hoverValues().index, -1);
    EXPECT_EQ(hover.count(), 0);
}

} // namespace
} // namespace fenlark::insights
