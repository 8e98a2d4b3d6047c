// The plan-versus-actual chart's rules and geometry without a window: the bars and their
// colours, the scale, the legend, the bands, the layout of the paired bars, the month under the
// pointer and where the read-out card goes.
#include "features/insights/chart/rules/PlanVsActualGeometry.h"
#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fenlark::insights::chart {
namespace {

// The name is empty unless a test is about names. With a usable key the label comes from the key.
AnalyticsMonthlyComparison month(const char *key, double budgeted, double actual, const char *name = "")
{
    AnalyticsMonthlyComparison m;
    m.month = key;
    m.monthName = name;
    m.totalBudgeted = budgeted;
    m.totalActual = actual;
    return m;
}

TEST(PlanVsActualGeometry, BarsComeInPairsBudgetFirstWithTheActualToneOfTheirMonth)
{
    const std::vector<AnalyticsMonthlyComparison> months{
        month("2025-01", 100, 100), month("2025-02", 100, 100.01), month("2025-03", 0, 40), month("", -5, 10, "Ap")};
    const std::vector<PlanBar> bars = planBars(months);
    // Two bars for each month: month i has its budget at 2i and its actual at 2i + 1. The rows
    // index straight into the list, so the count is checked first.
    ASSERT_EQ(bars.size(), 8u);
    const struct
    {
        std::size_t at;
        const char *identity;
        const char *label;
        double value;
        PlanTone tone;
    } rows[] = {
        {0, "0-Budget", "Jan", 100, PlanTone::Budget},
        {1, "0-Actual spending", "Jan", 100, PlanTone::UnderBudget}, // at the budget is on plan
        {3, "1-Actual spending", "Feb", 100.01, PlanTone::OverBudget},
        {5, "2-Actual spending", "Mar", 40, PlanTone::NoBudget},
        {6, "3-Budget", "Ap", -5, PlanTone::Budget}, // a name shorter than three is used whole
        {7, "3-Actual spending", "Ap", 10, PlanTone::NoBudget},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.identity);
        EXPECT_EQ(bars[r.at].identity(), QString::fromLatin1(r.identity));
        EXPECT_EQ(bars[r.at].label, QString::fromLatin1(r.label));
        EXPECT_DOUBLE_EQ(bars[r.at].value, r.value);
        EXPECT_EQ(bars[r.at].tone, r.tone);
    }
}

// The scale ends at the first step that is not below the largest total: 130 in steps of 50 ends at
// 150, while 400 lies on a step and ends there, not at 500. With nothing above zero to measure it
// falls back to 0 to 4.
TEST(PlanVsActualGeometry, TheScaleStartsAtZeroAndEndsOnTheFirstNiceTickAboveTheLargestTotal)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        const char *row;
        std::vector<AnalyticsMonthlyComparison> months;
        std::vector<double> ticks;
    } rows[] = {
        {"empty", {}, {0, 1, 2, 3, 4}},
        {"all zero", {month("2025-01", 0, 0), month("2025-02", 0, 0)}, {0, 1, 2, 3, 4}},
        {"130", {month("2025-01", 130, 20)}, {0, 50, 100, 150}},
        {"400", {month("2025-01", 120, 400)}, {0, 100, 200, 300, 400}},
        {"negatives never extend it", {month("2025-01", -900, -50), month("2025-02", 60, 10)}, {0, 20, 40, 60}},
        {"not a number is left out", {month("2025-01", nan, 130)}, {0, 50, 100, 150}},
        {"infinite", {month("2025-01", inf, 10)}, {0, 1, 2, 3, 4}},
    };
    for (const auto &r : rows)
        EXPECT_EQ(planTicks(r.months), r.ticks) << r.row;
}

TEST(PlanVsActualGeometry, TheLegendNamesBudgetAndEachToneSomeMonthHas)
{
    using L = std::vector<QString>;
    const struct
    {
        const char *row;
        std::vector<AnalyticsMonthlyComparison> months;
        L labels;
    } rows[] = {
        {"empty", {}, {"Budget"}},
        {"all zero", {month("2025-01", 0, 0)}, {"Budget"}},
        {"on plan", {month("2025-01", 100, 100)}, {"Budget", "Under budget"}},
        {"over", {month("2025-01", 100, 100.01)}, {"Budget", "Over budget"}},
        {"no budget", {month("2025-01", 0, 40)}, {"Budget", "No budget"}},
        {"all, in the fixed order", {month("2025-01", 0, 40), month("2025-02", 10, 20), month("2025-03", 50, 20)},
         {"Budget", "Under budget", "Over budget", "No budget"}},
    };
    for (const auto &r : rows) {
        L labels;
        for (const PlanLegendKey &key : planLegend(r.months))
            labels.push_back(key.label);
        EXPECT_EQ(labels, r.labels) << r.row;
    }
    // The index means the last row of the table, the one with all the tones, and has to follow if
    // rows are added before it.
    const std::vector<PlanLegendKey> all = planLegend(rows[5].months);
    EXPECT_EQ(all[3].tone, PlanTone::NoBudget);
}

TEST(PlanVsActualGeometry, MonthsWithTheSameLabelShareABand)
{
    // Bands go by label and not by key, so June 2025 and June 2024 both fall in band 0 and July in
    // band 1. There are two labels, but bandOfMonth still has one entry for each of the three
    // months.
    const std::vector<AnalyticsMonthlyComparison> months{month("2025-06", 1, 1), month("2024-06", 1, 1), month("2025-07", 1, 1)};
    const PlanBands bands = planBands(months);
    EXPECT_EQ(bands.labels, (std::vector<QString>{"Jun", "Jul"}));
    EXPECT_EQ(bands.bandOfMonth, (std::vector<int>{0, 0, 1}));
}

