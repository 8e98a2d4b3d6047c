/*
 * Tests how the cash flow hero turns a month's totals into its title, figure, bars and comparison
 * line, and how the loading skeleton is measured. The tests start from currentMonthHero() and
 * replace the fields they are about. The comparison line is checked both as the plain list of
 * segments from cashFlowHeroComparison() and as the list and text the model publishes. The
 * skeleton tests at the end are pure arithmetic on widths.
 */
#include "CashFlowHeroFixtures.h"

#include "features/insights/cashflow/page/CashFlowSkeletonLayout.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <limits>

namespace fenlark::insights {
namespace {

using testing::currentMonthHero;
using testing::totals;
using Kind = CashFlowHeroSegment::Kind;
using Tone = cashflowhero::FigureTone;

// The sign of the net picks the wording, and the current month adds "so far". A net of 0 counts as
// kept. "Nothing yet" needs a month without money or transactions: two transactions that come to
// nothing are still "kept", with a figure of 0.
TEST(CashFlowHeroModelTest, TitleStatusAndFigureFollowTheMonthsNet)
{
    struct Case
    {
        const char *what;
        bool current;
        CashFlowTotals summary;
        const char *headline;
        const char *label;
        cashflowhero::FigureTone tone;
        // The size of the net without its sign, as headline and tone already say which way it
        // went: 0 in and 250 out gives 250 with Loss.
        double figure;
        bool noActivity;
    };
    const Case cases[] = {
        {"kept so far", true, totals(4200, 3000, 42), "THIS MONTH \u00B7 KEPT SO FAR", "This month, kept so far",
         Tone::Gain, 1200, false},
        {"kept", false, totals(4200, 3000, 42), "JUNE \u00B7 KEPT", "June, kept", Tone::Gain, 1200, false},
        {"overspent", false, totals(0, 250, 3), "JUNE \u00B7 OVERSPENT", "June, overspent", Tone::Loss, 250,
         false},
        {"overspent so far", true, totals(100, 350, 3), "THIS MONTH \u00B7 OVERSPENT SO FAR",
         "This month, overspent so far", Tone::Loss, 250, false},
        {"a net of exactly zero is kept", false, totals(500, 500, 9), "JUNE \u00B7 KEPT", "June, kept",
         Tone::Gain, 0, false},
        {"nothing moved", true, totals(0, 0, 0), "THIS MONTH \u00B7 NOTHING YET", "This month, nothing yet",
         Tone::Neutral, 0, true},
        {"counted but nothing moved", false, totals(0, 0, 2), "JUNE \u00B7 KEPT", "June, kept", Tone::Gain, 0,
         false},
    };
    for (const Case &c : cases) {
        // The month name stays "June" in each case; the current month's headline says "THIS MONTH"
        // in its place.
        CashFlowHeroInputs inputs = currentMonthHero();
        inputs.isCurrentMonth = c.current;
        inputs.summary = c.summary;
        CashFlowHeroModel model;
        model.setInputs(inputs);
        EXPECT_EQ(model.values().headline, QString::fromUtf8(c.headline)) << c.what;
        EXPECT_EQ(model.values().accessibleLabel, QString::fromUtf8(c.label)) << c.what;
        EXPECT_EQ(model.values().figureTone, c.tone) << c.what;
        EXPECT_DOUBLE_EQ(model.values().figureValue, c.figure) << c.what;
        EXPECT_EQ(model.values().noActivity, c.noActivity) << c.what;
    }
}

TEST(CashFlowHeroModelTest, NotesNameTheMonth)
{
    CashFlowHeroModel model;
    QSignalSpy changed(&model, &CashFlowHeroModel::changed);
    CashFlowHeroInputs inputs = currentMonthHero();
    inputs.isEstimate = true;
    model.setInputs(inputs);
    // All values are replaced with a single signal, however many of them differ.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(model.values().isEstimate);
    // The text is ready even though this month has activity; the noActivity flag is what tells
    // whether it applies.
    EXPECT_EQ(model.values().noActivityText, "No money has moved in June yet.");
    EXPECT_EQ(model.values().estimateNote, "Some of June's activity is still being totalled, so this figure may still move.");
    EXPECT_EQ(model.values().inAccessibleLabel, "Money in, $4,200.00");
    EXPECT_EQ(model.values().outAccessibleLabel, "Money out, $3,000.00");
    model.setInputs(inputs); // the same month again wakes nothing
    EXPECT_EQ(changed.count(), 1);
}

TEST(CashFlowHeroModelTest, BarsShareTheLargerOfIncomeAndSpending)
{
    struct Case
    {
        const char *what;
        CashFlowTotals summary;
        // Each side's share of the larger one: with 500 in and 2000 out, income gets 0.25 and
        // spending 1.
        double inFraction, outFraction;
        // The fraction times the track, with a floor of 8 for a positive amount: 1 against 10000
        // would be 0.03 points wide and is drawn at 8. An amount of zero or less gets no bar, so
        // the floor must not apply to it.
        double inWidth, outWidth; // in a 300-point track
    };
    const Case cases[] = {
        {"income larger", totals(1000, 250, 5), 1, 0.25, 300, 75},
        {"spend larger", totals(500, 2000, 5), 0.25, 1, 75, 300},
        {"a tiny amount is drawn 8 wide", totals(10000, 1, 5), 1, 0.0001, 300, 8},
        {"zero is not drawn", totals(800, 0, 5), 1, 0, 300, 0},
        {"negative is not drawn", totals(-5, 10, 5), 0, 1, 0, 300},
        // Nothing either way with transactions counted: a scale of a cent, both bars empty.
        {"both zero", totals(0, 0, 3), 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        CashFlowHeroInputs inputs = currentMonthHero();
        inputs.summary = c.summary;
        CashFlowHeroModel model;
        model.setInputs(inputs);
        EXPECT_DOUBLE_EQ(model.values().inFraction, c.inFraction) << c.what;
        EXPECT_DOUBLE_EQ(model.values().outFraction, c.outFraction) << c.what;
        // The amount is passed beside its fraction, so a tiny sum can be told from none.
        EXPECT_DOUBLE_EQ(model.barWidth(model.values().income, model.values().inFraction, 300), c.inWidth) << c.what;
        EXPECT_DOUBLE_EQ(model.barWidth(model.values().spend, model.values().outFraction, 300), c.outWidth) << c.what;
    }
    CashFlowHeroModel model;
    model.setInputs(currentMonthHero());
    // A track without width gives 0, not the minimum of 8, so nothing is drawn before layout has
    // given the bar any room.
    EXPECT_DOUBLE_EQ(model.barWidth(10, 1, 0), 0);
    // A cent against nothing fills the bar: the scale never drops below a cent.
    CashFlowHeroInputs cent = currentMonthHero();
    cent.summary = totals(0.004, 0, 1);
    model.setInputs(cent);
    // 0.004 is below the smallest scale of 0.01, so the fraction is 0.004 / 0.01 = 0.4. Divided by
    // itself it would fill the bar.
    EXPECT_DOUBLE_EQ(model.values().inFraction, 0.4);
}

// Puts the segments together as they are read, so a test can compare one string and leave the
// split into segments to others.
QString joined(const std::vector<CashFlowHeroSegment> &line)
{
    QString text;
    for (const CashFlowHeroSegment &segment : line)
        text += segment.text;
    return text;
}

TEST(CashFlowHeroModelTest, ComparisonLineFollowsItsRulesInOrder)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char *what;
        CashFlowTotals summary;
        CashFlowTotals comparison;
        // Given as input and not worked out from the totals, so a case can use any percentage to
        // test the format alone.
        double percent;
        std::optional<double> typical;
        const char *line;
    };
    const CashFlowTotals may{5200, 4165.9, 1034.1, 51};
    const CashFlowTotals mayOver{1000, 1250, -250, 12};
    const CashFlowTotals none{0, 0, 0, 0};
    // The format is chosen before rounding: 9.96 is below ten, gets one decimal and reads "10.0%",
    // while 10.4 reads "10%". Zero takes the down arrow, and so does NaN, which reads as "0%". A
    // month with no activity has no change to show and states the comparison's own result instead.
    // The typical month is appended only when above zero, and starts with a capital when it stands
    // alone.
    const Case cases[] = {
        {"up, with the typical month", totals(4200, 3000, 42), may, 16.04, 812.4,
         "\u25B2 16% vs $1,034.10 in May 1 - May 31 \u00B7 your typical month keeps $812"},
        {"without a typical month", totals(4200, 3000, 42), may, 16.04, std::nullopt,
         "\u25B2 16% vs $1,034.10 in May 1 - May 31"},
        {"zero shows the down arrow", totals(4200, 3000, 42), may, 0, std::nullopt,
         "\u25BC 0.0% vs $1,034.10 in May 1 - May 31"},
        {"one decimal below ten", totals(4200, 3000, 42), may, 9.96, std::nullopt,
         "\u25B2 10.0% vs $1,034.10 in May 1 - May 31"},
        {"whole from ten", totals(4200, 3000, 42), may, 10.4, std::nullopt,
         "\u25B2 10% vs $1,034.10 in May 1 - May 31"},
        {"down, the magnitude only", totals(1000, 900, 42), may, -90.3, std::nullopt,
         "\u25BC 90% vs $1,034.10 in May 1 - May 31"},
        {"not a number", totals(1000, 900, 42), may, nan, std::nullopt, "\u25BC 0% vs $1,034.10 in May 1 - May 31"},
        {"a negative comparison in parentheses", totals(100, 0, 2), mayOver, 140, std::nullopt,
         "\u25B2 140% vs ($250.00) in May 1 - May 31"},
        {"typical of zero or less is left out", totals(4200, 3000, 42), may, 16.04, 0.0,
         "\u25B2 16% vs $1,034.10 in May 1 - May 31"},
        {"negative typical", totals(4200, 3000, 42), may, 16.04, -20.0, "\u25B2 16% vs $1,034.10 in May 1 - May 31"},
        {"nothing to compare", totals(4200, 3000, 42), none, 0, std::nullopt, "No prior-month data to compare"},
        {"nothing to compare, typical appended", totals(4200, 3000, 42), none, 0, 812.4,
         "No prior-month data to compare \u00B7 your typical month keeps $812"},
        {"quiet month against a kept one", totals(0, 0, 0), may, 0, 812.4,
         "May 1 - May 31: $1,034.10 kept \u00B7 your typical month keeps $812"},
        {"quiet month against an overspent one", totals(0, 0, 0), mayOver, 0, std::nullopt,
         "May 1 - May 31: ($250.00) overspent"},
        {"quiet month, nothing to compare", totals(0, 0, 0), none, 0, 812.4, "Your typical month keeps $812"},
        {"quiet month, nothing at all", totals(0, 0, 0), none, 0, std::nullopt, ""},
    };
    for (const Case &c : cases) {
        CashFlowHeroInputs inputs = currentMonthHero();
        inputs.summary = c.summary;
        inputs.comparison = c.comparison;
        inputs.netPercentChange = c.percent;
        inputs.typicalKept = c.typical;
        EXPECT_EQ(joined(cashFlowHeroComparison(inputs)), QString::fromUtf8(c.line)) << c.what;
    }
}

// Beside "overspent" the arrow speaks of the overspend: a smaller one points down, in green.
TEST(CashFlowHeroModelTest, BetweenTwoOverspendsTheArrowFollowsTheOverspend)
{
    // A net of -1000, so each percentage below is easy to follow: 1880 spent against 1000 earned
    // is -880, an improvement of 12%.
    const CashFlowTotals aprilOver{2000, 3000, -1000, 40};
    // When both months are overspent, arrow and sign go opposite ways: +12 shows as down and
    // green, -12 as up and red. In the last two cases only one month is overspent, and the arrow
    // follows the sign again.
    const struct
    {
        const char *what;
        CashFlowTotals summary;
        CashFlowTotals comparison;
        double percent;
        const char *change;
        Kind kind;
    } cases[] = {
        {"a smaller overspend", totals(1000, 1880, 9), aprilOver, 12, "\u25BC 12%", Kind::Gain},
        {"a larger overspend", totals(1000, 2120, 9), aprilOver, -12, "\u25B2 12%", Kind::Loss},
        {"the same overspend", totals(1000, 2000, 9), aprilOver, 0, "\u25BC 0.0%", Kind::Gain},
        // Across kept and overspent the net's own direction still reads true.
        {"from overspent to kept", totals(3000, 2000, 9), aprilOver, 200, "\u25B2 200%", Kind::Gain},
        {"from kept to overspent", totals(1000, 2000, 9), totals(3000, 2000, 9), -200, "\u25BC 200%", Kind::Loss},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CashFlowHeroInputs inputs = currentMonthHero();
        inputs.summary = c.summary;
        inputs.comparison = c.comparison;
        inputs.netPercentChange = c.percent;
        const std::vector<CashFlowHeroSegment> line = cashFlowHeroComparison(inputs);
        // The first segment is read below, so an empty line must stop the test here.
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line[0].text, QString::fromUtf8(c.change));
        EXPECT_EQ(line[0].kind, c.kind);
    }
}

