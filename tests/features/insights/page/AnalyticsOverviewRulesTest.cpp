// What the analytics overview says: the hero by the month's tense and figures, the rows of its
// three sections, the texts that follow the month, and which of figures, notice or placeholder
// shows.
#include "OverviewFixtures.h"

#include "features/insights/page/AnalyticsOverviewRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fenlark::insights {
namespace {

using Tense = AnalyticsMonthTense;
using Color = AnalyticsFigureColor;
using ui::PageMoneyStyle;
using ui::PageTone;

// Builds a month whose key, tense and figures agree. The expected texts in the tables rest on the
// keys chosen here: a future month is April, a past one February and the one in progress March, so
// changing a key breaks sentences far below.
MonthAnalytics month(Tense tense, double spent, double budget, bool activity = true)
{
    MonthAnalytics a;
    a.monthKey = tense == Tense::Future ? "2025-04" : tense == Tense::Past ? "2025-02" : "2025-03";
    a.tense = tense;
    a.totalExpenseActual = spent;
    a.totalExpenseBudget = budget;
    a.hasActivity = activity;
    // Guarded because a month without a budget has nothing to divide by; it stays at 0. With 1250
    // spent of 1000 this gives 125, the percent the "past over" case expects.
    a.paceStats.actualUtilization = budget > 0 ? spent / budget * 100 : 0;
    // A month in progress starts out with no basis for a projection, so a test that wants one has
    // to go through projected() or set the basis itself.
    a.paceStats.basis = tense == Tense::InProgress ? AnalyticsPaceBasis::TooEarly : AnalyticsPaceBasis::Actual;
    return a;
}

// Turns the in-progress month into one with a linear projection. It goes through month() first so
// that the key, the activity flag and the utilization so far are already consistent.
MonthAnalytics projected(double spent, double budget, double projection)
{
    MonthAnalytics a = month(Tense::InProgress, spent, budget);
    a.paceStats.basis = AnalyticsPaceBasis::Linear;
    a.paceStats.projectedSpend = projection;
    // Without a budget the projected utilization keeps its default, and the hero must then fall
    // back to the sentence about the missing budget. With 1180 projected on 1000 it becomes 118,
    // the "118%" the sentence leads with.
    if (budget > 0)
        a.paceStats.projectedUtilization = projection / budget * 100;
    return a;
}

// Derives the name from the key, as it is passed to the views, so the label and the month in a
// case cannot drift apart.
QString nameOf(const MonthAnalytics &a)
{
    return monthNameLabel(a.monthKey);
}

// Runs the hero through each branch of tense, budget and activity. A past month is judged by what
// was spent, a month in progress by its projection if it has one, and a future month shows its
// budget in place of spending.
TEST(AnalyticsHeroRules, FiguresAndSentenceFollowTheMonth)
{
    struct Case
    {
        const char *name;
        MonthAnalytics analytics;
        QString left;
        double leftAmount;
        // Empty means the hero must have no second figure at all, which is different from a figure
        // of zero: "past exactly on budget" expects a real figure of 0.
        std::optional<HeroFigure> right;
        // The coloured start of the sentence, kept apart from the rest. Where it is filled, the
        // sentence begins with a space, so "118%" and " of the $1,000 budget at the current pace"
        // join into one line.
        QString lead;
        Color leadColor;
        QString sentence;
        // False for a future month and for one in progress with no activity, where there is
        // nothing to compare yet. A past month keeps the comparison even when nothing was recorded
        // in it.
        bool comparison;
    };
    // The edges worth keeping: spending 1000 of 1000 counts as under budget by 0 and is positive,
    // not over. A past month without activity shows its plain budget of 1000 instead of claiming
    // to be 1000 under. A projection without a budget stays in the neutral ink colour, since there
    // is nothing to judge it against.
    const Case cases[] = {
        {"future", month(Tense::Future, 0, 2000, false), "Budget for April", 2000, std::nullopt, "", Color::Ink,
         "April hasn't started yet.", false},
        {"past over", month(Tense::Past, 1250, 1000), "Spent in February", 1250,
         HeroFigure{"Over budget by", 250, PageMoneyStyle::Full, true, Color::Negative}, "", Color::Ink,
         "125% of the $1,000 budget used", true},
        {"past exactly on budget", month(Tense::Past, 1000, 1000), "Spent in February", 1000,
         HeroFigure{"Under budget by", 0, PageMoneyStyle::Full, true, Color::Positive}, "", Color::Ink,
         "100% of the $1,000 budget used", true},
        {"past budget, nothing spent", month(Tense::Past, 0, 1000, false), "Spent in February", 0,
         HeroFigure{"Budget", 1000, PageMoneyStyle::Whole, false, Color::Ink}, "", Color::Ink,
         "Nothing was recorded in February.", true},
        {"past, no budget", month(Tense::Past, 640, 0), "Spent in February", 640, std::nullopt, "", Color::Ink,
         "No budget was set for February.", true},
        {"in progress, nothing yet", month(Tense::InProgress, 0, 0, false), "Spent in March", 0, std::nullopt, "",
         Color::Ink, "Nothing has been spent in March yet.", false},
        {"projected over", projected(590, 1000, 1180), "Spent in March", 590,
         HeroFigure{"Projected", 1180, PageMoneyStyle::ApproximateWhole, true, Color::Negative}, "118%", Color::Negative,
         " of the $1,000 budget at the current pace", true},
        {"projected under", projected(450, 1000, 900), "Spent in March", 450,
         HeroFigure{"Projected", 900, PageMoneyStyle::ApproximateWhole, true, Color::Positive}, "90%", Color::Positive,
         " of the $1,000 budget at the current pace", true},
        {"projected, no budget", projected(250, 0, 500), "Spent in March", 250,
         HeroFigure{"Projected", 500, PageMoneyStyle::ApproximateWhole, true, Color::Ink}, "", Color::Ink,
         "No budget is set for March.", true},
        {"too early to project", month(Tense::InProgress, 200, 1000), "Spent in March", 200,
         HeroFigure{"Budget", 1000, PageMoneyStyle::Whole, false, Color::Ink}, "", Color::Ink,
         "20% of the $1,000 budget used so far. Too early to project.", true},
    };
    for (const Case &c : cases) {
        // Names the case in any failure below, as the expectations themselves do not say which row
        // they belong to.
        SCOPED_TRACE(c.name);
        const auto hero = AnalyticsHeroView::make(c.analytics, nameOf(c.analytics));
        EXPECT_EQ(hero.left.label, c.left);
        EXPECT_EQ(hero.left.amount, c.leftAmount);
        // Style and accessible label do not vary by case, so they are checked here instead of
        // being repeated in the table.
        EXPECT_EQ(hero.left.style, PageMoneyStyle::Full);
        EXPECT_EQ(hero.right, c.right);
        EXPECT_EQ(hero.sentenceLead, c.lead);
        EXPECT_EQ(hero.leadColor, c.leadColor);
        EXPECT_EQ(hero.sentence, c.sentence);
        EXPECT_EQ(hero.showsComparison, c.comparison);
        EXPECT_EQ(hero.accessibleLabel, "Spending in " + nameOf(c.analytics));
    }
}

// The note explains a projection built on earlier months, so it needs both the pattern basis and a
// month in progress. The stack needs segments and a month that has begun. Starting from one month
// that meets all of this, the test takes away one condition at a time.
TEST(AnalyticsHeroRules, StackAndProjectionNoteOnlyWhereTheyMeanSomething)
{
    MonthAnalytics pattern = projected(590, 1000, 1180);
    pattern.paceStats.basis = AnalyticsPaceBasis::Pattern;
    // This count is what the note prints as "last 4 months".
    pattern.paceStats.baselineMonths = 4;
    pattern.spendStack = {{"rent", "Rent", 590, std::nullopt, 100, false}};
    const auto hero = AnalyticsHeroView::make(pattern, "March");
    EXPECT_EQ(hero.projectionNote,
              "Projection: spent so far plus what you usually spend in the rest of a month (last 4 months).");
    EXPECT_TRUE(hero.showsStack);

    // The same figures on the linear basis: the projection is still shown elsewhere in the hero,
    // but the note stays empty.
    EXPECT_EQ(AnalyticsHeroView::make(projected(590, 1000, 1180), "March").projectionNote, "");
    // The copies keep the pattern basis and the segment, so the tense alone can account for the
    // missing note and the hidden stack.
    MonthAnalytics past = pattern;
    past.tense = Tense::Past;
    EXPECT_EQ(AnalyticsHeroView::make(past, "March").projectionNote, "");
    MonthAnalytics future = pattern;
    future.tense = Tense::Future;
    EXPECT_FALSE(AnalyticsHeroView::make(future, "April").showsStack);
}

// Covers the two small blocks beside the hero's figures: how far the month is from the usual one,
// and how many months in a row stayed on budget.
TEST(AnalyticsHeroRules, UsualComparisonAndStreakBlocks)
{
    struct Case
    {
        const char *name;
        Tense tense;
        std::optional<double> change; // none: no usual month
        // The day a month in progress has reached. Without it the note falls back to "By this
        // point".
        std::optional<QString> throughDay;
        QString value;
        Color color;
        QString note;
    };
    // The text uses the rounded percent while the colour follows the sign and size: 12.6 reads as
    // 13% in amber, 20 is already red, and below the usual is green. At 0.4 and -0.4 the percent
    // rounds to 0, so both read "In line", yet they keep the colour of their side.
    const Case cases[] = {
        {"rounded up, amber", Tense::InProgress, 12.6, QString("March 15"), "13% above", Color::Warning, "By March 15, vs $1,200"},
        {"twenty, red", Tense::InProgress, 20, QString("March 15"), "20% above", Color::Negative, "By March 15, vs $1,200"},
        {"below, green", Tense::Past, -35, std::nullopt, "35% below", Color::Positive, "6-month average $1,200"},
        {"in line above", Tense::Past, 0.4, std::nullopt, "In line", Color::Warning, "6-month average $1,200"},
        {"in line below", Tense::Past, -0.4, std::nullopt, "In line", Color::Positive, "6-month average $1,200"},
        {"no day reached", Tense::InProgress, 15, std::nullopt, "15% above", Color::Warning, "By this point, vs $1,200"},
        {"no usual month", Tense::Past, std::nullopt, std::nullopt, "—", Color::Ink, "Not enough history yet"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The percent is taken from the change set below and not worked out from the spending:
        // 1300 against a usual 1200 would be about 8%, which no row expects.
        MonthAnalytics a = month(c.tense, 1300, 1500);
        // Left unset, the month has no usual comparison, and the block shows a dash with the note
        // about missing history.
        if (c.change)
            a.usual = AnalyticsUsualComparison{1200, 6, *c.change};
        a.throughDayLabel = c.throughDay;
        const auto usual = AnalyticsHeroView::make(a, nameOf(a)).usual;
        EXPECT_EQ(usual.title, "vs your usual");
        EXPECT_EQ(usual.value, c.value);
        EXPECT_EQ(usual.color, c.color);
        EXPECT_EQ(usual.note, c.note);
    }

    // A month with no activity reads as a dash even though a comparison of 50% is present;
    // otherwise an empty month would be measured against the usual one.
    MonthAnalytics quiet = month(Tense::Past, 0, 1000, false);
    quiet.usual = AnalyticsUsualComparison{1200, 6, 50};
    EXPECT_EQ(AnalyticsHeroView::make(quiet, "February").usual.value, "—");

    // Zero and seven take the plural and one the singular. Zero is still written out as a streak
    // and does not turn into a dash.
    for (const auto &[streak, text] : {std::pair{0, "0 months"}, std::pair{1, "1 month"}, std::pair{7, "7 months"}}) {
        MonthAnalytics a = month(Tense::Past, 900, 1000);
        a.disciplineStreak = streak;
        const auto block = AnalyticsHeroView::make(a, "February").streak;
        EXPECT_EQ(block.title, "On-budget streak");
        EXPECT_EQ(block.value, text);
        EXPECT_EQ(block.note, "Through February");
    }
    // While the month is running it cannot be counted as finished, so the note explains the streak
    // instead of naming the month it runs through.
    EXPECT_EQ(AnalyticsHeroView::make(month(Tense::InProgress, 1, 10), "March").streak.note,
              "Months in a row at or under plan");
}

// A percent that is not finite or no whole number could hold reads as a dash, never as the
// digits of a 300-place number.
TEST(AnalyticsHeroRules, UnshowablePercentsReadAsADash)
{
    // Each of the four places that print a percent gets one bad value, because a single unguarded
    // path is enough to let the digits through.
    const double infinity = std::numeric_limits<double>::infinity();
    MonthAnalytics past = month(Tense::Past, 1250, 1000);
    past.paceStats.actualUtilization = infinity;
    EXPECT_EQ(AnalyticsHeroView::make(past, "February").sentence, "—% of the $1,000 budget used");

    MonthAnalytics huge = projected(590, 1000, 1180);
    // This value is finite, so a check for infinity and NaN alone would pass it. The range has to
    // be checked before it is turned into a whole number.
    huge.paceStats.projectedUtilization = 1e300;
    EXPECT_EQ(AnalyticsHeroView::make(huge, "March").sentenceLead, "—%");

    MonthAnalytics usual = month(Tense::Past, 1250, 1000);
    // NaN compares false with everything, so without a check of its own it would slip past the
    // thresholds for above, below and in line.
    usual.usual = AnalyticsUsualComparison{1200, 6, std::nan("")};
    EXPECT_EQ(AnalyticsHeroView::make(usual, "February").usual.value, "—");

    MonthAnalytics slices = month(Tense::Past, 100, 0);
    // The NaN stands in the place of the share. The budget of 0 is valid, so the second half of
    // the subtitle must still read normally.
    slices.slices = {{"a", "A", std::nullopt, std::nullopt, 100, 0, std::nan(""), false, std::nullopt}};
    EXPECT_EQ(CategorySectionView::make(slices, "", "").rows.front().subtitle, "—% of spending · no budget");
}

// Widths share out what the bar has left after the gaps, and then no segment may be thinner than
// the minimum. The gap and the minimum are both 3 here. For 50, 25 and 25 in 106, two gaps leave
// 100, so the widths equal the percents.
TEST(AnalyticsHeroRules, SpendStackWidthsAndLabel)
{
    EXPECT_EQ(spendStackWidths({100}, 300, 3, 3), QList<qreal>({300}));
    // One gap leaves 297, all of which goes to the full segment. The empty one is raised to 3 so
    // that it stays visible, without taking anything from its neighbour.
    EXPECT_EQ(spendStackWidths({0, 100}, 300, 3, 3), QList<qreal>({3, 297}));
    EXPECT_EQ(spendStackWidths({50, 25, 25}, 106, 3, 3), QList<qreal>({50, 25, 25}));
    EXPECT_EQ(spendStackWidths({50, 50}, 2, 3, 3), QList<qreal>({3, 3})); // no room: slivers, cut by the bar
    EXPECT_TRUE(spendStackWidths({}, 300, 3, 3).isEmpty());

    // The label keeps the order of the segments, rounds to whole dollars (449.6 reads as $450) and
    // names the rest like any other category.
    const std::vector<AnalyticsSpendSegment> segments = {{"rent", "Rent", 1800, std::nullopt, 80, false},
                                                         {"__rest__", "Everything else", 449.6, std::nullopt, 20, true}};
    EXPECT_EQ(spendStackAccessibleLabel(segments), "Spending by category: Rent $1,800, Everything else $450");
    EXPECT_EQ(spendStackAccessibleLabel({}), "Spending by category: ");
}

// The title is built from the id, so a row in the view can be traced back to its item.
AnalyticsWatchItem item(const std::string &id, AnalyticsTone tone)
{
    return {id, QString::fromStdString(id) + " over", "note", tone};
}

// Watch items come first and insights after them, in one list. When there is nothing to list, a
// single muted row takes their place.
TEST(AnalyticsWatchRules, ItemsThenInsightsOrOneNote)
{
    MonthAnalytics a = month(Tense::InProgress, 100, 100);
    a.watchItems = {item("a", AnalyticsTone::Caution), item("b", AnalyticsTone::Risk), item("c", AnalyticsTone::Neutral)};
    a.insights = {{AnalyticsInsightKind::Savings, "Spending outpaced income", "n", AnalyticsTone::Risk},
                  {AnalyticsInsightKind::Steady, "Steady", "n", AnalyticsTone::Good}};
    const auto view = WatchSectionView::make(a, "March");
    // The count in the title covers the three items and leaves out the two insights, although all
    // five become rows.
    EXPECT_EQ(view.title, "What to watch · 3");
    // Stops the test here on a wrong size, since the loop below indexes the five dividers by row
    // and the later lines read fixed positions.
    ASSERT_EQ(view.rows.size(), 5u);
    const std::vector<bool> dividers = {true, true, true, true, false};
    for (std::size_t i = 0; i < view.rows.size(); ++i)
        EXPECT_EQ(view.rows[i].showsDivider, dividers[i]) << i;
    // The first text joins the item's id and title, and the plain id is carried separately.
    // Caution turns into the warning tone.
    EXPECT_EQ(view.rows[0], (WatchRow{"a-a over", true, "a", PageTone::Warning, "a over", "note", true}));
    EXPECT_EQ(view.rows[1].tone, PageTone::Negative);
    // Insights are marked as not being items. Their tones map the same way: risk is negative and
    // good is positive.
    EXPECT_FALSE(view.rows[3].isItem);
    EXPECT_EQ(view.rows[3].tone, PageTone::Negative);
    EXPECT_EQ(view.rows[4].tone, PageTone::Positive);

    struct Case
    {
        Tense tense;
        bool insights;
        QString title;
        QString note;
    };
    // With nothing to count, the title drops its number, and for a past month it also changes its
    // wording. The future case is given insights on purpose, to show that the tense wins over
    // them.
    for (const Case &c : {Case{Tense::Past, false, "What stood out", "Nothing needs attention"},
                          Case{Tense::Future, true, "What to watch", "Nothing to watch until April starts"}}) {
        MonthAnalytics quiet = month(c.tense, 0, 0, false);
        if (c.insights)
            quiet.insights = a.insights; // a future month's insights are not shown
        const auto empty = WatchSectionView::make(quiet, nameOf(quiet));
        EXPECT_EQ(empty.title, c.title);
        // Compares the whole list, so an extra row would fail here as well as a wrong note. The
        // only row has no divider, having nothing below it.
        EXPECT_EQ(empty.rows, (std::vector<WatchRow>{{"nothing", false, "", PageTone::Muted, c.note, "", false}}));
    }
}

// Checks the amount, its tone and the tone of the line for one trend, then which of the two
// figures the section builds.
TEST(AnalyticsTrendsRules, FiguresOfTheThreeMonths)
{
    struct Case
    {
        double amount;
        PageTone tone;
        QString text;
        PageTone line;
    };
    // Gains carry a plus and losses stand in parentheses. An amount of 0.004 rounds to $0.00 and
    // so loses its plus. The line follows a positive or negative tone, but a warning is drawn
    // muted although the amount keeps its warning tone.
    for (const Case &c : {Case{1234.5, PageTone::Positive, "+$1,234.50", PageTone::Positive},
                          Case{-80, PageTone::Negative, "($80.00)", PageTone::Negative},
                          Case{0.004, PageTone::Muted, "$0.00", PageTone::Muted},
                          Case{12, PageTone::Warning, "+$12.00", PageTone::Muted}}) {
        const auto figure = TrendFigureView::make("Net worth", testing::trendStat(c.amount, c.tone, {1, 2}), "");
        EXPECT_EQ(figure.amountText, c.text);
        EXPECT_EQ(figure.tone, c.tone);
        EXPECT_EQ(figure.lineTone, c.line);
    }

    // A stat marked as partial, with a single value. The same one is passed to both figures to
    // show that the note about full history belongs to net worth and never appears on investments.
    const auto partial = testing::trendStat(10, PageTone::Positive, {1}, true);
    const auto onlyNetWorth = TrendsSectionView::make(partial, std::nullopt);
    ASSERT_TRUE(onlyNetWorth.netWorth);
    EXPECT_EQ(onlyNetWorth.netWorth->label, "Net worth");
    EXPECT_EQ(onlyNetWorth.netWorth->note, "Accounts with full history only");
    EXPECT_EQ(onlyNetWorth.netWorth->values, QList<qreal>({1}));
    EXPECT_FALSE(onlyNetWorth.investments);

    const auto onlyInvestments = TrendsSectionView::make(std::nullopt, partial);
    ASSERT_TRUE(onlyInvestments.investments);
    EXPECT_EQ(onlyInvestments.investments->label, "Investments");
    EXPECT_EQ(onlyInvestments.investments->note, "");
    // With neither stat the section disappears as a whole instead of standing empty.
    EXPECT_FALSE(TrendsSectionView::make(std::nullopt, std::nullopt).shown());
}

// Takes share, budgeted and amount in that order, while the slice itself is filled with amount,
// budgeted and share. All three are doubles, so a swap would compile without a word.
AnalyticsSlice slice(const std::string &id, double share, double budgeted, double amount)
{
    return {id, QString::fromStdString(id), std::string("#22C55E"), std::string("\U0001F6D2"), amount, budgeted, share,
            false, std::nullopt};
}

// Each row tells the share of spending and then one standing: over, under, no budget, or smaller
// categories for the aggregate.
TEST(AnalyticsCategoryRules, SliceRowsTellShareAndBudgetStanding)
{
    MonthAnalytics a = month(Tense::Past, 1000, 0);
    AnalyticsSlice aggregate{"__other__", "Other (3)", std::nullopt, std::nullopt, 60, 0, 12.5, true, std::nullopt};
    AnalyticsSlice fresh = slice("new", 12.5, 0, 30);
    // The final flag marks a category with no spending in the period compared with, which gives a
    // "New" chip in place of a percent.
    fresh.change = AnalyticsChange{0, 0, 30, true};
    a.slices = {slice("over", 12.5, 300, 340), slice("even", 12.5, 300, 300), slice("free", 12.5, 0, 75), fresh, aggregate};
    const auto view = CategorySectionView::make(a, "unused", "vs January 2025");
    EXPECT_TRUE(view.hasTotal);
    // The total is the month's spending and not the sum of the slices, which here add up to 805.
    EXPECT_EQ(view.total, 1000);
    ASSERT_EQ(view.rows.size(), 5u);
    // A share of 12.5 rounds up to 13. The amount over is 340 less the budget of 300. A slice that
    // meets its budget exactly counts as under by zero, as in the hero.
    EXPECT_EQ(view.rows[0].subtitle, "13% of spending · over by $40.00");
    EXPECT_EQ(view.rows[1].subtitle, "13% of spending · under by $0.00");
    EXPECT_EQ(view.rows[2].subtitle, "13% of spending · no budget");
    EXPECT_EQ(view.rows[0].categoryId, "over");
    EXPECT_EQ(view.rows[0].emoji, "\U0001F6D2");
    EXPECT_EQ(view.rows[0].colorText, "#22C55E");
    // The comparison label given to make() is reused inside the chip's explanation. Slices without
    // a change get no chip.
    EXPECT_EQ(view.rows[3].chip, (AnalyticsChangeChip{"New", true, "No spending vs January 2025"}));
    EXPECT_FALSE(view.rows[0].chip);
    EXPECT_EQ(view.rows[4].subtitle, "13% of spending · smaller categories");
    EXPECT_EQ(view.rows[4].categoryId, ""); // the aggregate opens nothing
    EXPECT_EQ(view.rows[4].emoji, "");
    EXPECT_TRUE(view.rows[3].showsDivider);
    EXPECT_FALSE(view.rows[4].showsDivider);
}

// Refunds larger than the spending leave a negative total. It must still be shown, together with
// the empty text, because there are no slices to list.
TEST(AnalyticsCategoryRules, EmptyTextAndRefunds)
{
    MonthAnalytics refunds = month(Tense::Past, -25, 0);
    refunds.creditTotal = -25;
    const auto withRefunds = CategorySectionView::make(refunds, "No spending was recorded in February.", "");
    EXPECT_TRUE(withRefunds.hasTotal);
    EXPECT_EQ(withRefunds.total, -25);
    // The empty row comes first and the refunds row after it, so the first one needs a divider.
    ASSERT_EQ(withRefunds.rows.size(), 2u);
    EXPECT_EQ(withRefunds.rows[0].kind, CategoryRow::Kind::Empty);
    EXPECT_EQ(withRefunds.rows[0].title, "No spending was recorded in February.");
    EXPECT_TRUE(withRefunds.rows[0].showsDivider);
    EXPECT_EQ(withRefunds.rows[1].kind, CategoryRow::Kind::Refunds);
    EXPECT_EQ(withRefunds.rows[1].title, "Refunds exceeding spending");
    EXPECT_EQ(withRefunds.rows[1].subtitle, "Categories with more refunds than spending this month");
    EXPECT_EQ(withRefunds.rows[1].trailingText, "($25.00)");
    EXPECT_FALSE(withRefunds.rows[1].showsDivider);

    // Without spending, slices or credit there is no total to show, and the empty row stands
    // alone.
    const auto nothing = CategorySectionView::make(month(Tense::Past, 0, 0, false), "Empty", "");
    EXPECT_FALSE(nothing.hasTotal);
    ASSERT_EQ(nothing.rows.size(), 1u);
    EXPECT_FALSE(nothing.rows[0].showsDivider);
}

// The month in progress is compared with the same days of the month before and leaves out the
// year. The other tenses name the whole previous month with its year, so January 2025 is not
// confused with another January.
TEST(AnalyticsOverviewRules, TextsFollowTheTenseAndTheMonthBefore)
{
    struct Case
    {
        Tense tense;
        const char *month;
        const char *previous;
        QString comparison;
        QString empty;
    };
    for (const Case &c : {Case{Tense::InProgress, "2025-03", "2025-02", "vs the same days of February",
                               "No spending recorded this month yet."},
                          Case{Tense::Past, "2025-02", "2025-01", "vs January 2025", "No spending was recorded in February."},
                          Case{Tense::Future, "2025-04", "2025-03", "vs March 2025", "April hasn't started yet."}}) {
        const auto texts = OverviewMonthTexts::make(c.tense, monthNameLabel(c.month), std::string(c.previous));
        EXPECT_EQ(texts.comparisonLabel, c.comparison);
        EXPECT_EQ(texts.emptyText, c.empty);
    }
}

// The order of the checks is the rule: figures of the displayed month win over an error, an error
// shows only while connected, and everything else is the placeholder.
TEST(AnalyticsOverviewRules, FiguresOfTheDisplayedMonthComeFirst)
{
    using S = AnalyticsOverviewState;
    struct Case
    {
        const char *name;
        // A payload for a month other than the displayed March counts as having none, so
        // February's figures never stand in for March's.
        const char *payloadMonth; // none: no payload yet
        bool error;
        bool connected;
        S state;
    };
    const Case cases[] = {
        {"figures of the month", "2025-03", false, true, S::Sections},
        {"figures and an error", "2025-03", true, true, S::Sections},
        {"another month's figures, failed", "2025-02", true, true, S::Failure},
        {"failed while connecting", nullptr, true, false, S::Skeleton},
        {"another month's figures, loading", "2025-02", false, true, S::Skeleton},
        {"nothing yet", nullptr, false, true, S::Skeleton},
    };
    for (const Case &c : cases) {
        AnalyticsOverviewInput input;
        // Only the payload's month matters for the choice, so its figures can be empty. A null
        // name leaves the payload unset.
        if (c.payloadMonth)
            input.payload = testing::emptyPayload(c.payloadMonth, "2025-01");
        input.displayedMonth = "2025-03";
        input.selectedMonth = "2025-03";
        if (c.error)
            input.errorMessage = QString("Couldn't load analytics. Try again.");
        input.connected = c.connected;
        EXPECT_EQ(overviewState(input), c.state) << c.name;
    }
}

} // namespace
} // namespace fenlark::insights
