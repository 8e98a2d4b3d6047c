#include "shell/PageStatusRules.h"
#include "ui/MoneyText.h"

#include "support/RailStatusCases.h"

#include <gtest/gtest.h>

namespace fenlark::shell::status {
namespace {

using Tone = RailStatus::Tone;

using fenlark::testing::expectStatus;
using fenlark::testing::line;
using fenlark::testing::none;

TEST(RailStatusRulesTest, LastDayOfMonth)
{
    EXPECT_EQ(lastDayOfMonth("2024-02"), "2024-02-29");
    EXPECT_EQ(lastDayOfMonth("2025-04"), "2025-04-30");
    EXPECT_EQ(lastDayOfMonth("2025-12"), "2025-12-31");
    EXPECT_EQ(lastDayOfMonth("soon"), "soon-31");
    EXPECT_EQ(lastDayOfMonth("2025-xx"), "2025-xx-31");
}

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


TEST(RailStatusRulesTest, Review)
{
    records::ReviewCounts clear;
    records::ReviewCounts some;
    some.pending = 3.7;
    some.transferSuggestions = 1;
    some.flagged = 40;
    expectStatus(reviewStatus(std::nullopt, 4), none(), "not loaded");
    expectStatus(reviewStatus(clear, 0), line("All clear", Tone::Positive), "all clear");
    expectStatus(reviewStatus(some, 2), line("6 to review", Tone::Warning), "whole parts plus suggestions");
    expectStatus(reviewStatus(clear, 1), line("1 to review", Tone::Warning), "suggestions alone");
    records::ReviewCounts huge;
    huge.pending = 1e300;
    expectStatus(reviewStatus(huge, 1), line("9007199254740992 to review", Tone::Warning), "a count past the whole numbers");
    // The backend's one count of everything in the inbox, whatever the suggestions feed holds.
    records::ReviewCounts counted = some;
    counted.recurringSuggestions = 1;
    counted.setAsideSuggestions = 2;
    counted.total = 7;
    expectStatus(reviewStatus(counted, 5), line("7 to review", Tone::Warning), "the backend's total");
    counted.total = 0;
    expectStatus(reviewStatus(counted, 5), line("All clear", Tone::Positive), "the backend's total, none");
}

TEST(RailStatusRulesTest, Transactions)
{
    const QString amount = ui::MoneyText::full(1234.5) + " net";
    expectStatus(transactionsStatus(summary(2000, -900, 0, 765.5), "2025-03"), line("$1,235 net", Tone::Muted, "March: " + amount),
                 "income less net expenses");
    expectStatus(transactionsStatus(summary(0, 0, 1234.5, std::nullopt), "2025-13"), line("$1,235 net", Tone::Muted, amount),
                 "a month that does not parse leaves the amount alone");
    expectStatus(transactionsStatus(summary(10, 0, 10, std::nullopt, 0), "2025-03"), none(), "no transactions");
}

records::BudgetAccount account(const char *type, double balance, std::optional<std::string> provider = std::nullopt)
{
    records::BudgetAccount a;
    a.type = type;
    a.currentBalance = balance;
    a.syncProvider = std::move(provider);
    return a;
}

TEST(RailStatusRulesTest, Accounts)
{
    const struct
    {
        const char *row;
        std::vector<records::BudgetAccount> accounts;
        double netWorth;
    } rows[] = {
        {"a negative checking balance does not lower it", {account("Checking", 1000), account("Checking", -500)}, 1000},
        {"a card kept by hand lowers it by its magnitude", {account("Checking", 1000), account("Credit Card", 200)}, 800},
        {"a synced card adds its signed balance", {account("Checking", 1000), account("Credit Card", -300, "plaid")}, 700},
        {"a loan lowers it", {account("Savings", 50000), account("Loan", -20000, "mx")}, 30000},
        {"under half a cent reads as zero", {account("Checking", 100.004), account("Credit Card", 100)}, 0},
    };
    for (const auto &r : rows)
        expectStatus(accountsStatus(r.accounts), RailStatus{ui::MoneyText::full(r.netWorth), Tone::Muted, std::nullopt, false}, r.row);
    expectStatus(accountsStatus({}), none(), "no accounts");
}

TEST(RailStatusRulesTest, Investments)
{
    expectStatus(investmentsStatus(std::nullopt), none(), "no overview");
    expectStatus(investmentsStatus(InvestmentsOverview{5000, 0, false}), none(), "no accounts");
    expectStatus(investmentsStatus(InvestmentsOverview{52000, 2, true}),
                 line("$52K", Tone::Warning, ui::MoneyText::full(52000) + ", prices out of date", true), "stale prices");
    expectStatus(investmentsStatus(InvestmentsOverview{52000, 2, false}), line("$52K", Tone::Positive, ui::MoneyText::full(52000)),
                 "fresh prices");
}

records::RecurringSeriesItem series(const char *status, const char *direction, const char *nextExpectedDate,
                                    std::optional<double> monthlyEquivalent)
{
    records::RecurringSeriesItem s;
    s.status = status;
    s.direction = direction;
    s.nextExpectedDate = nextExpectedDate;
    s.monthlyEquivalent = monthlyEquivalent;
    return s;
}

TEST(RailStatusRulesTest, Recurring)
{
    using RecurringSeries = records::RecurringSeriesItem;
    const QString today = "2025-03-10";
    const std::vector<RecurringSeries> fresh{
        series("confirmed", "outflow", "2025-03-10", 15.5), // due today is not stale
        series("confirmed", "outflow", "2025-04-01", std::nullopt),
        series("confirmed", "inflow", "2025-03-20", 4000),
        series("suggested", "outflow", "2025-01-01", 99), // untracked
    };
    const std::vector<RecurringSeries> stale{series("confirmed", "outflow", "2025-03-09", 10),
                                             series("missed", "outflow", "2025-05-01", 10)};
    expectStatus(recurringStatus(true, fresh, today), none(), "load error");
    expectStatus(recurringStatus(false, std::nullopt, today), none(), "not loaded");
    expectStatus(recurringStatus(false, fresh, today), line("$16/mo", Tone::Muted), "monthly outflows");
    expectStatus(recurringStatus(false, stale, today), line("2 stale", Tone::Warning), "yesterday and missed");
    expectStatus(recurringStatus(false, std::vector<RecurringSeries>{}, today), line("$0/mo", Tone::Muted), "empty");
    // As the recurring page sums its outflow: every direction but "inflow", by magnitude.
    const std::vector<RecurringSeries> signedOutflows{series("confirmed", "outflow", "2025-04-01", -15.5),
                                                      series("confirmed", "transfer", "2025-04-01", 4.5)};
    expectStatus(recurringStatus(false, signedOutflows, today), line("$20/mo", Tone::Muted), "signed and other directions");
}

} // namespace
} // namespace fenlark::shell::status