TEST(CashFlowHeroModelTest, TheChangeIsGreenWhenTheNetIsAtLeastTheComparisons)
{
    CashFlowHeroInputs inputs = currentMonthHero();
    const std::vector<CashFlowHeroSegment> up = cashFlowHeroComparison(inputs);
    // The change comes first, then " vs " and the amount. Code that colours the line relies on
    // these being separate segments.
    ASSERT_EQ(up.size(), 5u);
    EXPECT_EQ(up[0].kind, Kind::Gain);
    EXPECT_EQ(up[1], (CashFlowHeroSegment{" vs ", Kind::Literal}));
    EXPECT_EQ(up[2], (CashFlowHeroSegment{"$1,034.10", Kind::Amount}));
    EXPECT_EQ(up[3].kind, Kind::Literal);

    inputs.summary = totals(1034.1, 0, 3); // level with the comparison
    EXPECT_EQ(cashFlowHeroComparison(inputs)[0].kind, Kind::Gain);
    // The percentage is still the fixture's +16.04, yet the change is a loss because 1000 is less
    // than 1034.10: the kind comes from the two nets and not from the percentage.
    inputs.summary = totals(1000, 0, 3);
    EXPECT_EQ(cashFlowHeroComparison(inputs)[0].kind, Kind::Loss);

    CashFlowHeroModel model;
    model.setInputs(currentMonthHero());
    // The model hands the view a list of maps, with the kind as a number from
    // cashflowhero::SegmentKind. It must match the plain segments in count and order.
    const QVariantList segments = model.values().comparisonSegments;
    ASSERT_EQ(segments.size(), 5);
    EXPECT_EQ(segments[0].toMap().value("kind").toInt(), int(cashflowhero::SegmentKind::GainChange));
    EXPECT_EQ(segments[2].toMap().value("kind").toInt(), int(cashflowhero::SegmentKind::Amount));
    EXPECT_EQ(model.values().comparisonText, joined(cashFlowHeroComparison(currentMonthHero())));
}

