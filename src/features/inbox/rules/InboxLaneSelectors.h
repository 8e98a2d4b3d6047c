#pragma once

#include "backend/records/BudgetTransaction.h"
#include "backend/records/RecurringSeriesItem.h"
#include "features/inbox/records/InboxBudget.h"
#include "features/inbox/records/SecondLookItem.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace fenlark::inbox {

// The transactions the inbox's lanes choose from: rows of the facade's lists, not copies.
using TransactionPool = std::vector<const records::BudgetTransaction *>;
using IdSet = std::unordered_set<std::string>;

// The recent transactions, then the first `historyLimit` rows of the history, each id once (the
// first one seen wins). The rows must outlive the pool.
TransactionPool inboxTransactionPool(const std::vector<records::BudgetTransaction> &recent,
                                     const std::vector<records::BudgetTransaction> &history, std::size_t historyLimit = 500);

// The short label of how a transaction was filed automatically: "rule", "your history",
// "bank details", else "auto".
QString reviewSourceLabel(std::optional<std::string_view> source);

// The auto-categorised lane: transactions whose category was applied automatically, neither
// transfers nor linked to another transaction, newest first (one day keeps the pool's order),
// at most `limit`.
TransactionPool autoCategorizedItems(const TransactionPool &pool, std::size_t limit);

// What the second-look lane is given.
struct SecondLookInputs
{
    const std::vector<records::RecurringSeriesItem> &series;
    const TransactionPool &pool;
    // The month's budget lines; none until they came, and then no charge is offered.
    const std::optional<std::vector<InboxBudget>> &budgets;
    const IdSet &privateAccountIds;
    std::string_view monthKey; // "yyyy-MM"
    const IdSet &keptIds;
};

// The second look: confirmed income series whose deposits include refunds, in series order,
// then at most three charges of 25.00 or more this month in categories without a budget, the
// largest first. Items the user kept are left out.
std::vector<SecondLookItem> secondLookItems(const SecondLookInputs &inputs);

} // namespace fenlark::inbox
