#pragma once

#include "backend/records/BudgetTransaction.h"

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// How pages that arrive at different times fold into the facade's transaction lists, and
// which months a history filter still has to fetch. All lists are in transactions order
// (newest first).

namespace fenlark::backend {

// The number of history rows kept in the "backend.transactionHistory" snapshot.
inline constexpr std::size_t snapshotHistoryRowLimit = 200;

// The history with each row whose id occurs in `rows` replaced by that row (the last one of
// an id given twice), rows of new ids appended in their order, then sorted when asked.
std::vector<records::BudgetTransaction> mergeHistoryRows(const std::vector<records::BudgetTransaction> &history,
                                                         const std::vector<records::BudgetTransaction> &rows, bool sort);

// The history after the latest live page of `month`, or no value when the page changes
// nothing. A page that is done holds every row of its month: rows of the month it lacks go.
std::optional<std::vector<records::BudgetTransaction>> patchedHistory(const std::vector<records::BudgetTransaction> &history,
                                                                      std::string_view month,
                                                                      const std::vector<records::BudgetTransaction> &page,
                                                                      bool isDone);

// The rows written to the history snapshot: the first snapshotHistoryRowLimit.
std::vector<records::BudgetTransaction> historySnapshotRows(const std::vector<records::BudgetTransaction> &history);

// An account's transactions from its first page and older pages: each id once (the first
// occurrence wins), in transactions order.
std::vector<records::BudgetTransaction> rebuiltAccountTransactions(const std::vector<records::BudgetTransaction> &firstPage,
                                                                   const std::vector<records::BudgetTransaction> &olderPages);

// Whether the history that paging has loaded can still lack `month`: always before paging
// reached any month, else for the oldest paginated month and the months before it.
bool needsFilterFetch(std::string_view month, const std::optional<std::string> &paginatedOldestMonth);

// The months a history filter still has to fetch: those wanted, not fetched for a filter
// yet, that paging can lack.
std::set<std::string> monthsToFetchForFilter(const std::set<std::string> &wanted, const std::set<std::string> &fetched,
                                             const std::optional<std::string> &paginatedOldestMonth);

} // namespace fenlark::backend