TEST(CashFlowSkeletonLayoutTest, FlowRibbonsKeepRoomForTheLabels)
{
    // The labels get at least 150 and the ribbons what is left, never less than 0. At 170 that is
    // 170 - 20 - 150 = 0, and at 171 it is 1. At 600 the labels take 0.46 x 600 = 276, which
    // leaves 304.
    struct Case
    {
        double width, span;
    };
    // W − 20 − max(150, min(W − 92, 0.46 W)).
    const Case cases[] = {{100, 0}, {170, 0}, {171, 1}, {300, 130}, {600, 304}, {1152, 1152 - 20 - 0.46 * 1152}};
    for (const Case &c : cases)
        EXPECT_NEAR(skeleton::flowSpan(c.width), c.span, 1e-9) << c.width;
}

// Six bars and the five gaps between them must fill the width exactly. At 600 a gap is 36, the
// gaps take 180, and the remaining 420 gives six bars of 70.
TEST(CashFlowSkeletonLayoutTest, WeekBarsLeaveFiveGapsOfSixPercent)
{
    for (const double width : {600.0, 552.0, 1152.0}) {
        EXPECT_DOUBLE_EQ(skeleton::weekGap(width), 0.06 * width);
        EXPECT_NEAR(6 * skeleton::weekBarWidth(width) + 5 * skeleton::weekGap(width), width, 1e-9) << width;
    }
    EXPECT_DOUBLE_EQ(skeleton::weekBarWidth(600), 70);
}

