/*
 * Feeds hand-made MonthAnalytics values to makeMonthInsights and compares the whole list of
 * insights, with kind, title, note and tone. Cases start from quietMonth(), which triggers
 * nothing, and change only the fields one insight depends on, so an unexpected extra insight fails
 * the case as well. Category movements travel separately, as a list of trends built by moved().
 * The last test calls rankInsights directly to check order, limit and the one insight it drops.
 */
#include "features/insights/rules/MonthInsights.h"

#include <gtest/gtest.h>

#include <vector>

namespace fenlark::insights {
namespace {

using Kind = AnalyticsInsightKind;
using Tone = AnalyticsTone;
using Tense = AnalyticsMonthTense;

// A month with activity in which nothing stands out.
MonthAnalytics quietMonth(Tense tense = Tense::Past)
{
    MonthAnalytics a;
    // The key follows the tense because the notes print the month's name.
    a.monthKey = tense == Tense::InProgress ? "2025-03" : "2025-02";
    a.tense = tense;
    a.hasActivity = true;
    a.totalExpenseActual = 1000;
    a.grossSpend = 1000;
    for (int i = 0; i < 5; ++i)
        a.slices.push_back({"c" + std::to_string(i), "Cat", {}, {}, 200, 0, 20, false, {}});
    a.paceStats.basis = tense == Tense::InProgress ? AnalyticsPaceBasis::Linear : AnalyticsPaceBasis::Actual;
    return a;
}

// The direction text is left empty, so "jumped" or "dropped" has to come from the numbers. The
// current amount is passed before the previous one.
AnalyticsCategoryTrend moved(const char *name, double percent, double current, double previous)
{
    return {name, name, "", percent, current, previous};
}

TEST(MonthInsights, EachInsightAndItsCondition)
{
    struct Case
    {
        const char *name;
        MonthAnalytics analytics;
        std::vector<AnalyticsCategoryTrend> trends;
        std::vector<AnalyticsInsight> expected;
    };
    // push_back stores a copy of the analytics, so a block can go on changing its own value for
    // the next case without touching the one already stored.
    std::vector<Case> cases;
    {
        auto a = quietMonth();
        cases.push_back({"steady", a, {},
                         {{Kind::Steady, "Steady month",
                           "Nothing unusual stood out this cycle. Your spending looks in line with your normal pattern.", Tone::Neutral}}});
        a.hasActivity = false;
        // A comparison 50 percent above usual would be worth an insight in an active month.
        // Without activity, the Empty insight stands alone.
        a.usual = AnalyticsUsualComparison{100, 3, 50};
        cases.push_back({"no activity, past", a, {}, {{Kind::Empty, "No activity to analyze yet", "No transactions were recorded in February 2025.", Tone::Neutral}}});
    }
    {
        auto a = quietMonth(Tense::InProgress);
        a.hasActivity = false;
        cases.push_back({"no activity, current", a, {},
                         {{Kind::Empty, "No activity to analyze yet", "Transactions recorded in March 2025 will appear here as they land.", Tone::Neutral}}});
    }
    {
        auto a = quietMonth();
        // The threshold is 10 percent and includes 10 itself: 9.9 leaves the month steady. The
        // usual amount is derived from the 1,000 spent so that it agrees with the percentage, 1000
        // / 1.1 being 909.09.
        a.usual = AnalyticsUsualComparison{1000 / 1.099, 3, 9.9};
        cases.push_back({"usual by 9.9 %", a, {}, {{Kind::Steady, "Steady month",
                                                   "Nothing unusual stood out this cycle. Your spending looks in line with your normal pattern.", Tone::Neutral}}});
        a.usual = AnalyticsUsualComparison{1000 / 1.1, 3, 10};
        cases.push_back({"usual by 10 %", a, {},
                         {{Kind::VsUsual, "Spent more than usual", "You spent $1,000.00 in February 2025 — 10% above your 3-month average of $909.09.", Tone::Caution}}});
    }
    {
        auto a = quietMonth(Tense::InProgress);
        a.usual = AnalyticsUsualComparison{1250, 2, -20};
        // The label supplies the "by March 15" in the note; a month in progress is compared up to
        // the day reached, not with whole months.
        a.throughDayLabel = QStringLiteral("March 15");
        cases.push_back({"less than usual so far", a, {},
                         {{Kind::VsUsual, "Spending less than usual", "You've spent $1,000.00 so far — 20% below the $1,250.00 you usually spend by March 15.", Tone::Good}}});
    }
    {
        auto a = quietMonth(Tense::InProgress);
        // A category at 0 partway through the month may simply not have been paid yet, so a fall
        // of 100 percent says nothing until the month is over. The same trend counts once the
        // tense is Past.
        cases.push_back({"mover skipped while in progress", a, {moved("Dining", -100, 0, 200)},
                         {{Kind::Steady, "Steady month",
                           "Nothing unusual stood out this cycle. Your spending looks in line with your normal pattern.", Tone::Neutral}}});
        a.tense = Tense::Past;
        a.monthKey = "2025-02";
        cases.push_back({"mover of a past month", a, {moved("Dining", -100, 0, 200)},
                         {{Kind::Mover, "Dining dropped", "Dining fell 100% — ($200.00) versus last month.", Tone::Good}}});
    }
    {
        // The four largest moves in money: the first of them reaching 15 % wins; the fifth is never read.
        auto a = quietMonth();
        // By size of move the order is Huge 298, Large 240, Big 140, Mid 100, Fourth 32, Small 8.
        // Huge comes first but reaches only 14.9 percent, so Large is taken. Fourth and Small pass
        // 15 percent but lie outside the four.
        cases.push_back({"mover ranking", a,
                         {moved("Small", 80, 18, 10), moved("Big", 14, 1140, 1000), moved("Mid", 20, 600, 500),
                          moved("Large", 40, 840, 600), moved("Fourth", 16, 232, 200), moved("Huge", 14.9, 2298, 2000)},
                         {{Kind::Mover, "Large jumped", "Large rose 40% — +$240.00 versus last month.", Tone::Caution}}});
    }
    {
        struct Savings
        {
            double spend;
            AnalyticsInsight insight;
        };
        // Of 4,000 earned, spending 3,000 keeps 25 percent and spending 3,300 keeps 17.5, printed
        // as 18. At 4,400 the rate is negative, and the note gives the 400 overspent instead of a
        // percentage.
        for (const Savings &s : std::vector<Savings>{
                 {3000, {Kind::Savings, "Healthy savings rate", "You kept 25% of your income ($1,000.00) in February 2025.", Tone::Good}},
                 {3300, {Kind::Savings, "Tight savings month", "You kept 18% of your income ($700.00) in February 2025.", Tone::Caution}},
                 {4400, {Kind::Savings, "Spending outpaced income", "You spent $400.00 more than you earned in February 2025.", Tone::Risk}}}) {
            auto a = quietMonth();
            a.totalIncomeActual = 4000;
            a.totalExpenseActual = s.spend;
            a.grossSpend = s.spend;
            a.savingsRate = (4000 - s.spend) / 4000 * 100;
            cases.push_back({"savings", a, {}, {s.insight}});
        }
    }
    {
        auto a = quietMonth();
        a.totalExpenseBudget = 800;
        // 1,000 spent against 800 is 125 percent, reported as 25 percent and $200.00 over.
        a.paceStats.actualUtilization = 125;
        cases.push_back({"finished over", a, {},
                         {{Kind::BudgetPace, "Finished over budget", "February 2025 closed about 25% over plan — $200.00 above target.", Tone::Caution}}});
    }
    {
        auto a = quietMonth();
        // The rows are deliberately not in order of size. The first three as listed add up to 40 +
        // 15 + 10 = 65, while the three largest would give 90. The insight relies on slices
        // arriving already sorted.
        a.slices = {{"a", "A", {}, {}, 400, 0, 40, false, {}}, {"b", "B", {}, {}, 150, 0, 15, false, {}},
                    {"c", "C", {}, {}, 100, 0, 10, false, {}}, {"d", "D", {}, {}, 350, 0, 35, false, {}}};
        cases.push_back({"concentrated at 65", a, {},
                         {{Kind::Concentration, "Spending was concentrated",
                           "Your top 3 categories made up 65% of spending. Review the flexible categories before treating that as a problem.", Tone::Neutral}}});
    }
    {
        auto a = quietMonth();
        // Two months under budget are not yet worth a mention; the third is.
        a.disciplineStreak = 2;
        cases.push_back({"streak of 2", a, {}, {{Kind::Steady, "Steady month",
                                                "Nothing unusual stood out this cycle. Your spending looks in line with your normal pattern.", Tone::Neutral}}});
        a.disciplineStreak = 3;
        cases.push_back({"streak of 3", a, {}, {{Kind::Streak, "On a roll", "3 months in a row finishing at or under budget. Keep it up.", Tone::Good}}});
    }
    for (const Case &c : cases)
        EXPECT_EQ(makeMonthInsights(c.analytics, c.trends), c.expected) << c.name;
}

// Being 20 percent below usual would normally earn a good insight. Next to a projected overrun it
// would send the opposite message, so only the pace insight remains.
TEST(MonthInsights, ProjectedOverDropsAGoodUsualMonthAndKeepsThePace)
{
    auto a = quietMonth(Tense::InProgress);
    a.usual = AnalyticsUsualComparison{1250, 2, -20};
    a.totalExpenseBudget = 1500;
    // The fields are projected spend, basis, baseline months, and the utilization so far and
    // projected: 1000 / 1500 is 66.7 percent and 2250 / 1500 is 150. The note's $750.00 is 2250 -
    // 1500.
    a.paceStats = {2250, AnalyticsPaceBasis::Pattern, 3, 66.7, 150};
    const auto insights = makeMonthInsights(a, {});
    ASSERT_EQ(insights.size(), 1u);
    EXPECT_EQ(insights[0].kind, Kind::BudgetPace);
    EXPECT_EQ(insights[0].title, u"On pace to go over budget");
    EXPECT_EQ(insights[0].note, u"If the rest of the month goes like usual, you'll finish about 50% over plan — roughly $750.00 above target.");

    // The basis changes how the note opens, not the figures in it.
    a.paceStats.basis = AnalyticsPaceBasis::Linear;
    EXPECT_TRUE(makeMonthInsights(a, {}).at(0).note.startsWith(u"At your current rate you'll finish about 50% over plan"));
}

TEST(MonthInsights, RankingByTone)
{
    const auto insight = [](const char *title, Tone tone, Kind kind = Kind::Steady) { return AnalyticsInsight{kind, title, "", tone}; };
    struct Case
    {
        std::vector<AnalyticsInsight> insights;
        bool projectedOver;
        std::vector<QString> titles;
    };
    // Risk comes before caution, and neutral before good. Insights of equal tone keep the order
    // they came in, so "good 1" beats "good 2". With projectedOver set, a good VsUsual insight is
    // removed before the limit of 2 applies, and nothing takes its place.
    const std::vector<Case> cases = {
        {{insight("good", Tone::Good), insight("caution", Tone::Caution), insight("risk", Tone::Risk)}, false, {"risk", "caution"}},
        {{insight("good 1", Tone::Good), insight("good 2", Tone::Good), insight("neutral", Tone::Neutral)}, false, {"neutral", "good 1"}},
        {{insight("less", Tone::Good, Kind::VsUsual), insight("good", Tone::Good)}, true, {"good"}},
        {{insight("less", Tone::Good, Kind::VsUsual), insight("good", Tone::Good)}, false, {"less", "good"}},
    };
    for (const Case &c : cases) {
        std::vector<QString> titles;
        for (const auto &i : rankInsights(c.insights, c.projectedOver, 2))
            titles.push_back(i.title);
        EXPECT_EQ(titles, c.titles);
    }
}

} // namespace
} // namespace fenlark::insights
