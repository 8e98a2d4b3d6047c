// The queue's working state: what a row's choices make of an item's type, category and lines,
// how pinned lines carry the row's category, and where a newly made category lands.
#include "QueueFixtures.h"

#include "features/inbox/queue/rules/InboxQueueState.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

namespace fenlark::inbox::testing {
namespace {

using fenlark::testing::CaseName;
using fenlark::testing::NamedCase;

// The cases are filled by position, with the base's name in the inner braces first, so the order
// of these fields is part of how the table below is read.
struct EffectiveCase : NamedCase
{
    ReviewQueueItem item;
    InboxQueueState state;
    std::optional<std::string> categoryId;
    std::vector<std::pair<std::string, std::string>> lines; // category, amount text
    bool splitOpen = false;
};

// The suggestion is removed so that the item's current category is the only one left to fall back
// on.
ReviewQueueItem withCategory(ReviewQueueItem item, const std::string &name)
{
    item.suggestedCategory.reset();
    item.category = ReviewCategorySummary{"cat_cur", name, "Expense", {}, {}};
    return item;
}

// The three lines add up to the whole amount: 60 + 25.5 + 14.5 = 100. They are stored negative,
// like the charge, while the drafts are expected to show them without a sign.
ReviewQueueItem splitItem()
{
    ReviewQueueItem item = queueItem("t_split", -100);
    item.isCategorySplit = true;
    item.categoryLines = std::vector<records::TransactionCategoryLine>{{"cat_food", -60}, {"cat_fuel", -25.5}, {"cat_home", -14.5}};
    return item;
}

InboxQueueState typed(const std::string &id, const std::string &type)
{
    InboxQueueState state;
    state.typeOverrides[id] = type;
    return state;
}

class EffectiveChoices : public ::testing::TestWithParam<EffectiveCase>
{};

TEST_P(EffectiveChoices, FollowTheRowsOverridesElseTheItem)
{
    const EffectiveCase &c = GetParam();
    EXPECT_EQ(c.state.effectiveCategoryId(c.item), c.categoryId);
    const std::vector<CategoryLineDraft> lines = c.state.effectiveLines(c.item);
    std::vector<std::pair<std::string, std::string>> got;
    // Line ids are left out of the comparison; they have their own test below.
    for (const CategoryLineDraft &line : lines)
        got.emplace_back(line.categoryId, line.amount);
    EXPECT_EQ(got, c.lines);
    EXPECT_EQ(c.state.isSplitOpen(c.item), c.splitOpen);
}

// A category named "Uncategorized" counts as none, whatever its case or outer spaces. Changing the
// type drops the item's category, while choosing its own type again keeps it. An amount such as
// -3.14159, which has no exact cents, becomes "0.00" and is not rounded to 3.14.
INSTANTIATE_TEST_SUITE_P(
    Queue, EffectiveChoices,
    ::testing::Values(
        EffectiveCase{{"suggestion"}, queueItem("t1"), {}, "cat_food", {{"cat_food", "42.50"}}},
        EffectiveCase{{"currentCategory"}, withCategory(queueItem("t1"), "Rent"), {}, "cat_cur", {{"cat_cur", "42.50"}}},
        EffectiveCase{{"uncategorizedWithSpaces"}, withCategory(queueItem("t1"), " uNcategorized "), {}, std::nullopt, {{"", "42.50"}}},
        EffectiveCase{{"typeChangedDropsTheItemsCategory"}, queueItem("t1", 80), typed("t1", "Refund/Return"), std::nullopt, {{"", "80.00"}}},
        EffectiveCase{{"ownTypeChosenAgainBringsItBack"}, queueItem("t1", 80), typed("t1", "Income"), "cat_food", {{"cat_food", "80.00"}}},
        EffectiveCase{{"categoryOverrideWins"}, queueItem("t1"), [] {
                          // The changed type alone would leave the row without a category, so this
                          // case shows that the explicit choice is looked at first.
                          InboxQueueState s = typed("t1", "Refund/Return");
                          s.categoryOverrides["t1"] = "cat_fuel";
                          return s;
                      }(), "cat_fuel", {{"cat_fuel", "42.50"}}},
        EffectiveCase{{"amountWithoutExactCents"}, queueItem("t1", -3.14159), {}, "cat_food", {{"cat_food", "0.00"}}},
        EffectiveCase{{"itemsOwnSplitOpensTheEditor"}, splitItem(), {}, "cat_food",
                      {{"cat_food", "60.00"}, {"cat_fuel", "25.50"}, {"cat_home", "14.50"}}, true},
        EffectiveCase{{"editorClosedByTheUser"}, splitItem(), [] {
                          InboxQueueState s;
                          // A stored false differs from no entry: it beats the item's own split,
                          // which would open the editor. The three lines are still returned.
                          s.splitOpen["t_split"] = false;
                          return s;
                      }(), "cat_food", {{"cat_food", "60.00"}, {"cat_fuel", "25.50"}, {"cat_home", "14.50"}}, false},
        EffectiveCase{{"pinnedLinesWin"}, splitItem(), [] {
                          InboxQueueState s;
                          // A single pinned line replaces the item's three. With one line left
                          // there is no split to show, so the editor is closed even though the
                          // item itself is marked as split.
                          s.lineOverrides["t_split"] = {{"l1", "cat_fuel", "100.00"}};
                          s.categoryOverrides["t_split"] = "cat_fuel";
                          return s;
                      }(), "cat_fuel", {{"cat_fuel", "100.00"}}, false}),
    CaseName{});

TEST(InboxQueueState, LineIdsAreStablePerTransactionAndCategory)
{
    const std::string id = InboxQueueState::lineId("t1", "cat_food");
    EXPECT_EQ(InboxQueueState::lineId("t1", "cat_food"), id);
    EXPECT_NE(InboxQueueState::lineId("t1", "cat_fuel"), id);
    EXPECT_NE(InboxQueueState::lineId("t2", "cat_food"), id);
    // An unsplit row's line is keyed by the fixed word "primary" and not by its category, cat_food
    // here, so its id stays the same when the category changes.
    EXPECT_EQ(InboxQueueState().effectiveLines(queueItem("t1")).front().id, InboxQueueState::lineId("t1", "primary"));
}

TEST(InboxQueueState, PinnedLinesCarryTheFirstLinesCategoryAsTheRows)
{
    InboxQueueState state;
    state.setLines({{"a", "cat_fuel", "10.00"}, {"b", "cat_food", ""}}, "t1");
    EXPECT_EQ(state.categoryOverrides.at("t1"), "cat_fuel");
    // The second call has to remove the cat_fuel stored by the first. Merely skipping the empty
    // category would leave the row with a category that none of its lines has.
    state.setLines({{"a", "", "10.00"}, {"b", "cat_food", ""}}, "t1");
    EXPECT_FALSE(state.categoryOverrides.count("t1")) << "a first line without a category leaves the row without one";
    EXPECT_EQ(state.lineOverrides.at("t1").size(), 2u);
}

// An empty rowCategory means the row must end with no category override at all, which is not the
// same as an override holding an empty string.
struct CreatedCase : NamedCase
{
    bool pinned = false; // three lines pinned for t1
    int lineIndex = 0;
    std::vector<std::string> lineCategories; // after
    std::optional<std::string> rowCategory;  // after
};

class CreatedCategory : public ::testing::TestWithParam<CreatedCase>
{};

TEST_P(CreatedCategory, LandsOnTheLineItWasAskedFor)
{
    const CreatedCase &c = GetParam();
    InboxQueueState state;
    if (c.pinned)
        state.lineOverrides["t1"] = {{"a", "cat_food", "10.00"}, {"b", "", ""}, {"c", "", ""}};
    state.applyCreatedCategory("t1", c.lineIndex, "cat_new");
    std::vector<std::string> lines;
    // The lookup is guarded because at() throws on a missing key. With nothing pinned the list
    // stays empty, which is what the cases without lines expect.
    if (state.lineOverrides.count("t1")) {
        for (const auto &line : state.lineOverrides.at("t1"))
            lines.push_back(line.categoryId);
    }
    EXPECT_EQ(lines, c.lineCategories);
    EXPECT_EQ(state.categoryOverrides.count("t1") ? std::optional(state.categoryOverrides.at("t1")) : std::nullopt, c.rowCategory);
}

INSTANTIATE_TEST_SUITE_P(
    Queue, CreatedCategory,
    ::testing::Values(CreatedCase{{"splitLineTwoSetsOnlyThatLine"}, true, 2, {"cat_food", "", "cat_new"}, std::nullopt},
                      CreatedCase{{"lineZeroSetsTheLineAndTheRow"}, true, 0, {"cat_new", "", ""}, "cat_new"},
                      CreatedCase{{"noLinesLineZeroSetsTheRow"}, false, 0, {}, "cat_new"},
                      CreatedCase{{"noLinesOtherLineChangesNothing"}, false, 2, {}, std::nullopt},
                      CreatedCase{{"indexPastTheLinesChangesNothing"}, true, 3, {"cat_food", "", ""}, std::nullopt}),
    CaseName{});

} // namespace
} // namespace fenlark::inbox::testing
