// The hero's figures, income tone, legend and bar weights, its counts, and the ended header.
#include "features/recurring/rules/RecurringHero.h"

#include <gtest/gtest.h>

namespace fenlark::recurring::hero {
namespace {

// Texts are rounded to cents, but the tone is chosen from the unrounded inflow: 0.004 reads
// "$0.00" and is still Positive, while exactly 0 is Muted. The stale text brings its own
// separator, so it has to be empty when nothing is stale.
TEST(RecurringHeroTest, FiguresToneAndCounts)
{
    const struct
    {
        const char *name;
        double outflow;
        double inflow;
        int tracked;
        int stale;
        const char *spend;
        const char *income;
        ui::PageTone tone;
        const char *trackedText;
        const char *staleText;
    } cases[] = {
        {"a household", 2315.49, 4200, 12, 2, "$2,315.49", "$4,200.00", ui::PageTone::Positive, "12 tracked", " \u00B7 2 stale"},
        {"amounts under half a cent read as zero; the tone reads the raw inflow", 0.004, 0.004, 1, 1, "$0.00", "$0.00",
         ui::PageTone::Positive, "1 tracked", " \u00B7 1 stale"},
        {"no inflow is muted and no stale text", 10, 0, 0, 0, "$10.00", "$0.00", ui::PageTone::Muted, "0 tracked", ""},
    };
    for (const auto &c : cases) {
        // No segments are passed, so the legend has to stay empty even though the outflow is above
        // zero.
        const HeroView view = heroView(c.outflow, c.inflow, {}, c.tracked, c.stale);
        EXPECT_EQ(view.spendText, QString::fromUtf8(c.spend)) << c.name;
        EXPECT_EQ(view.incomeText, QString::fromUtf8(c.income)) << c.name;
        EXPECT_EQ(view.incomeTone, c.tone) << c.name;
        EXPECT_EQ(view.trackedText, QString::fromUtf8(c.trackedText)) << c.name;
        EXPECT_EQ(view.staleText, QString::fromUtf8(c.staleText)) << c.name;
        EXPECT_TRUE(view.entries.empty()) << c.name;
    }
}

// Entries keep the order of the segments and use the kind's short word, hence "Subs".
TEST(RecurringHeroTest, LegendAndBarFollowTheSegments)
{
    const HeroView view = heroView(100, 0, {{"bill", 90}, {"subscription", 8}, {"other", 2}}, 3, 0);
    ASSERT_EQ(view.entries.size(), 3u);
    EXPECT_EQ(view.entries[0], (LegendEntry{"bill", "Bills", "$90.00", RecurringTint::Bill}));
    EXPECT_EQ(view.entries[1], (LegendEntry{"subscription", "Subs", "$8.00", RecurringTint::Subscription}));
    EXPECT_EQ(view.entries[2], (LegendEntry{"other", "Other", "$2.00", RecurringTint::Other}));
    // Each weight is the segment's amount over the outflow passed in: 90 / 100, 8 / 100 and 2 /
    // 100.
    EXPECT_EQ(view.barWeights, (QList<qreal>{0.9, 0.08, 0.02}));

    // An outflow of 0 cannot be divided by, so the amounts 5 and 1 are ignored and each segment
    // weighs 1.
    EXPECT_EQ(heroView(0, 0, {{"bill", 5}, {"other", 1}}, 2, 0).barWeights, (QList<qreal>{1, 1})) << "no total: equal shares";
}

// The count is simply appended, so one series needs no wording of its own.
TEST(RecurringHeroTest, EndedHeaderTitle)
{
    EXPECT_EQ(endedHeaderTitle(12), QStringLiteral("Paused, archived & ended \u00B7 12"));
    EXPECT_EQ(endedHeaderTitle(1), QStringLiteral("Paused, archived & ended \u00B7 1"));
}

} // namespace
} // namespace fenlark::recurring::hero
