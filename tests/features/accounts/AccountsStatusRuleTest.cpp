/*
 * Runs small account lists through accountsStatus and compares each result with a muted status
 * holding the net worth as MoneyText::full words it, then checks that an empty list gives no
 * status.
 */
#include "features/accounts/rules/AccountsStatusRule.h"
#include "ui/MoneyText.h"

#include "support/RailStatusCases.h"

#include <gtest/gtest.h>

namespace fenlark::accounts {
namespace {

using Tone = navigation::RailStatus::Tone;

using fenlark::testing::expectStatus;
using fenlark::testing::line;
using fenlark::testing::none;

// Leaving the provider out gives an account kept by hand. For cards this decides the arithmetic:
// 1000 with 200 by hand gives 800, while 1000 with a synced -300 gives 700.
records::BudgetAccount account(const char *type, double balance, std::optional<std::string> provider = std::nullopt)
{
    records::BudgetAccount a;
    a.type = records::Spelled<records::AccountType>::read(type);
    a.currentBalance = balance;
    a.syncProvider = std::move(provider);
    return a;
}

TEST(AccountsStatusRule, Accounts)
{
    // The last row leaves 100.004 - 100 = 0.004, which has to read the same as exactly 0.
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
        expectStatus(accountsStatus(r.accounts), navigation::RailStatus{ui::MoneyText::full(r.netWorth), Tone::Muted, std::nullopt, false}, r.row);
    expectStatus(accountsStatus({}), none(), "no accounts");
}

} // namespace
} // namespace fenlark::accounts
