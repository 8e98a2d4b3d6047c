/*
 * Tests the plain functions behind the summary card, with no model or view: clamping counts, the
 * baseline and its progress, the minutes, the card's state, and the rows for pills and figures.
 * Most tests walk a table of inputs and expected results. The baseline test instead carries its
 * value from one row to the next, as a visit does.
 */
#include "features/inbox/summary/rules/InboxSummaryRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace fenlark::inbox {
namespace {

using ui::PageTone;

// Fractions are dropped, not rounded, so 12.9 gives 12. NaN and everything below zero give 0, and
// what is too large stops at kMaxInboxCount.
TEST(InboxSummaryRules, CountsAreTheirWholePartClampedToAnIntsRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    const struct
    {
        double count;
        qint64 clamped;
    } cases[] = {
        {12, 12}, {12.9, 12}, {0.4, 0}, {-3, 0}, {std::nan(""), 0}, {-inf, 0}, {inf, kMaxInboxCount}, {1e300, kMaxInboxCount},
        {double(kMaxInboxCount) + 10, kMaxInboxCount},
    };
    for (const auto &c : cases)
        EXPECT_EQ(clampedCount(c.count), c.clamped) << c.count;
    // Four lanes at the most still add up without overflow, and their texts are whole numbers.
    const LaneCounts huge = LaneCounts::clamped(inf, 1e300, 3e9, 5e12);
    EXPECT_EQ(huge.total(), 4 * kMaxInboxCount);
    // Four times 2147483647 is 8589934588; an eighth of that is 1073741823.5, which rounds up to
    // the number shown.
    EXPECT_EQ(toReviewText(huge.total()), u"to review · ~1073741824 min");
}

TEST(InboxSummaryRules, TheBaselineIsTakenOnceLoadedAndOnlyRises)
{
    // The worked visit: 12 loaded, 9 left, 2 arrive (11), later 15, then everything cleared.
    const struct
    {
        // Each row gives the input of one step, then the baseline, the cleared count and the text
        // expected after it.
        bool isLoaded;
        qint64 total;
        std::optional<qint64> baseline;
        qint64 cleared;
        bool showsRow;
        const char *text;
    } steps[] = {
        {false, 7, std::nullopt, 0, false, "0 of 7 cleared"},
        {true, 12, 12, 0, true, "0 of 12 cleared"},
        {true, 9, 12, 3, true, "3 of 12 cleared"},
        {true, 11, 12, 1, true, "1 of 12 cleared"},
        {true, 15, 15, 0, true, "0 of 15 cleared"},
        {true, 0, 15, 15, false, "15 of 15 cleared"},
        {false, 4, 15, 11, false, "11 of 15 cleared"},
    };
    // Carried through the loop, so the order of the rows matters: 12 survives the drop to 9 and
    // the rise to 11, and gives way only when 15 exceeds it. Going back to not loaded keeps 15.
    std::optional<qint64> baseline;
    for (const auto &s : steps) {
        baseline = updatedBaseline(baseline, s.isLoaded, s.total);
        EXPECT_EQ(baseline, s.baseline) << s.total;
        EXPECT_EQ(clearedCount(baseline, s.total), s.cleared) << s.total;
        // The row needs a loaded inbox and something left to review: it is hidden at a total of 0
        // even though 15 of 15 were cleared.
        EXPECT_EQ(showsClearedRow(s.isLoaded, baseline, s.total), s.showsRow) << s.total;
        // With no baseline yet the total stands in for it, hence "0 of 7" in the first step.
        EXPECT_EQ(clearedText(clearedCount(baseline, s.total), effectiveBaseline(baseline, s.total)), QLatin1String(s.text));
    }
    // A first loaded total of 0 is a baseline too; the locale writes large figures.
    EXPECT_EQ(updatedBaseline(std::nullopt, true, 0), 0);
    // With a baseline of 0 there is no progress to draw.
    EXPECT_FALSE(showsClearedRow(true, 0, 0));
    EXPECT_EQ(clearedText(1200, 4500), u"1,200 of 4,500 cleared");
}

// Minutes are the total divided by eight, rounded up and at least 1: 9 / 8 gives 2, and 0 still
// gives 1.
TEST(InboxSummaryRules, EightItemsTakeAMinute)
{
    const struct
    {
        qint64 total;
        qint64 minutes;
    } cases[] = {{0, 1}, {1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}};
    for (const auto &c : cases)
        EXPECT_EQ(reviewMinutes(c.total), c.minutes) << c.total;
    EXPECT_EQ(toReviewText(9), u"to review · ~2 min");
}

TEST(InboxSummaryRules, TheCardsStateFollowsLoadingAndTheTotal)
{
    // Not being loaded outweighs any total: 0 isn't yet "clear" and 5 isn't yet shown.
    EXPECT_EQ(summaryState(false, 0), SummaryState::Loading);
    EXPECT_EQ(summaryState(false, 5), SummaryState::Loading);
    EXPECT_EQ(summaryState(true, 0), SummaryState::Clear);
    EXPECT_EQ(summaryState(true, 5), SummaryState::Counting);
}

// What one pill or figure should look like. The title is left out because expectChoices derives it
// from the filter.
struct Shown
{
    InboxFilter filter;
    // Empty for the All pill, which carries no number; an empty lane has 0 instead.
    std::optional<qint64> count;
    PageTone tone;
    bool isSelected;
};

void expectChoices(const std::vector<LaneChoice> &choices, const std::vector<Shown> &expected)
{
    // Stops this helper when the sizes differ, so the loop never indexes past the shorter list.
    ASSERT_EQ(choices.size(), expected.size());
    for (std::size_t i = 0; i < choices.size(); ++i) {
        SCOPED_TRACE(choices[i].title.toStdString());
        EXPECT_EQ(choices[i].filter, expected[i].filter);
        EXPECT_EQ(choices[i].title, pillTitle(expected[i].filter));
        EXPECT_EQ(choices[i].count, expected[i].count);
        EXPECT_EQ(choices[i].tone, expected[i].tone);
        EXPECT_EQ(choices[i].isSelected, expected[i].isSelected);
    }
}

TEST(InboxSummaryRules, PillsShowAllTheLanesWithWorkAndTheChosenOne)
{
    using F = InboxFilter;
    // The counts are in lane order: pending, transfers, recurring, set-asides. Here the second and
    // fourth lanes are empty.
    const LaneCounts some{5, 0, 2, 0};
    const LaneCounts none{};
    // Hidden while loading, and when nothing is left under All.
    EXPECT_TRUE(filterPills(some, F::All, false).empty());
    EXPECT_TRUE(filterPills(none, F::All, true).empty());
    expectChoices(filterPills(some, F::All, true), {
                                                       {F::All, std::nullopt, PageTone::Muted, true},
                                                       {F::Pending, 5, PageTone::Warning, false},
                                                       {F::Recurring, 2, PageTone::Warning, false},
                                                   });
    // The chosen lane shows with nothing in it, muted; the other empty lanes stay hidden.
    expectChoices(filterPills(some, F::Transfers, true), {
                                                             {F::All, std::nullopt, PageTone::Muted, false},
                                                             {F::Pending, 5, PageTone::Warning, false},
                                                             {F::Transfers, 0, PageTone::Muted, true},
                                                             {F::Recurring, 2, PageTone::Warning, false},
                                                         });
    // Choosing an empty lane brings the pills back even with no work left, so there is a way back
    // to All.
    expectChoices(filterPills(none, F::Transfers, true), {
                                                             {F::All, std::nullopt, PageTone::Muted, false},
                                                             {F::Transfers, 0, PageTone::Muted, true},
                                                         });
}

TEST(InboxSummaryRules, FiguresShowTheFirstThreeLanesAlwaysAndSetAsidesWhenItCounts)
{
    using F = InboxFilter;
    // The tone follows the count and not the selection: a lane at 0 is muted, chosen or not.
    expectChoices(laneFigures({}, F::All), {
                                               {F::Pending, 0, PageTone::Muted, false},
                                               {F::Transfers, 0, PageTone::Muted, false},
                                               {F::Recurring, 0, PageTone::Muted, false},
                                           });
    expectChoices(laneFigures({}, F::Accruals), {
                                                    {F::Pending, 0, PageTone::Muted, false},
                                                    {F::Transfers, 0, PageTone::Muted, false},
                                                    {F::Recurring, 0, PageTone::Muted, false},
                                                    {F::Accruals, 0, PageTone::Muted, true},
                                                });
    EXPECT_EQ(laneFigures({1, 2, 3, 4}, F::Transfers).size(), 4u);
    // Rows keep lane order, so Transfers is at index 1.
    EXPECT_TRUE(laneFigures({1, 2, 3, 4}, F::Transfers)[1].isSelected);
    EXPECT_EQ(figureCountText(0, true), u"0");
    // Figures are written without a thousands separator, unlike the cleared text with its "1,200".
    EXPECT_EQ(figureCountText(1234, true), u"1234");
    EXPECT_EQ(figureCountText(7, false), u"–");
}

TEST(InboxSummaryRules, AFigureTogglesItsLaneWhileAPillOnlyChooses)
{
    using F = InboxFilter;
    EXPECT_EQ(figureChoice(F::Transfers, F::All), F::Transfers);
    EXPECT_EQ(figureChoice(F::Transfers, F::Pending), F::Transfers);
    EXPECT_EQ(figureChoice(F::Transfers, F::Transfers), F::All);
    EXPECT_EQ(pillChoice(F::Recurring, F::All), F::Recurring);
    EXPECT_EQ(pillChoice(F::All, F::Recurring), F::All);
    // Nullopt means there is nothing to ask for. A figure in the same place would go back to All.
    EXPECT_EQ(pillChoice(F::Recurring, F::Recurring), std::nullopt);
}

} // namespace
} // namespace fenlark::inbox