// A band is named from its month's key in the user's locale, never from the backend's English.
TEST(PlanVsActualGeometry, BandsNameTheirMonthInTheUsersLocale)
{
    // The locale object needs a name: a temporary would be gone at the end of this line, before
    // the bands are made.
    const fenlark::testing::GermanLocale german;
    // The English names are filled in on purpose, so the test fails if a label is taken from them
    // instead of the key.
    const std::vector<AnalyticsMonthlyComparison> months{month("2025-03", 1, 1, "March 2025"), month("2025-05", 1, 1, "May 2025")};
    EXPECT_EQ(planBands(months).labels, (std::vector<QString>{QString::fromUtf8("Mär"), "Mai"}));
}

TEST(PlanVsActualGeometry, ThePlotLeavesRoomForTheLabelsAndPairsTheBarsAroundEachBandsCentre)
{
    // A chart of 640 by 250 with y labels 52 wide, x labels 16 high and six months. The plot
    // starts at 60, after the labels and their gap, which leaves 580 for six bands of about 96.7.
    const PlanLayout wide = planLayout({QSizeF(640, 250), 52, 16, 6});
    EXPECT_EQ(wide.plot, QRectF(QPointF(52 + kYLabelGap, 8), QPointF(640, 250 - 16 - kXLabelGap)));
    EXPECT_DOUBLE_EQ(wide.bandWidth, (640 - 60) / 6.0);
    EXPECT_DOUBLE_EQ(wide.barWidth, (wide.bandWidth * kPairShare - kBarGap) / 2);
    // The offsets run from the band's centre to each bar's centre. Half a bar and half the gap on
    // either side leave the whole gap between the bars, with its middle on the band's centre.
    EXPECT_DOUBLE_EQ(wide.budgetOffset, -(wide.barWidth + kBarGap) / 2);
    EXPECT_DOUBLE_EQ(wide.actualOffset, (wide.barWidth + kBarGap) / 2);
    EXPECT_DOUBLE_EQ(wide.bandCentre(0), 60 + wide.bandWidth / 2);
    // The budget bar's right edge and the actual bar's left edge are the gap apart.
    EXPECT_DOUBLE_EQ((wide.actualOffset - wide.barWidth / 2) - (wide.budgetOffset + wide.barWidth / 2), kBarGap);

    EXPECT_DOUBLE_EQ(planLayout({QSizeF(2000, 250), 52, 16, 2}).barWidth, kMaxBarWidth) << "wide bands cap the bars";
    // No months must give zero widths, not a division by zero.
    const PlanLayout none = planLayout({QSizeF(640, 250), 52, 16, 0});
    EXPECT_DOUBLE_EQ(none.bandWidth, 0);
    EXPECT_DOUBLE_EQ(none.barWidth, 0);
    // The labels alone need 60 of a width of 20, so a plain subtraction would give a negative
    // plot.
    const PlanLayout tiny = planLayout({QSizeF(20, 10), 52, 16, 3});
    EXPECT_GE(tiny.plot.width(), 0) << "too small a chart gives an empty plot, not a negative one";
    EXPECT_GE(tiny.plot.height(), 0);
    EXPECT_GE(tiny.barWidth, 0);
}

TEST(PlanVsActualGeometry, ThePointerPicksTheMonthWhoseShareOfThePlotItIsIn)
{
    const QRectF plot(QPointF(60, 8), QPointF(660, 228)); // 600 wide
    // Each of the six months has 100 of the 600: 159.9 is still in the first, and 160 already
    // starts the second. The right edge would divide to 6, so it is counted to the last month, 5.
    const struct
    {
        double x;
        int months;
        std::optional<int> index;
    } rows[] = {
        {60, 6, 0},    // the left edge
        {159.9, 6, 0},
        {160, 6, 1},
        {660, 6, 5},   // exactly on the right edge: the last month
        {661, 6, {}},  // one point beyond
        {59, 6, {}},   // over the y labels
        {300, 0, {}},  // no months
    };
    for (const auto &r : rows)
        EXPECT_EQ(planHoverIndex(r.x, plot, r.months), r.index) << r.x << " of " << r.months;
    // The pointer is exactly on the left edge here, so only the missing width can rule it out.
    EXPECT_EQ(planHoverIndex(60, QRectF(60, 8, 0, 220), 3), std::nullopt) << "a plot without width";
}

TEST(PlanVsActualGeometry, TheReadoutIsCentredOnItsBandUnderThePlotTopAndKeptInsideTheChart)
{
    const QRectF plot(QPointF(60, 8), QPointF(660, 228));
    const QSizeF chart(660, 250);
    const QSizeF card(160, 70);
    // With a card 160 wide the left edge is the centre less 80. 300 gives 220, 70 would give -10
    // and is held at 0, and 640 would give 560 and is held at 660 - 160 = 500. The top is the
    // plot's 8 plus the spacing of 4.
    const struct
    {
        double centre;
        QRectF rect;
    } rows[] = {
        {300, QRectF(220, 12, 160, 70)},
        {70, QRectF(0, 12, 160, 70)},    // pushed in at the left
        {640, QRectF(500, 12, 160, 70)}, // and at the right
    };
    for (const auto &r : rows)
        EXPECT_EQ(planReadoutRect(r.centre, card, plot, chart, 4), r.rect) << r.centre;
    // Here the right limit is 660 - 800 = -140, left of the chart. The left limit of 0 has to win
    // over it, and the top behaves the same way with a card 300 high in a chart of 250.
    EXPECT_EQ(planReadoutRect(300, QSizeF(800, 300), plot, chart, 4).topLeft(), QPointF(0, 0))
        << "a card larger than the chart keeps its top-left corner inside";
}

} // namespace
} // namespace fenlark::insights::chart
