#include "features/transactions/page/TransactionsPages.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/FenlarkBackend.h"
#include "backend/facade/LedgerEdits.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "features/transactions/bulk/BulkActions.h"
#include "features/transactions/page/LedgerFeedSource.h"
#include "features/transactions/page/TransactionsPageModel.h"
#include "shell/AuthenticatedShell.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <QDate>
#include <QPointer>

namespace fenlark::transactions {

namespace {

// The page's writes through the facade.
class FacadeActions : public QObject, public bulk::BulkActions
{
public:
    FacadeActions(backend::FenlarkBackend &backend, QObject *parent)
        : QObject(parent)
        , m_backend(&backend)
    {
    }

    void updateCategory(const std::vector<std::string> &, const records::BudgetCategory &,
                        std::function<void(bulk::Answer<bulk::CategoryOutcome>)> done) override
    {
        done({std::nullopt, tr("Try again.")});
    }
    void markAsTransfers(const std::vector<std::string> &, std::function<void(bulk::Answer<bulk::TransferOutcome>)> done) override
    {
        done({std::nullopt, tr("Try again.")});
    }
    void undoTransfers(const std::string &, std::function<void(bulk::Answer<QString>)> done) override
    {
        done({std::nullopt, tr("Try again.")});
    }

    void updateRowCategory(const std::string &transactionId, const std::string &categoryId,
                           const std::optional<records::BudgetCategory> &category,
                           std::function<void(bulk::Answer<bool>)> done) override
    {
        if (!m_backend)
            return;
        backend::TransactionEdit edit;
        edit.transactionId = transactionId;
        edit.categoryId = categoryId;
        QPointer<backend::FenlarkBackend> facade = m_backend;
        auto keep = std::make_shared<rx::Cancellable>();
        *keep = m_backend->updateTransaction(std::move(edit))
                    .subscribe(
                        [facade, transactionId, category, done](const std::string &) {
                            if (facade) {
                                backend::TransactionPatch patch;
                                patch.transactionId = transactionId;
                                patch.category = category;
                                facade->applyTransactionLocally(patch);
                            }
                            done({true, {}});
                        },
                        [done, keep](const rx::Completion<realtime::ClientError> &completion) {
                            if (completion.isFailure())
                                done({std::nullopt, QString::fromStdString(backend::userFacingErrorMessage(completion.error(), ""))});
                            keep->cancel();
                        });
        m_pending.push_back(keep);
    }

private:
    QPointer<backend::FenlarkBackend> m_backend;
    std::vector<std::shared_ptr<rx::Cancellable>> m_pending;
};

} // namespace

TransactionsPageModel *TransactionsPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores,
                                               QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    QPointer<backend::FenlarkBackend> facade = stores->backend();
    QPointer<shell::SlideOverPresenter> slideOver = shell->slideOver();

    TransactionsPageModel::Dependencies deps;
    // The model is made first; its own state is read through this pointer.
    auto model = std::make_shared<QPointer<TransactionsPageModel>>();
    deps.buildFeed = [facade, model] {
        if (!facade || !*model)
            return FeedView{};
        LedgerFeedInput input;
        input.history = &facade->history().transactionHistory();
        input.searchResults = &facade->history().transactionSearchResults();
        input.searchText = (*model)->searchText();
        input.typeScope = (*model)->typeScope();
        input.today = QDate::currentDate();
        return buildLedgerFeed(input);
    };
    deps.surround = [facade] {
        TransactionsPageModel::Surround s;
        if (!facade)
            return s;
        const backend::TransactionHistoryModel &history = facade->history();
        s.historyIsEmpty = history.transactionHistory().empty();
        s.historyIsLoading = history.transactionHistoryIsLoading();
        s.canLoadMore = history.transactionHistoryCanLoadMore();
        s.filterFetchInProgress = history.filterFetchInProgress();
        s.searchInProgress = history.transactionSearchInProgress();
        s.pagingFailed = facade->transactionHistoryRetryAttempts() >= 1 && !history.transactionHistoryIsLoading();
        s.isOffline = facade->isOffline();
        s.searchResultsTerm = history.transactionSearchResultsTerm();
        if (history.transactionSearchTruncationNote())
            s.truncationNote = QString::fromStdString(*history.transactionSearchTruncationNote());
        return s;
    };
    deps.categories = [facade] { return facade ? facade->categories() : std::vector<records::BudgetCategory>{}; };
    deps.categoryGroups = [facade] { return facade ? facade->categoryGroups() : std::vector<records::BudgetCategoryGroup>{}; };
    deps.openTransaction = [facade, slideOver](const std::string &id) {
        if (!facade || !slideOver)
            return;
        for (const records::BudgetTransaction &t : facade->history().transactionHistory())
            if (t.id == id)
                return slideOver->present(shell::SlideOverRoute::editTransaction(t));
        for (const records::BudgetTransaction &t : facade->history().transactionSearchResults())
            if (t.id == id)
                return slideOver->present(shell::SlideOverRoute::editTransaction(t));
    };
    deps.openAddTransaction = [slideOver] {
        if (slideOver)
            slideOver->present(shell::SlideOverRoute::fixed(shell::SlideOverRoute::Kind::AddTransaction));
    };
    deps.reloadHistory = [facade] {
        if (facade)
            facade->refreshTransactionHistory();
    };
    deps.search = [facade](const std::string &term) {
        if (facade)
            facade->searchTransactions(term);
    };
    deps.retryPaging = [facade] {
        if (facade)
            facade->refreshTransactionHistory();
    };
    deps.loadMore = [facade] {
        if (facade)
            facade->loadMoreTransactionHistory();
    };

    FacadeActions *actions = facade ? new FacadeActions(*facade, nullptr) : nullptr;
    deps.actions = actions;
    auto *page = new TransactionsPageModel(std::move(deps), owner);
    *model = page;
    if (actions)
        actions->setParent(page);
    if (facade) {
        backend::TransactionHistoryModel *history = &facade->history();
        const auto refresh = [page] { page->refreshFeed(); };
        const auto surround = [page] { page->refreshSurround(); };
        QObject::connect(history, &backend::TransactionHistoryModel::transactionHistoryChanged, page, refresh);
        QObject::connect(history, &backend::TransactionHistoryModel::transactionSearchResultsChanged, page, refresh);
        QObject::connect(history, &backend::TransactionHistoryModel::transactionSearchExactMatchIdsChanged, page, refresh);
        QObject::connect(facade, &backend::AppDataSets::categoriesChanged, page, refresh);
        QObject::connect(history, &backend::TransactionHistoryModel::transactionHistoryIsLoadingChanged, page, surround);
        QObject::connect(history, &backend::TransactionHistoryModel::transactionHistoryCanLoadMoreChanged, page, surround);
        QObject::connect(history, &backend::TransactionHistoryModel::filterFetchInProgressChanged, page, surround);
        QObject::connect(history, &backend::TransactionHistoryModel::transactionSearchInProgressChanged, page, surround);
        QObject::connect(history, &backend::TransactionHistoryModel::transactionSearchResultsTermChanged, page, surround);
        QObject::connect(history, &backend::TransactionHistoryModel::transactionSearchTruncationNoteChanged, page, surround);
        QObject::connect(facade, &backend::FenlarkBackend::isOfflineChanged, page, surround);
    }
    page->refreshFeed();
    return page;
}

} // namespace fenlark::transactions
