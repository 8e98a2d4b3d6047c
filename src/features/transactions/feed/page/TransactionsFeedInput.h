#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTransaction.h"
#include "features/transactions/feed/page/HistoryEdit.h"
#include "features/transactions/feed/rules/FeedScope.h"
#include "features/transactions/records/TransactionRowMeta.h"
#include "features/transactions/store/TransactionsQuery.h"

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace fenlark::transactions {

// Everything a feed depends on. The history is read in place (it is large) and told apart by
// its revisions, which a `HistoryChangeTracker` counts; the rest is held by value.
struct TransactionsFeedInput
{
    std::span<const records::BudgetTransaction> history;
    std::uint64_t historyRevision = 0;
    // The last revision that changed more than the end of the history; a history whose
    // changes since a build are all later than this only grew at its end.
    std::uint64_t historyRewriteRevision = 0;
    // The rows changed in place since that revision: a build after some of them redoes only
    // those rows' facts.
    std::vector<HistoryEdit> historyEdits;
    std::vector<records::BudgetTransaction> searchResults; // only while a search is typed
    std::set<std::string> exactMatchIds;                   // only while they answer this very text
    std::vector<records::BudgetCategory> categories;
    std::shared_ptr<const TransactionMetaMap> meta;
    FeedScope scope;         // the rows the list is about; the ledger's are all
    TransactionsQuery query; // its search text prepared: trimmed and lower-cased
    std::string today;       // "yyyy-MM-dd" when assembled

    // The same history revision, and equal values of everything else.
    bool sameAs(const TransactionsFeedInput &other) const;
    const TransactionMetaMap &metaMap() const;
};

// The history model's search state as the feed takes it: results only while `searchText`
// (raw) is not blank; exact-match ids only while the results answer exactly its trimmed text.
struct SearchState
{
    const std::vector<records::BudgetTransaction> *results = nullptr;
    std::string resultsTerm;
    const std::set<std::string> *exactMatchIds = nullptr;
};
void takeSearch(TransactionsFeedInput &input, std::string_view searchText, const SearchState &search);

} // namespace fenlark::transactions
