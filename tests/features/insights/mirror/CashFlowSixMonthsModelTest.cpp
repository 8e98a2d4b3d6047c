/*
 * Checks how month buckets, the current month and an optional pick become a callout, a header
 * total and a mirror chart. One setMonths call carries the inputs; the tests then read the model
 * and the chart it exposes. A click on the chart comes back as a picked signal, and the test hands
 * that pick in again through the next setMonths, as an owner would. Chart positions depend on the
 * width, so the tests that click or hover call setWidth first.
 */
#include "features/insights/mirror/page/CashFlowSixMonthsModel.h"
#include "MirrorFixtures.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace fenlark::insights {
namespace {

using testing::mirrorBucket;

// The key doubles as the label, and the start date is the key plus "-01", so "2025-03" starts on
// "2025-03-01". The temporary string lives until the whole return expression is done, which keeps
// its c_str() valid during the call.
CashFlowBucket month(const char *key, double income, double spend)
{
    return mirrorBucket(key, income, spend, income - spend, key, (std::string(key) + "-01").c_str());
}

// Jan 2025 to Jun 2025 in a June: an empty January is trimmed; March overspent; June has no
// money yet.
std::vector<CashFlowBucket> sixMonths()
{
    // The nets are 0, 900, -410.4, 1200, 500 and 0. They add up to 2189.6, the header total
    // checked further down, so changing an amount here changes that text too.
    return {month("2025-01", 0, 0),       month("2025-02", 4000, 3100), month("2025-03", 3800, 4210.4),
            month("2025-04", 4100, 2900), month("2025-05", 4000, 3500), month("2025-06", 0, 0)};
}

// A model together with the last pick it reported. The QObject member makes the struct neither
// copyable nor movable, so the address captured by the lambda below stays right.
struct Section
{
    CashFlowSixMonthsModel model;
    // The outer optional tells whether a signal came at all, the inner one what it said: a key for
    // a pick, nullopt for a dropped pick.
    std::optional<std::optional<QString>> lastPick;

