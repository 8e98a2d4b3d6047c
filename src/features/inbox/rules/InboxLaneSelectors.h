#pragma once

#include "backend/records/BudgetTransaction.h"
#include "features/inbox/records/SecondLookItem.h"
#include "features/inbox/records/SecondLookList.h"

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

// The second look the page shows: the month's list as the backend worked it out, less what the
// member kept, the income series first, then at most three charges. Nothing until the list came.
std::vector<SecondLookItem> secondLookItems(const std::optional<SecondLookList> &list, const IdSet &keptIds);

} // namespace fenlark::inbox
