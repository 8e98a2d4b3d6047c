/*
 * Checks the small rules behind the cash flow page: the sentence that describes the flow chart,
 * the divider under upcoming rows, the width of loading bars and the id of a category slice. Each
 * rule is a plain call without shared state, and the tables state one edge of it per row.
 */
#include "features/insights/rules/CashFlowPageRules.h"

#include "features/insights/records/CashFlowDashboards.h"

#include <gtest/gtest.h>

#include <limits>

namespace fenlark::insights {
namespace {

// toScale is true unless a case says otherwise; false adds "(not to scale)" behind the amount in
// the caption.
SankeyNode node(const char *name, double amount, bool toScale = true)
{
    SankeyNode n;
    n.name = QString::fromUtf8(name);
    n.amount = amount;
    n.toScale = toScale;
    return n;
}

TEST(CashFlowPageRulesTest, FlowCaptionNamesIncomeRefundsAndEveryNode)
{
    const ui::MoneyFormatter us("en_US");
    // This currency code gives the formatter nothing to print. The caption must then read $0.00
    // for each amount instead of leaving a gap in the sentence.
    const ui::MoneyFormatter broken("en_US", "$$$");
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char *what;
        std::vector<SankeyNode> nodes;
        double credits;
        double income;
        const char *expected;
        const ui::MoneyFormatter *money;
    };
    const std::vector<SankeyNode> two = {node("Rent", 1500), node("Kept", 900.5, false)};
    // The refund clause depends on the raw value being above zero, not on its printed form: 0.004
    // still shows the clause with $0.00, while 0, -3 and a value that is not a number leave it
    // out. Negative income is raised to zero, but a node keeps its sign, so -12.5 prints as
    // ($12.50) and -0.004 rounds to a plain $0.00.
    const Case cases[] = {
        {"refunds and a node not to scale", two, 40, 5000,
         "Where money moved from $5,000.00 of income and $40.00 of refunds: Rent $1,500.00, Kept $900.50 (not to scale)", &us},
        {"no refunds", two, 0, 5000,
         "Where money moved from $5,000.00 of income: Rent $1,500.00, Kept $900.50 (not to scale)", &us},
        {"negative refunds", {node("Rent", 1)}, -3, 10, "Where money moved from $10.00 of income: Rent $1.00", &us},
        {"refunds not a number", {node("Rent", 1)}, nan, 10, "Where money moved from $10.00 of income: Rent $1.00", &us},
        {"refunds below a cent read zero", {node("Rent", 1)}, 0.004, 10,
         "Where money moved from $10.00 of income and $0.00 of refunds: Rent $1.00", &us},
        {"negative income reads zero", {node("Shortfall", 12)}, 0, -250,
         "Where money moved from $0.00 of income: Shortfall $12.00", &us},
        {"node amounts keep their sign", {node("Tiny", -0.004), node("Odd", -12.5)}, 0, 100,
         "Where money moved from $100.00 of income: Tiny $0.00, Odd ($12.50)", &us},
        {"the formatter gives nothing", {node("Rent", 1500)}, 40, 5000,
         "Where money moved from $0.00 of income and $0.00 of refunds: Rent $0.00", &broken},
    };
    for (const Case &c : cases)
        EXPECT_EQ(flowChartCaption(c.nodes, c.credits, c.income, *c.money), QString::fromUtf8(c.expected)) << c.what;
}

TEST(CashFlowPageRulesTest, TheLastUpcomingRowHasADividerOnlyWhenMoreFollow)
{
    struct Case
    {
        int index, listed, further;
        bool divider;
    };
    // A row has a divider when another listed row follows it or when further items exist beyond
    // the list. Of five rows, index 4 is the last: without further items it has none, with one
    // more it does.
    const Case cases[] = {
        {0, 1, 0, false}, {0, 1, 1, true}, {0, 1, 3, true}, {0, 5, 0, true}, {3, 5, 0, true}, {4, 5, 0, false},
        {4, 5, 1, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(upcomingRowHasDivider(c.index, c.listed, c.further), c.divider) << c.index << "/" << c.listed << "+" << c.further;
}

TEST(CashFlowPageRulesTest, SkeletonBarsAreFullOrShort)
{
    // A short bar is 72 percent of the full width, 500 * 0.72 = 360, and a width of 0 stays 0.
    EXPECT_DOUBLE_EQ(skeletonBarWidth(500, false), 500);
    EXPECT_DOUBLE_EQ(skeletonBarWidth(500, true), 360);
    EXPECT_DOUBLE_EQ(skeletonBarWidth(0, true), 0);
}

TEST(CashFlowPageRulesTest, ASliceIsKnownAsOtherThenByIdThenByName)
{
    struct Case
    {
        std::optional<records::Text> id;
        const char *name;
        bool isOther;
        const char *expected;
    };
    // The flag is tested first, so "cat-1" loses to "other". The name is used only when there is
    // neither a flag nor an id.
    const Case cases[] = {
        {records::Text("cat-1"), "Dining", true, "other"},
        {std::nullopt, "Everything else", true, "other"},
        {records::Text("cat-1"), "Dining", false, "cat-1"},
        {std::nullopt, "Dining", false, "Dining"},
    };
    for (const Case &c : cases) {
        CashFlowCategorySlice slice;
        slice.categoryId = c.id;
        slice.categoryName = c.name;
        slice.isOther = c.isOther;
        // Wrapping the expected text in a string_view makes this a comparison of characters and
        // not of addresses.
        EXPECT_EQ(slice.id(), std::string_view(c.expected)) << c.name;
    }
}

} // namespace
} // namespace fenlark::insights
