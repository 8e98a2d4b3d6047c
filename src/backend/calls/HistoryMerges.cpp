/*
 * Folds transaction pages that arrive separately into one list and works out which months a filter
 * still has to load. The functions keep no state and leave their inputs untouched: each builds a
 * new result. patchedHistory does its merging through mergeHistoryRows, and monthsToFetchForFilter
 * asks needsFilterFetch about each month. The lookup tables hold views and pointers into the input
 * vectors, so they must not outlive the call.
 */
#include "backend/calls/HistoryMerges.h"

#include "backend/calls/ListOrderings.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace fenlark::backend {

using records::BudgetTransaction;

std::vector<BudgetTransaction> mergeHistoryRows(const std::vector<BudgetTransaction> &history,
                                                const std::vector<BudgetTransaction> &rows, bool sort)
{
    std::unordered_map<std::string_view, const BudgetTransaction *> latestById;
    for (const BudgetTransaction &row : rows)
        latestById[row.id] = &row;
    std::unordered_set<std::string_view> historyIds;
    std::vector<BudgetTransaction> merged;
    merged.reserve(history.size() + rows.size());
    for (const BudgetTransaction &row : history) {
        historyIds.insert(row.id);
        const auto replacement = latestById.find(row.id);
        // A replaced row keeps the position of the old one, so with `sort` false a changed date
        // does not move it.
        merged.push_back(replacement == latestById.end() ? row : *replacement->second);
    }
    for (const BudgetTransaction &row : rows) {
        if (!historyIds.contains(row.id))
            merged.push_back(row);
    }
    if (sort)
        sortByTransactionsOrder(merged);
    return merged;
}

std::optional<std::vector<BudgetTransaction>> patchedHistory(const std::vector<BudgetTransaction> &history,
                                                             std::string_view month,
                                                             const std::vector<BudgetTransaction> &page, bool isDone)
{
    std::unordered_map<std::string_view, const BudgetTransaction *> monthRows;
    for (const BudgetTransaction &row : history) {
        // Only rows already filed under `month` count as known. A page row that history holds
        // under another month therefore counts as a change.
        if (row.month == month)
            monthRows.try_emplace(row.id, &row);
    }
    std::unordered_set<std::string_view> pageIds;
    bool changed = false;
    for (const BudgetTransaction &row : page) {
        pageIds.insert(row.id);
        const auto known = monthRows.find(row.id);
        changed = changed || known == monthRows.end() || !(*known->second == row);
    }
    // Rows that vanished matter only once the page is done. If history has a and b for the month
    // and the page has just a, b is gone when isDone is true, but may still arrive when it is
    // false.
    if (!changed && isDone) {
        changed = std::any_of(monthRows.begin(), monthRows.end(),
                              [&pageIds](const auto &entry) { return !pageIds.contains(entry.first); });
    }
    if (!changed)
        return std::nullopt;

    std::vector<BudgetTransaction> merged = mergeHistoryRows(history, page, true);
    if (isDone) {
        // pageIds views the ids in `page`, not in `merged`, so it stays valid while erasing moves
        // rows about.
        std::erase_if(merged, [&](const BudgetTransaction &row) { return row.month == month && !pageIds.contains(row.id); });
    }
    // The first check can report a change that the merge does not bear out, such as a page row of
    // another month that history already holds unchanged.
    if (merged == history)
        return std::nullopt;
    return merged;
}

std::vector<BudgetTransaction> historySnapshotRows(const std::vector<BudgetTransaction> &history)
{
    const std::size_t count = std::min(history.size(), snapshotHistoryRowLimit);
    return std::vector<BudgetTransaction>(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(count));
}

std::vector<BudgetTransaction> rebuiltAccountTransactions(const std::vector<BudgetTransaction> &firstPage,
                                                          const std::vector<BudgetTransaction> &olderPages)
{
    std::unordered_set<std::string_view> seen;
    std::vector<BudgetTransaction> rows;
    rows.reserve(firstPage.size() + olderPages.size());
    for (const auto *pages : {&firstPage, &olderPages}) {
        for (const BudgetTransaction &row : *pages) {
            // The first page is walked first, so its copy of a row wins over one in the older
            // pages.
            if (seen.insert(row.id).second)
                rows.push_back(row);
        }
    }
    sortByTransactionsOrder(rows);
    return rows;
}

bool needsFilterFetch(std::string_view month, const std::optional<std::string> &paginatedOldestMonth)
{
    if (!paginatedOldestMonth || month == *paginatedOldestMonth)
        return true;
    // With "2025-03" as the oldest month, "2025-01" needs a fetch and "2025-04" does not. The
    // oldest month itself was answered above, since paging may have stopped partway through it.
    return !plainTextLess(*paginatedOldestMonth, month);
}

std::set<std::string> monthsToFetchForFilter(const std::set<std::string> &wanted, const std::set<std::string> &fetched,
                                             const std::optional<std::string> &paginatedOldestMonth)
{
    std::set<std::string> months;
    for (const std::string &month : wanted) {
        if (!fetched.contains(month) && needsFilterFetch(month, paginatedOldestMonth))
            months.insert(month);
    }
    return months;
}

} // namespace fenlark::backend