TEST(CashFlowSkeletonLayoutTest, UpcomingLinesAndHeroBarsVaryByRow)
{
    // Titles repeat after three rows and subtitles after two, so five rows are enough to see both
    // start again.
    const double titles[] = {0.5, 0.4, 0.3, 0.5, 0.4};
    const double subtitles[] = {0.36, 0.28, 0.36, 0.28, 0.36};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(skeleton::upcomingTitleWidth(i, 200), 200 * titles[i]) << i;
        EXPECT_DOUBLE_EQ(skeleton::upcomingSubtitleWidth(i, 200), 200 * subtitles[i]) << i;
    }
    const CashFlowSkeletonLayout layout;
    EXPECT_DOUBLE_EQ(layout.heroBarWidth(0, 500), 500);
    // The second bar is 0.72 of the track, so the two placeholders differ in length as real bars
    // would.
    EXPECT_DOUBLE_EQ(layout.heroBarWidth(1, 500), 360);
    EXPECT_EQ(layout.flowTargets().size(), 5);
    EXPECT_EQ(layout.flowTargets()[1].toMap().value("top").toDouble(), 72);
    // One fraction for each of the six week bars measured above.
    EXPECT_EQ(layout.weekFractions().size(), 6);
}

} // namespace
} // namespace fenlark::insights
