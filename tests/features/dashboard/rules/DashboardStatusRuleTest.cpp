// The dashboard line of the sidebar.
#include "features/dashboard/rules/DashboardStatusRule.h"

#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "backend/records/TransactionSummary.h"

#include "support/RailStatusCases.h"

#include <gtest/gtest.h>

namespace fenlark::dashboard::status {
namespace {

using Tone = RailStatus::Tone;

using fenlark::testing::expectStatus;
using fenlark::testing::line;
using fenlark::testing::none;

// Expenses are passed as negative totals, the way the rule receives them, while net expenses are a
// positive amount or absent. Every row here uses the default count, so none of them is a month
// without transactions.
records::TransactionSummary summary(double income, double expenses, double netChange, std::optional<double> netExpenses,
                                    std::int64_t count = 5)
{
    records::TransactionSummary s;
    s.totalIncome = income;
    s.totalExpenses = expenses;
    s.netChange = netChange;
    s.netExpenses = netExpenses;
    s.transactionCount = count;
    return s;
}

records::CategoryBudgetBreakdownItem budgetRow(const char *type, double budgeted)
{
    records::CategoryBudgetBreakdownItem row;
    row.categoryType = type;
    row.budgeted = budgeted;
    return row;
}

TEST(DashboardStatusRuleTest, OverShortOrLeftForTheMonth)
{
    // Only the expense row counts towards the budget, which is 3000 and not 12000.
    const std::vector<records::CategoryBudgetBreakdownItem> budget3000{budgetRow("expense", 3000), budgetRow("Income", 9000)};
    const std::vector<UpcomingBill> bills{
        {-200, "outflow", "2025-03-31"}, // last day counts
        {-50, "outflow", "2025-03-01"},  // earlier, also overdue, counts
        {-999, "outflow", "2025-04-01"}, // next month does not
        {500, "inflow", "2025-03-10"},   // inflows do not
    };
    // The bills that count add up to 200 + 50 = 250. So 3000 - 1000 - 250 leaves 1,750, 3000 - 500
    // - 250 leaves 2,250, and 3000 - 2900 - 250 is 150 short. Without a budget, 15000 - 2350 - 250
    // leaves 12,400, which the line shortens to $12K and gives in full as the third argument; 9650
    // - 250 = 9,400 is not shortened.
    const struct
    {
        const char *row;
        records::TransactionSummary summary;
        std::vector<records::CategoryBudgetBreakdownItem> breakdown;
        // Absent means the bills have not loaded. The rule then says nothing, unless spending is
        // already over budget, because bills could only make that worse.
        std::optional<std::vector<UpcomingBill>> upcoming;
        std::optional<RailStatus> expected;
    } rows[] = {
        {"over budget, even before the bills load", summary(0, -3100, 0, std::nullopt), budget3000, std::nullopt,
         line("$100 over", Tone::Negative)},
        {"bills not loaded", summary(0, -1000, 0, std::nullopt), budget3000, std::nullopt, none()},
        {"left after bills", summary(0, -1000, 0, std::nullopt), budget3000, bills, line("$1,750 left", Tone::Positive)},
        {"net expenses come first", summary(0, -9999, 0, 500), budget3000, bills, line("$2,250 left", Tone::Positive)},
        {"short", summary(0, -2900, 0, std::nullopt), budget3000, bills, line("$150 short", Tone::Warning)},
        {"no budget: income less net expenses, less bills", summary(15000, 0, 0, 2350), {}, bills,
         line("$12K left", Tone::Positive, "$12,400 left")},
        {"no budget and no net expenses: net change", summary(0, 0, 9650, std::nullopt), {}, bills,
         line("$9,400 left", Tone::Positive)},
    };
    // The month is passed as text, so the result does not depend on the day the test runs.
    for (const auto &r : rows)
        expectStatus(dashboardStatus(r.summary, r.breakdown, "2025-03", r.upcoming), r.expected, r.row);
}

} // namespace
} // namespace fenlark::dashboard::status
