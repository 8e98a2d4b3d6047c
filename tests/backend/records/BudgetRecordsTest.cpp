/*
 * Checks how budget rows of one category are merged, when a rollover counts as carry-in, and how
 * the three budget records decode. The merge tests build their input with row(), which derives the
 * difference and share, and compare the result with figures worked out by hand. The decoding tests
 * take a complete JSON sample and replace or drop single keys through with(), so a failure can be
 * tied to one reason and one path. The samples are shared constants that the tests read but do not
 * change.
 */
#include "backend/records/BudgetRolloverMonthlySummary.h"
#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "backend/records/CategoryMonthlyTrend.h"
#include "backend/records/RecordCodec.h"

#include "RecordJson.h"
#include "RoundTrip.h"

#include <gtest/gtest.h>

using namespace fenlark::records;
using namespace fenlark::records::testing;

namespace {

// Derives difference and percentUsed from the two amounts, but takes the status as given, so a
// test can pass one that contradicts the figures. A budget of zero or less gives a share of 0 and
// avoids the division: row("c2", 0, 10) has difference -10 and percentUsed 0.
CategoryBudgetBreakdownItem row(std::string id, double budgeted, double actual, std::string name = "Name",
                                std::string status = "under-budget")
{
    CategoryBudgetBreakdownItem item;
    item.categoryId = std::move(id);
    item.categoryName = std::move(name);
    item.categoryType = "Expense";
    item.budgeted = budgeted;
    item.actual = actual;
    item.difference = budgeted - actual;
    item.percentUsed = budgeted > 0 ? actual / budgeted * 100 : 0;
    item.status = std::move(status);
    return item;
}

TEST(BudgetBreakdownMergeTest, MergesLaterRowsIntoTheFirst)
{
    CategoryBudgetBreakdownItem a = row("c1", 100, 50, "Groceries");
    a.categoryColor = "#00AA00";
    a.categoryIcon = "🛒";
    CategoryBudgetBreakdownItem c = row("c1", 100, 120, "Other name", "over-budget");
    // Type, icon and name differ from those of the first row, so the comparison below shows that
    // the merged row keeps the first row's texts.
    c.categoryType = "Income";
    c.categoryIcon = "❓";
    const CategoryBudgetBreakdownItem b = row("c2", 0, 10);

    // The row of c2 sits between the two of c1, so the merge has to find equal ids that are not
    // neighbours.
    const auto merged = CategoryBudgetBreakdownItem::mergedByCategory({a, b, c});
    ASSERT_EQ(merged.size(), 2u);
    // Only the figures and the status change: 100 + 100 = 200 budgeted, 50 + 120 = 170 spent, 30
    // left, and 170 / 200 is 85 percent. The status follows from that share and is neither of the
    // two input statuses.
    CategoryBudgetBreakdownItem expected = a;
    expected.budgeted = 200;
    expected.actual = 170;
    expected.difference = 30;
    expected.percentUsed = 85;
    expected.status = "on-track";
    EXPECT_EQ(merged[0], expected);
    EXPECT_EQ(merged[1], b);
}

struct MergeCase
{
    std::vector<std::pair<double, double>> rows; // budgeted, actual of one category
    double percentUsed;
    double difference;
    const char *status;
};

TEST(BudgetBreakdownMergeTest, ShareAndStatusThresholds)
{
    // The cases sit on both sides of the limits: exactly 80 and exactly 100 percent are on-track,
    // 7999 of 10000 (79.99) is still under-budget, and 101 is over. A total budget of zero or less
    // yields a share of 0 and so under-budget, even with 35 spent and a difference of -35.
    const MergeCase cases[] = {
        {{{50, 60}, {50, 41}}, 101, -1, "over-budget"},
        {{{50, 60}, {50, 40}}, 100, 0, "on-track"},
        {{{50, 30}, {50, 50}}, 80, 20, "on-track"},
        {{{5000, 3000}, {5000, 4999}}, 79.99, 2001, "under-budget"},
        {{{0, 10}, {0, 25}}, 0, -35, "under-budget"},
        {{{-10, 5}, {0, 5}}, 0, -20, "under-budget"},
        {{{40, 10}, {30, 10}, {30, 100}}, 120, -20, "over-budget"},
    };
    for (const auto &c : cases) {
        std::vector<CategoryBudgetBreakdownItem> input;
        // All rows of a case get the same id, so they must collapse into a single row, whether
        // there are two or three.
        for (const auto &[budgeted, actual] : c.rows)
            input.push_back(row("c", budgeted, actual));
        const auto merged = CategoryBudgetBreakdownItem::mergedByCategory(input);
        ASSERT_EQ(merged.size(), 1u);
        // Compared with a tolerance of a few units in the last place, since sums and quotients
        // such as 79.99 have no exact binary form.
        EXPECT_DOUBLE_EQ(merged[0].percentUsed, c.percentUsed);
        EXPECT_DOUBLE_EQ(merged[0].difference, c.difference);
        EXPECT_EQ(merged[0].status, c.status) << c.percentUsed;
    }
}

TEST(BudgetBreakdownMergeTest, OrderSingleRowsAndCaseSensitiveIds)
{
    EXPECT_TRUE(CategoryBudgetBreakdownItem::mergedByCategory({}).empty());

    // A single row passes through even when its figures disagree with the thresholds.
    const CategoryBudgetBreakdownItem single = row("solo", 100, 150, "Solo", "under-budget");
    EXPECT_EQ(CategoryBudgetBreakdownItem::mergedByCategory({single}), std::vector<CategoryBudgetBreakdownItem>{single});

    // Five rows shrink to three. The result follows the first appearance of an id, not the
    // alphabet, and "B" stays apart from "b".
    const auto merged = CategoryBudgetBreakdownItem::mergedByCategory(
        {row("b", 1, 1), row("a", 1, 1), row("B", 1, 1), row("a", 1, 1), row("b", 1, 1)});
    std::vector<std::string> ids;
    for (const auto &item : merged)
        ids.push_back(item.categoryId);
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "a", "B"}));
}

