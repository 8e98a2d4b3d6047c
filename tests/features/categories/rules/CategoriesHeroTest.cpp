// The hero's figures, pace, counts and the share of the month gone.
#include "features/categories/rules/CategoriesHero.h"

#include <gtest/gtest.h>

namespace fenlark::categories {
namespace {

using ui::PageTone;

// The month is the share already gone, half by default, so most cases compare spending with a pace
// of 0.5.
HeroInputs inputs(double spent, double budget, int count = 0, int over = 0, double month = 0.5)
{
    return {spent, budget, count, over, month, std::nullopt};
}

TEST(CategoriesHeroTest, ThePaceAgainstTheMonth)
{
    // At half the month 51% stays positive and 53% warns; at full spending a lead of 3 points
    // (0.97) warns and one of 2 points (0.98) does not. Net refunds count as zero, so -20 of 100
    // leaves 100, not 120, and 130 of 100 is capped at a full bar.
    const struct
    {
        const char *row;
        HeroInputs in;
        double fraction;
        PageTone tone;
        const char *left;
    } cases[] = {
        {"no budget", inputs(40, 0), 0, PageTone::Muted, ""},
        {"refunds exceed spending", inputs(-20, 100), 0, PageTone::Positive, "$100.00 left"},
        {"51 of 100 at half the month", inputs(51, 100), 0.51, PageTone::Positive, "$49.00 left"},
        {"53 of 100 at half the month", inputs(53, 100), 0.53, PageTone::Warning, "$47.00 left"},
        {"on the budget", inputs(100, 100, 0, 0, 0.97), 1, PageTone::Warning, "$0.00 left"},
        {"on the budget near the month's end", inputs(100, 100, 0, 0, 0.98), 1, PageTone::Positive, "$0.00 left"},
        {"over", inputs(130, 100), 1, PageTone::Negative, "$30.00 over"},
    };
    for (const auto &c : cases) {
        const HeroView v = heroView(c.in);
        EXPECT_DOUBLE_EQ(v.paceFraction, c.fraction) << c.row;
        EXPECT_EQ(v.paceTone, c.tone) << c.row;
        // The words are joined to the amount only when there is a budget; without one they are a
        // sentence of their own, checked below.
        EXPECT_EQ((v.leftAmount + (v.hasBudget ? v.leftText : QString())).toStdString(), c.left) << c.row;
    }
    const HeroView none = heroView(inputs(40, 0));
    EXPECT_EQ(none.budgetText.toStdString(), "Not set");
    EXPECT_EQ(none.leftText.toStdString(), "No budget set");
    EXPECT_FALSE(none.today) << "no tick without a budget";
    EXPECT_EQ(heroView(inputs(-20, 100)).spentText.toStdString(), "$0.00");
    HeroInputs withUncategorized = inputs(40, 100);
    EXPECT_EQ(heroView(withUncategorized).spentLabel.toStdString(), "Current spend");
    // The sign does not matter: a net refund without a category also makes the total incomplete.
    for (const double left : {46.99, -12.0}) {
        withUncategorized.uncategorized = left;
        EXPECT_EQ(heroView(withUncategorized).spentLabel.toStdString(), "Categorized spend") << left;
    }
    withUncategorized.uncategorized = 0.004;
    EXPECT_EQ(heroView(withUncategorized).spentLabel.toStdString(), "Current spend") << "less than a cent";
    // Spending is rounded to one decimal, 45.26 to 45.3, and the month is given as a whole
    // percentage.
    EXPECT_EQ(heroView(inputs(45.26, 100)).paceAccessibilityValue.toStdString(), "45.3% of budget used, 50% of the month elapsed");
}

TEST(CategoriesHeroTest, TheCounts)
{
    // The share on track is what is not over: 2 of 3 gives 67%. With no categories there is no
    // share to divide, and more over than counted, 5 of 2, stops at 0% instead of going negative.
    const struct
    {
        int count;
        int over;
        const char *text;
        const char *overText;
        const char *onTrack;
    } cases[] = {
        {1, 0, "1 category", "", " \u00B7 100% on track"},
        {0, 0, "0 categories", "", ""},
        {3, 1, "3 categories", "1", " \u00B7 67% on track"},
        {2, 5, "2 categories", "5", " \u00B7 0% on track"},
    };
    for (const auto &c : cases) {
        const HeroView v = heroView(inputs(0, 0, c.count, c.over));
        EXPECT_EQ(v.countText.toStdString(), c.text);
        EXPECT_EQ(v.overCountText.toStdString(), c.overText);
        EXPECT_EQ(v.onTrackText.toStdString(), c.onTrack);
    }
}

TEST(CategoriesHeroTest, ScopeTotalsAndTheMonthFraction)
{
    CategoryLine joint, personal, unscoped;
    joint.scope = "joint";
    joint.baseBudget = 100;
    joint.rollover = 50;
    joint.spent = 30;
    personal.scope = "personal";
    personal.baseBudget = 20;
    personal.spent = 25;
    unscoped.spent = 5;
    // The budget is 100 + 20, without the rollover of 50. Only the personal line is over, 25 of
    // 20; the unscoped one has no budget to exceed.
    const HeroInputs in = HeroInputs::fromGroups({{"g", "G", {joint, personal, unscoped}}}, true, 0.5);
    EXPECT_EQ(in.budget, 120) << "base budgets only";
    EXPECT_EQ(in.overCount, 1);
    ASSERT_TRUE(in.scopeTotals);
    // A line without a scope counts as joint: 30 + 5.
    EXPECT_EQ(in.scopeTotals->jointSpent, 35);
    EXPECT_EQ(in.scopeTotals->personalBudget, 20);
    // With the flag off the totals by scope are left out altogether.
    EXPECT_FALSE(HeroInputs::fromGroups({{"g", "G", {joint}}}, false, 0.5).scopeTotals);

    // The current day counts as gone, so the first of January is 1/31 rather than 0 and the last
    // day of a month gives exactly 1.
    EXPECT_DOUBLE_EQ(monthElapsedFraction(QDate(2025, 1, 1)), 1.0 / 31);
    EXPECT_DOUBLE_EQ(monthElapsedFraction(QDate(2025, 2, 28)), 1);
    EXPECT_DOUBLE_EQ(monthElapsedFraction(QDate(2025, 4, 15)), 0.5);
}

} // namespace
} // namespace fenlark::categories
