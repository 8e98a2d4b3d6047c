// The inbox page's rules: what a review tab does, which lanes show, the arrangement by window
// width and content with the columns' widths, the receipts trail, the lane headers and the rows'
// texts.
#include "features/inbox/rules/InboxPageRules.h"

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

// Calls the page's rules as plain functions, with no window, model or store behind them, and
// compares what they return. Rules with many cases run from a table in one loop that prints the
// failing row's inputs; the rest are direct calls. State is carried from call to call in the
// receipts test alone, where each returned trail is passed into the next call. The current day is
// passed in as text, so no result depends on when the tests run.
TEST(InboxPageRules, AReviewTabPicksTheFilterOrTheRulesEditorByExactText)
{
    // An empty filter means the tab leaves the filter as it is, which goes with opening the rules
    // editor. Any text that is not matched falls back to All, and case and spaces count: "Rules"
    // and " rules" both give All, not the editor.
    const std::optional<InboxFilter> unchanged;
    const struct
    {
        const char *tab;
        ReviewTabEffect effect;
    } cases[] = {
        {"rules", {true, unchanged}},
        {"auto", {false, InboxFilter::Pending}},
        {"pending", {false, InboxFilter::Pending}},
        {"transfers", {false, InboxFilter::Transfers}},
        {"recurring", {false, InboxFilter::Recurring}},
        {"accruals", {false, InboxFilter::Accruals}},
        {"Rules", {false, InboxFilter::All}},
        {"Pending", {false, InboxFilter::All}},
        {" rules", {false, InboxFilter::All}},
        {"", {false, InboxFilter::All}},
        {"all", {false, InboxFilter::All}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reviewTabEffect(QString::fromUtf8(c.tab)), c.effect) << '"' << c.tab << '"';
}

TEST(InboxPageRules, AChosenLaneShowsEvenEmptyAndAllShowsOnlyLanesWithWork)
{
    // A lane that is chosen by name shows whatever its count, here 0, so that its empty state can
    // be seen.
    EXPECT_TRUE(showsLane(InboxFilter::Transfers, InboxFilter::Transfers, 0));
    EXPECT_FALSE(showsLane(InboxFilter::Transfers, InboxFilter::Pending, 4)) << "another lane's work";
    // Under All the count decides: one item shows the lane, none hides it.
    EXPECT_TRUE(showsLane(InboxFilter::All, InboxFilter::Pending, 1));
    EXPECT_FALSE(showsLane(InboxFilter::All, InboxFilter::Pending, 0));
}

TEST(InboxPageRules, TheArrangementFollowsTheWindowWidthAndWhatThereIsToShow)
{
    using A = InboxArrangement;
    // The bound is 1280 inclusive. Main and second content at 1280 give two columns, and at 1279
    // one. Main content alone stays in one column however wide the window. Without main content,
    // side by side needs both the second content and the auto lane as well as the width; anything
    // less becomes a side column, even with nothing to show.
    const struct
    {
        double width;
        bool main, second, autoLane;
        A arrangement;
    } cases[] = {
        {1280, true, true, false, A::TwoColumns},
        {1280, true, false, true, A::TwoColumns},
        {1279, true, true, true, A::SingleColumn},
        {1440, true, false, false, A::SingleColumn},
        {1280, false, true, true, A::SideBySide},
        {1279, false, true, true, A::SideColumn},
        {1440, false, true, false, A::SideColumn},
        {1440, false, false, true, A::SideColumn},
        {1440, false, false, false, A::SideColumn},
    };
    // The content width is left out of these inputs, so the rows test the window width and the
    // three flags alone.
    for (const auto &c : cases)
        EXPECT_EQ(inboxArrangement({c.width, c.main, c.second, c.autoLane}), c.arrangement)
            << c.width << " main " << c.main << " second " << c.second << " auto " << c.autoLane;

    // A wide window whose content column leaves the main column under 640 points keeps one
    // column: beside the sidebar a 1280 window's rows had titles of one letter.
    for (const auto &[content, arrangement] : std::vector<std::pair<double, A>>{{992, A::SingleColumn}, {1092, A::SingleColumn},
                                                                                 {1093, A::TwoColumns}, {1152, A::TwoColumns}})
        EXPECT_EQ(inboxArrangement({1440, true, true, true, content}), arrangement) << content;
}

TEST(InboxPageRules, TheMainColumnTakesOnePointFiveFiveOfTwoPointFiveFiveOfTheWidthLessTheGap)
{
    // The gap is 40, so 1100 leaves 1060 to share: about 644.3 for the main column and 415.7 for
    // the side. The same sum explains the content bound tested above: 1092 gives a main column of
    // about 639.5, just under 640, and 1093 gives about 640.1.
    const ColumnWidths widths = twoColumnWidths(1100);
    EXPECT_DOUBLE_EQ(widths.main, 1060 * 1.55 / 2.55);
    EXPECT_DOUBLE_EQ(widths.side, 1060 / 2.55);
    // 30 less the gap would be negative, so the result is the default value instead of negative
    // widths.
    EXPECT_EQ(twoColumnWidths(30), ColumnWidths{}) << "narrower than the gap: nothing";
    // Side by side splits what the gap leaves in half: (1100 - 40) / 2 = 530.
    EXPECT_DOUBLE_EQ(sideBySideWidth(1100), 530);
}

// Keeps the trail's order, so one comparison checks order, length and repeated ids together.
std::vector<std::string> ids(const std::vector<InboxReceipt> &receipts)
{
    std::vector<std::string> out;
    for (const auto &r : receipts)
        out.push_back(r.id);
    return out;
}

TEST(InboxPageRules, TheTrailKeepsFiveReceiptsNewestFirstEachIdOnce)
{
    std::vector<InboxReceipt> trail;
    for (const char *id : {"a", "b", "c", "d", "e"})
        trail = withReceipt(trail, {id, InboxReceipt::Kind::Confirmed, id, "", -1});
    EXPECT_EQ(ids(trail), (std::vector<std::string>{"e", "d", "c", "b", "a"}));

    // The trail already holds five, so adding "f" at the front drops "a" from the end.
    trail = withReceipt(trail, {"f", InboxReceipt::Kind::Transfer, "f", "", 5});
    EXPECT_EQ(ids(trail), (std::vector<std::string>{"f", "e", "d", "c", "b"})) << "the sixth pushes out the oldest";

    // "c" is taken out of its old place before it goes to the front, so the length stays five and
    // "b", the oldest, is not pushed out.
    trail = withReceipt(trail, {"c", InboxReceipt::Kind::Transfer, "again", "linked", 7});
    EXPECT_EQ(ids(trail), (std::vector<std::string>{"c", "f", "e", "d", "b"})) << "a repeated id moves to the top";
    EXPECT_EQ(trail.front().name, "again") << "and replaces the earlier receipt";
}

TEST(InboxPageRules, ALaneHeaderCarriesItsCountFromOne)
{
    // The dot and the number come as one piece: at zero both go and the bare title is left. Large
    // counts are grouped, so 1234 reads "1,234".
    EXPECT_EQ(laneHeaderTitle(InboxFilter::Pending, 12), QStringLiteral("Needs review \u00B7 12"));
    EXPECT_EQ(laneHeaderTitle(InboxFilter::Pending, 1), QStringLiteral("Needs review \u00B7 1"));
    EXPECT_EQ(laneHeaderTitle(InboxFilter::Pending, 0), QStringLiteral("Needs review"));
    EXPECT_EQ(laneHeaderTitle(InboxFilter::Transfers, 0), QStringLiteral("Possible transfers"));
    EXPECT_EQ(laneHeaderTitle(InboxFilter::Accruals, 1234), QStringLiteral("Set-asides \u00B7 1,234"));
    EXPECT_EQ(laneDescription(InboxFilter::Recurring), QStringLiteral("Confirm to power forecasts and price-change alerts."));
}

TEST(InboxPageRules, RowTextsAndTones)
{
    // The bound lies at half a cent: 0.004 would show as zero and does not count as positive,
    // while 0.005 does.
    EXPECT_FALSE(isPositiveAmount(0.004));
    EXPECT_TRUE(isPositiveAmount(0.005));
    EXPECT_FALSE(isPositiveAmount(-3));
    // The year is added only when it differs from the current day's, and text that is not a date
    // comes back unchanged.
    EXPECT_EQ(inboxDayLabel("2025-03-04", "2025-03-15"), QStringLiteral("Mar 4"));
    EXPECT_EQ(inboxDayLabel("2024-12-30", "2025-03-15"), QStringLiteral("Dec 30, 2024"));
    EXPECT_EQ(inboxDayLabel("soon", "2025-03-15"), QStringLiteral("soon"));
    EXPECT_EQ(autoCategorizedAccessibilityLabel("Coffee Bar", "$4.50", "Dining", "rule"),
              QStringLiteral("Coffee Bar, $4.50, filed to Dining by rule"));
    // Only the exact text "Income" gives the income type; everything else tried here, the
    // lower-case form included, becomes an expense.
    EXPECT_EQ(newCategoryType("Income"), QStringLiteral("income"));
    EXPECT_EQ(newCategoryType("income"), QStringLiteral("expense")) << "the backend's type text, exactly";
    EXPECT_EQ(newCategoryType("Refund/Return"), QStringLiteral("expense"));
}

} // namespace
} // namespace fenlark::inbox::testing