// Leaves out categoryIcon, which must decode to no value. The figures agree with each other: 400 -
// 310.2 = 89.8, and 310.2 / 400 is 77.55 percent.
const RecordJson breakdownJson({{"categoryId", R"("c1")"}, {"categoryName", R"("Groceries")"}, {"categoryType", R"("Expense")"},
                                {"budgeted", "400"}, {"actual", "310.2"}, {"difference", "89.8"}, {"percentUsed", "77.55"},
                                {"status", R"("under-budget")"}});

TEST(BudgetBreakdownTest, Decoding)
{
    const auto item = decode<CategoryBudgetBreakdownItem>(breakdownJson.text());
    ASSERT_TRUE(item.has_value());
    EXPECT_EQ(item->categoryIcon, std::nullopt);
    EXPECT_EQ(item->id(), "c1");
    EXPECT_EQ(roundTripped(*item), *item);
    // An override of nullopt removes the key. The first element is intact, so the path has to name
    // index 1.
    EXPECT_TRUE(decodeFailsAt<std::vector<CategoryBudgetBreakdownItem>>(
        jsonArray({breakdownJson, breakdownJson.with({{"percentUsed", std::nullopt}})}), DecodeReason::MissingKey, "[1].percentUsed"));
}

// The amounts chain together: 300 base plus 45.5 carried in gives 345.5 available, and minus 210
// spent leaves 135.5.
const RecordJson rolloverJson({{"policyId", R"("pol_1")"}, {"categoryId", R"("c1")"}, {"categoryName", R"("Dining")"},
                               {"scope", R"("joint")"}, {"month", R"("2024-03")"}, {"policyEnabled", "true"},
                               {"isEffective", "true"}, {"effectiveMonth", R"("2024-01")"}, {"openingBalance", "-20"},
                               {"baseBudget", "300"}, {"carryIn", "45.5"}, {"available", "345.5"}, {"actualExpense", "210"},
                               {"closingBalance", "135.5"}, {"lookbackMonths", "3"}, {"maxLookbackMonths", "12"}});

TEST(BudgetRolloverTest, DecodingCarryInAndMatching)
{
    const auto summary = decode<BudgetRolloverMonthlySummary>(rolloverJson.text());
    ASSERT_TRUE(summary.has_value());
    EXPECT_EQ(summary->lookbackMonths, 3.0);
    EXPECT_EQ(summary->id(), "pol_1");
    EXPECT_EQ(roundTripped(*summary), *summary);
    EXPECT_TRUE(decodeFailsAt<BudgetRolloverMonthlySummary>(rolloverJson.with({{"maxLookbackMonths", std::nullopt}}).text(),
                                                            DecodeReason::MissingKey, "maxLookbackMonths"));

    BudgetRolloverMonthlySummary s = *summary;
    EXPECT_EQ(s.budgetCarryIn(), 45.5);
    // Carry-in needs both flags. isEffective is set back before policyEnabled is cleared, so that
    // each flag is seen to block the amount by itself.
    s.isEffective = false;
    EXPECT_EQ(s.budgetCarryIn(), 0);
    s.isEffective = true;
    s.policyEnabled = false;
    EXPECT_EQ(s.budgetCarryIn(), 0);

    // A household scope matches joint and even an unknown scope, but not personal, while a
    // personal scope does match personal. Category ids are compared with case.
    s.scope = "household";
    EXPECT_TRUE(s.matchesBudgetLine("c1", "joint"));
    EXPECT_TRUE(s.matchesBudgetLine("c1", "anything"));
    EXPECT_FALSE(s.matchesBudgetLine("c1", "personal"));
    EXPECT_FALSE(s.matchesBudgetLine("C1", "joint"));
    s.scope = "personal";
    EXPECT_TRUE(s.matchesBudgetLine("c1", "personal"));
    EXPECT_FALSE(s.matchesBudgetLine("c1", "joint"));
}

TEST(CategoryMonthlyTrendTest, KeepsOrderAndDuplicates)
{
    // The months are out of order and 2024-02 occurs twice; decoding must neither sort nor merge
    // them.
    const auto trend = decode<std::vector<CategoryMonthlyTrend>>(
        R"([{"month":"2024-02","monthName":"Feb","spent":20,"budget":50},{"month":"2024-01","monthName":"Jan","spent":1,"budget":0},)"
        R"({"month":"2024-02","monthName":"Feb again","spent":3.5,"budget":50}])");
    ASSERT_TRUE(trend.has_value());
    ASSERT_EQ(trend->size(), 3u);
    EXPECT_EQ((*trend)[1].id(), "2024-01");
    EXPECT_EQ((*trend)[2].monthName, "Feb again");
    // The prefix pins the key order and shows that the double 20 is written without a decimal
    // point.
    EXPECT_EQ(encode(*trend)->substr(0, 57), R"([{"month":"2024-02","monthName":"Feb","spent":20,"budget")");
    EXPECT_TRUE(decodeFailsAt<CategoryMonthlyTrend>(R"({"month":"2024-02","monthName":"Feb","spent":20})", DecodeReason::MissingKey, "budget"));
}

} // namespace