    Section()
    {
        QObject::connect(&model, &CashFlowSixMonthsModel::picked,
                         [this](std::optional<QString> key) { lastPick = key; });
    }
};

TEST(CashFlowSixMonthsModel, TheCalloutFollowsThePickElseTheLatestMonthWithMoney)
{
    const struct
    {
        const char *name;
        std::optional<QString> picked;
        const char *title;
        const char *word;
        double net;
    } cases[] = {
        {"no pick: May, the last with money", std::nullopt, "May 2025", "Net ", 500},
        {"March picked: overspent", QStringLiteral("2025-03"), "March 2025", "Overspent ", -410.4},
        {"a pick of no row: the fallback", QStringLiteral("2024-12"), "May 2025", "Net ", 500},
        {"the current month", QStringLiteral("2025-06"), "June 2025 \u00b7 so far", "Net ", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Section s;
        s.model.setMonths(sixMonths(), false, QStringLiteral("2025-06"), c.picked);
        EXPECT_EQ(s.model.calloutTitle(), QString::fromUtf8(c.title));
        // Zero counts as "Net", not as overspent: June has nothing in and nothing out.
        EXPECT_EQ(s.model.calloutNetWord(), c.word);
        // 3800 - 4210.4 has no exact binary value, so the net is compared within a tolerance.
        EXPECT_NEAR(s.model.calloutNet(), c.net, 1e-9);
        // The chart gets the pick unchanged: only an explicit pick is highlighted.
        CashFlowMirrorChartModel &chart = *s.model.chart();
        chart.setWidth(566);
        // The pick of 2024-12 matches no row, yet dimmed bars are still expected. The callout
        // falls back to May while the chart keeps the unmatched key, so the two must not share one
        // resolved pick.
        const bool anyDim = !chart.incomeDimPoints().isEmpty() || !chart.spendDimPoints().isEmpty();
        EXPECT_EQ(anyDim, c.picked.has_value());
    }
}

// The embedded backend keys a month's bucket by its first day: the current month still reads
// "so far", and only that one.
TEST(CashFlowSixMonthsModel, TheCurrentMonthReadsSoFarWhenItsBucketIsKeyedByItsFirstDay)
{
    // Key, label and start date are all the full day, so the key "2025-06-01" is not equal to the
    // current month "2025-06" and a plain comparison of the two would miss it.
    const auto byFirstDay = [](const char *day, double income, double spend) {
        return mirrorBucket(day, income, spend, income - spend, day, day);
    };
    const std::vector<CashFlowBucket> buckets = {byFirstDay("2025-05-01", 4000, 3500), byFirstDay("2025-06-01", 900, 400)};
    const struct
    {
        std::optional<QString> picked;
        const char *title;
    } cases[] = {
        {std::nullopt, "June 2025 \u00b7 so far"},
        {QStringLiteral("2025-05-01"), "May 2025"},
    };
    for (const auto &c : cases) {
        Section s;
        s.model.setMonths(buckets, false, QStringLiteral("2025-06"), c.picked);
        EXPECT_EQ(s.model.calloutTitle(), QString::fromUtf8(c.title));
    }
}

TEST(CashFlowSixMonthsModel, ChoosingThePickedBarAgainDropsThePick)
{
    Section s;
    s.model.setMonths(sixMonths(), false, QStringLiteral("2025-06"), std::nullopt);
    CashFlowMirrorChartModel &chart = *s.model.chart();
    chart.setWidth(558); // 500 points for five months: 100 each, February first
    ASSERT_EQ(chart.model().rows.size(), 5u);

    // 150 points into the plot at 100 a month lands in the middle of the second column; 58 is the
    // offset of the plot's left edge.
    chart.clickAt(58 + 150); // March
    ASSERT_TRUE(s.lastPick);
    EXPECT_EQ(*s.lastPick, QStringLiteral("2025-03"));

    // Plays the owner: the reported pick goes back in, so that the next click on the same bar
    // meets an already picked month.
    s.model.setMonths(sixMonths(), false, QStringLiteral("2025-06"), QStringLiteral("2025-03"));
    chart.clickAt(58 + 150);
    EXPECT_EQ(*s.lastPick, std::nullopt);
    // 350 points in is the fourth column: February, March, April, May. March is still the pick the
    // model was given, so a different bar replaces it instead of dropping it.
    chart.clickAt(58 + 350); // May moves the pick
    EXPECT_EQ(*s.lastPick, QStringLiteral("2025-05"));
}

TEST(CashFlowSixMonthsModel, MonthLabelsCarryTheYearOutsideTheCurrentOne)
{
    const struct
    {
        const char *current;
        int year;
        const char *decTick;
        const char *janTick;
    } cases[] = {
        {"2025-06", 2025, "Dec \u201924", "Jan"},
        {"2024-11", 2024, "Dec", "Jan \u201925"},
        {"", 0, "Dec \u201924", "Jan \u201925"},
        {"20x5-06", 0, "Dec \u201924", "Jan \u201925"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.current);
        // Text that gives no year yields 0. No month lies in year 0, so both tick labels then
        // carry their year.
        EXPECT_EQ(CashFlowSixMonthsModel::currentYearOf(QString::fromUtf8(c.current)), c.year);
        Section s;
        s.model.setMonths({month("2024-12", 100, 50), month("2025-01", 100, 50)}, false, QString::fromUtf8(c.current),
                          std::nullopt);
        CashFlowMirrorChartModel &chart = *s.model.chart();
        // 466 less the offset of 58 leaves 408 points, 204 for each of the two months. The hover
        // at 100 is 42 points into the plot and so over December.
        chart.setWidth(466);
        const QVariantList labels = chart.columnLabels();
        ASSERT_EQ(labels.size(), 2);
        EXPECT_EQ(labels[0].toMap().value("label").toString(), QString::fromUtf8(c.decTick));
        EXPECT_EQ(labels[1].toMap().value("label").toString(), QString::fromUtf8(c.janTick));
        chart.hoverAt(100, 50);
        // The hover title has the year in each case, even where the tick below the bar leaves it
        // out.
        EXPECT_EQ(chart.hoverValues().title, "December 2024");
    }

    // A key no bucket has reads as that key's first day; a key with no month keeps its text.
    Section s;
    CashFlowBucket odd = month("2025-02", 10, 5);
    odd.startDate = "";
    s.model.setMonths({odd}, false, QStringLiteral("2025-06"), std::nullopt);
    EXPECT_EQ(s.model.monthDateOf(QStringLiteral("2025-04")), "2025-04-01");
    // "-01" is appended to the key first, giving the eight characters of "total-01". The long
    // label cuts that to seven, while the tick label keeps it whole.
    EXPECT_EQ(s.model.longLabelOf(MirrorRow{.key = QStringLiteral("total"), .label = {}}), "total-0"); // its first seven
    EXPECT_EQ(s.model.tickLabelOf(MirrorRow{.key = QStringLiteral("total"), .label = {}}), "total-01");
}

TEST(CashFlowSixMonthsModel, TheHeaderTotalTheEstimateAndNoMonths)
{
    Section s;
    s.model.setMonths(sixMonths(), true, QStringLiteral("2025-06"), std::nullopt);
    EXPECT_EQ(s.model.title(), "Last 6 months");
    EXPECT_TRUE(s.model.hasRows());
    EXPECT_EQ(s.model.totalText(), QStringLiteral("\u2248 Net +$2,189.60"));
    EXPECT_EQ(s.model.totalTone(), CashFlowMirrorChartModel::Tone::Positive);
    EXPECT_TRUE(s.model.isEstimate());
    EXPECT_EQ(s.model.estimateNote(), "Some of these months are still being totalled, so they may still move.");
    EXPECT_EQ(s.model.chart()->emptyText(), "No income or spending in this range.");
    // The summary starts at February because the empty January is trimmed, but the equally empty
    // June at the end stays.
    EXPECT_TRUE(s.model.chart()->summary().startsWith("Income and spending by month, 2025-02 to 2025-06."));

    s.model.setMonths({month("2025-05", 100, 410.4)}, false, QStringLiteral("2025-06"), std::nullopt);
    EXPECT_EQ(s.model.totalText(), QStringLiteral("Net \u2212$310.40"));
    EXPECT_EQ(s.model.totalTone(), CashFlowMirrorChartModel::Tone::Negative);
    EXPECT_EQ(s.model.calloutAccessibleText(),
              QStringLiteral("May 2025, Overspent \u2212$310.40, In $100.00, Out $410.40"));

    // With no money in either month no row is left, not even for the current month, and the total
    // text becomes empty instead of showing a zero.
    s.model.setMonths({month("2025-05", 0, 0), month("2025-06", 0, 0)}, false, QStringLiteral("2025-06"), std::nullopt);
    EXPECT_FALSE(s.model.hasRows());
    EXPECT_EQ(s.model.totalText(), "");
    EXPECT_EQ(s.model.emptyText(), "No income or spending in the last six months.");
    EXPECT_FALSE(s.model.focusedRow());
}

} // namespace
} // namespace fenlark::insights
