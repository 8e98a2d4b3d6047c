#pragma once

#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "backend/records/BudgetTag.h"
#include "features/transactions/store/TransactionTypeScope.h"
#include "features/transactions/store/TransactionsFilterState.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::transactions {

class TransactionsCsvExport;

// What the page needs to know of one shown row.
struct RowFacts
{
    std::string type;
    std::string categoryId;
    bool isTransfer = false;
    bool isLinked = false; // cannot be selected
    bool isSplit = false;
    bool hasPills = false;
};

// What the page needs to know of the whole feed after a refresh.
struct FeedFacts
{
    std::size_t visibleCount = 0;
    double visibleTotal = 0;
    std::size_t selectableCount = 0;
    std::vector<std::string> tailIds; // showing one of these pages on
    bool operator==(const FeedFacts &) const = default;
};

// What the page shows around its rows, read from the history and the connection.
struct LedgerSurround
{
    bool historyIsEmpty = true;
    bool historyIsLoading = false;
    bool canLoadMore = false;
    bool filterFetchInProgress = false;
    bool searchInProgress = false;
    bool pagingFailed = false; // a page failed and no retry waits
    bool isOffline = false;
    bool isReadOnly = false; // the member may only look at the household
    bool hasStartDate = false;
    std::string searchResultsTerm;
    std::optional<QString> truncationNote;
    struct MatchedCategory
    {
        QString id;
        QString name;
        QString emoji;
        bool operator==(const MatchedCategory &) const = default;
    };
    std::vector<MatchedCategory> matchedCategories;
    bool operator==(const LedgerSurround &) const = default;
};

// A finished CSV export of the ledger: the document, or why there is none.
struct LedgerExport
{
    std::shared_ptr<const TransactionsCsvExport> csv;
    QString error;
};

// What narrows the ledger's feed, as the page holds it.
struct LedgerNarrowing
{
    QString searchText;
    TransactionTypeScope type = TransactionTypeScope::All;
    TransactionsFilterState filter;
    bool isScoped = false; // any of them narrows the feed
};

// The world as the ledger page uses it: its feed, the household's data, the history's paging
// and the side panels. One adapter implements it over the facade; tests fake it. Main thread
// only.
class LedgerPageServices
{
public:
    virtual ~LedgerPageServices() = default;

    // Rebuilds the feed when its input changed and answers what it now shows.
    virtual FeedFacts refreshFeed(const LedgerNarrowing &narrowing) = 0;
    virtual std::optional<RowFacts> rowFacts(const std::string &id) const = 0;
    virtual std::vector<std::string> selectableIds() const = 0;
    // The search field took focus: what a search reads of the rows is made ahead of the first
    // keystroke, a slice per turn of the event loop.
    virtual void prepareSearch() = 0;
    // The rows' pill colours follow the appearance.
    virtual void setDark(bool dark) = 0;
    // Every transaction the narrowing matches, as a CSV document, or why it could not be made;
    // `done` comes later on the main thread. A new export drops the one before it.
    virtual void exportTransactions(const LedgerNarrowing &narrowing, std::function<void(LedgerExport)> done) = 0;

    virtual LedgerSurround surround() const = 0;
    virtual std::vector<records::BudgetCategory> categories() const = 0;
    virtual std::vector<records::BudgetCategoryGroup> categoryGroups() const = 0;
    // What the filter menu offers: accounts, the household's tags (none before they load), the
    // types the history has, and today.
    virtual std::vector<records::BudgetAccount> accounts() const = 0;
    virtual std::optional<std::vector<records::BudgetTag>> tags() const = 0;
    virtual std::vector<TransactionTypeScope> availableTypes() const = 0;
    virtual QDate today() const = 0;

    // Paging: the search or filter changed (the feed was refreshed already), the sentinel shows
    // or hides, a row came on screen, a failed page is retried.
    virtual void searchChanged(const QString &text) = 0;
    virtual void filterChanged(const TransactionsFilterState &filter) = 0;
    virtual void sentinelVisible(bool visible) = 0;
    virtual void rowShown(const std::string &id, const std::vector<std::string> &tailIds) = 0;
    virtual void retryPaging() = 0;

    virtual void openTransaction(const std::string &transactionId) = 0;
    virtual void openAddTransaction() = 0;
};

} // namespace fenlark::transactions
