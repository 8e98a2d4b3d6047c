/*
 * Checks how a month's summary becomes the rail's status: a rounded amount on the line, the full
 * amount in the detail, or no status at all.
 */
#include "features/transactions/rules/TransactionsStatusRule.h"
#include "ui/MoneyText.h"

#include "support/RailStatusCases.h"

#include <gtest/gtest.h>

namespace fenlark::transactions {
namespace {

using Tone = navigation::RailStatus::Tone;

using fenlark::testing::expectStatus;
using fenlark::testing::line;
using fenlark::testing::none;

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

TEST(TransactionsStatusRule, Transactions)
{
    const QString amount = ui::MoneyText::full(1234.5) + " net";
    // Net expenses win when present: 2000 - 765.5 = 1234.5, shown as $1,235. The net change of 0
    // would give another amount.
    expectStatus(transactionsStatus(summary(2000, -900, 0, 765.5), "2025-03"), line("$1,235 net", Tone::Muted, "March: " + amount),
                 "income less net expenses");
    // Without net expenses the amount is the net change itself.
    expectStatus(transactionsStatus(summary(0, 0, 1234.5, std::nullopt), "2025-13"), line("$1,235 net", Tone::Muted, amount),
                 "a month that does not parse leaves the amount alone");
    // The count alone decides here, since the sums are not zero.
    expectStatus(transactionsStatus(summary(10, 0, 10, std::nullopt, 0), "2025-03"), none(), "no transactions");
}

} // namespace
} // namespace fenlark::transactions
