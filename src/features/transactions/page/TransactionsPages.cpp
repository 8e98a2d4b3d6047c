#include "features/transactions/page/TransactionsPages.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/FenlarkBackend.h"
#include "backend/facade/LedgerEdits.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "features/household/questions/TransactionQuestions.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "features/transactions/bulk/BulkActions.h"
#include "features/transactions/export/TransactionsCsvExport.h"
#include "features/transactions/menus/FilterMenuModel.h"
#include "features/transactions/feed/HistoryChangeTracker.h"
#include "features/transactions/feed/TransactionsFeedBuilder.h"
#include "features/transactions/feed/TransactionsFeedModel.h"
#include "features/transactions/filter/TransactionsFilterStore.h"
#include "features/transactions/filter/TransactionsQuery.h"
#include "features/transactions/page/TransactionsPageModel.h"
#include "features/transactions/search/PendingTransactionLink.h"
#include "features/transactions/search/TransactionLinkResolver.h"
#include "features/transactions/search/TransactionsSearchPaging.h"
#include "navigation/SectionNavigator.h"
#include "platform/core/DayClock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <QPointer>

namespace fenlark::transactions {

namespace {

QString errorText(const realtime::ClientError &error)
{
    return QString::fromStdString(backend::userFacingErrorMessage(error, ""));
}

// The page's writes: the bulk ones through the filter store, which brings every loaded copy
// of the rows up to date, one row's category through the facade.
class LedgerActions : public QObject, public bulk::BulkActions
{
public:
    LedgerActions(backend::FenlarkBackend *facade, TransactionsFilterStore *store, QObject *parent)
        : QObject(parent)
        , m_facade(facade)
        , m_store(store)
    {
    }

    void updateCategory(const std::vector<std::string> &ids, const records::BudgetCategory &category,
                        std::function<void(bulk::Answer<bulk::CategoryOutcome>)> done) override
    {
        if (!m_store)
            return done({std::nullopt, {}});
        keep(m_store->bulkUpdateCategory(ids, category)
                 .subscribe([done](const BulkCategoryUpdateResult &result) {
                     done({bulk::CategoryOutcome{result.updatedCount, result.skippedSealed}, {}});
                 },
                            [done](const rx::Completion<realtime::ClientError> &completion) {
                                if (completion.isFailure())
                                    done({std::nullopt, errorText(completion.error())});
                            }));
    }

    void markAsTransfers(const std::vector<std::string> &ids, std::function<void(bulk::Answer<bulk::TransferOutcome>)> done) override
    {
        if (!m_store)
            return done({std::nullopt, {}});
        keep(m_store->bulkMarkAsTransfer(ids).subscribe(
            [done](const BulkTransferResult &result) {
                std::optional<std::string> actionId;
                if (result.actionId)
                    actionId = result.actionId->str();
                done({bulk::TransferOutcome{result.headline(), result.detailText(), actionId}, {}});
            },
            [done](const rx::Completion<realtime::ClientError> &completion) {
                if (completion.isFailure())
                    done({std::nullopt, errorText(completion.error())});
            }));
    }

    void undoTransfers(const std::string &actionId, std::function<void(bulk::Answer<QString>)> done) override
    {
        if (!m_store)
            return done({std::nullopt, {}});
        keep(m_store->undoBulkMarkAsTransfer(actionId).subscribe(
            [done](const BulkTransferUndoResult &result) { done({result.summary(), {}}); },
            [done](const rx::Completion<realtime::ClientError> &completion) {
                if (completion.isFailure())
                    done({std::nullopt, errorText(completion.error())});
            }));
    }

    void updateRowCategory(const std::string &transactionId, const std::string &categoryId,
                           const std::optional<records::BudgetCategory> &category,
                           std::function<void(bulk::Answer<bool>)> done) override
    {
        if (!m_facade)
            return done({std::nullopt, {}});
        backend::TransactionEdit edit;
        edit.transactionId = transactionId;
        edit.categoryId = categoryId;
        QPointer<backend::FenlarkBackend> facade = m_facade;
        keep(m_facade->updateTransaction(std::move(edit))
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
                     [done](const rx::Completion<realtime::ClientError> &completion) {
                         if (completion.isFailure())
                             done({std::nullopt, errorText(completion.error())});
                     }));
    }

private:
    // Each write runs to its end; what has finished is let go on the next write.
    void keep(rx::Cancellable running)
    {
        m_running.push_back(std::move(running));
    }

    QPointer<backend::FenlarkBackend> m_facade;
    QPointer<TransactionsFilterStore> m_store;
    std::vector<rx::Cancellable> m_running;
};

// What one ledger page holds besides its model: the feed builder and its list model, the
// history's change count, the search and paging, the link being resolved and the day clock.
class LedgerWiring : public QObject
{
public:
    LedgerWiring(backend::FenlarkBackend *facade, TransactionsFilterStore *store, QObject *parent)
        : QObject(parent)
        , m_facade(facade)
        , m_store(store)
        , feedModel(new TransactionsFeedModel(&builder, this))
        , tracker(new HistoryChangeTracker(facade ? facade->history().rowsModel() : nullptr, this))
        , paging(new TransactionsSearchPaging({facade, nullptr, {}}, this))
        , clock(new platform::DayClock({}, this))
    {
    }

    FeedFacts refresh(const TransactionsPageModel &page)
    {
        TransactionsFeedInput input;
        if (m_facade) {
            const backend::TransactionHistoryModel &history = m_facade->history();
            input.history = history.transactionHistory();
            takeSearch(input, page.searchText().toStdString(),
                       {&history.transactionSearchResults(), history.transactionSearchResultsTerm(),
                        &history.transactionSearchExactMatchIds()});
            input.categories = m_facade->categories();
        }
        input.historyRevision = tracker->revision();
        input.historyRewriteRevision = tracker->rewriteRevision();
        input.historyEdits = tracker->edits();
        if (m_store)
            input.meta = m_store->metaByTransactionId();
        input.query.type = page.type();
        input.query.filters = page.filter();
        input.today = clock->todayKey();
        feedModel->apply(builder.refresh(std::move(input)));
        if (m_facade) {
            MonthSummaryContext context;
            context.isScoped = page.hasActiveFilters();
            context.today = clock->todayKey();
            context.summaryMonth = m_facade->currentMonth();
            context.summary = m_facade->transactionSummary();
            context.historyCanLoadMore = m_facade->history().transactionHistoryCanLoadMore();
            context.historyIsLoading = m_facade->history().transactionHistoryIsLoading();
            feedModel->setSummaryContext(std::move(context));
        }
        const TransactionsFeed &feed = builder.feed();
        return {feed.rows.size(), feed.visibleTotal, feed.selectableCount, feed.tailIds};
    }

    std::optional<RowFacts> rowFacts(const std::string &id) const
    {
        const auto index = builder.rowOf(id);
        if (!index)
            return std::nullopt;
        const FeedRow &row = builder.feed().rows[*index];
        const records::BudgetTransaction &transaction = builder.transaction(row);
        return RowFacts{transaction.type.str(), transaction.category->id.str(), row.isTransfer, row.isLinked,
                        transaction.isCategorySplit && !transaction.categoryLines.empty(), true};
    }

    const records::BudgetTransaction *transaction(const std::string &id) const
    {
        const auto index = builder.rowOf(id);
        return index ? &builder.transaction(builder.feed().rows[*index]) : nullptr;
    }

    TransactionsFeedBuilder builder;

private:
    QPointer<backend::FenlarkBackend> m_facade;
    QPointer<TransactionsFilterStore> m_store;

public:
    TransactionsFeedModel *feedModel;
    HistoryChangeTracker *tracker;
    TransactionsSearchPaging *paging;
    platform::DayClock *clock;
};

// The ledger's part of a link the navigator holds: a search, a transaction or a question.
std::optional<TransactionLink> transactionLink(const navigation::SectionNavigator &navigator)
{
    const auto &link = navigator.pendingLink();
    if (!link || link->destination != QLatin1String("transactions"))
        return std::nullopt;
    if (link->values.contains(QStringLiteral("transaction")))
        return TransactionLink{TransactionLink::Kind::Transaction, link->values.value(QStringLiteral("transaction")).toString().toStdString()};
    if (link->values.contains(QStringLiteral("question")))
        return TransactionLink{TransactionLink::Kind::Question, link->values.value(QStringLiteral("question")).toString().toStdString()};
    return std::nullopt;
}

} // namespace

TransactionsPageModel *TransactionsPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores,
                                               QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    const shell::ServiceDirectory &provided = shell->features().provided();
    return makeLedgerPage({stores->backend(), stores->find<TransactionsFilterStore>(), shell->slideOver(), shell->navigator(),
                           provided.get<household::questions::TransactionQuestions>(),
                           provided.get<transactionforms::TransactionPanels>()},
                          owner);
}

TransactionsPageModel *makeLedgerPage(const LedgerPageContext &context, QObject *owner)
{
    QPointer<backend::FenlarkBackend> facade = context.facade;
    QPointer<shell::SlideOverPresenter> slideOver = context.slideOver;
    QPointer<navigation::SectionNavigator> navigator = context.navigator;

    // The session's filter store, started when the warm-up has not reached it yet; a page of
    // its own when the household has none.
    auto *store = qobject_cast<TransactionsFilterStore *>(context.sessionStore);
    const bool sharedStore = store != nullptr;
    if (!store)
        store = new TransactionsFilterStore({facade}, nullptr);
    if (!store->hasTagSubscription()) {
        store->subscribeTags();
        store->loadMeta();
    }
    if (sharedStore)
        store->loadMeta();

    auto *wiring = new LedgerWiring(facade, store, nullptr);
    auto *actions = new LedgerActions(facade, store, wiring);
    auto model = std::make_shared<QPointer<TransactionsPageModel>>();

    TransactionsPageModel::Dependencies deps;
    deps.feedSource = wiring->feedModel;
    deps.refreshFeed = [wiring, model] { return *model ? wiring->refresh(**model) : FeedFacts{}; };
    deps.rowFacts = [wiring](const std::string &id) { return wiring->rowFacts(id); };
    deps.selectableIds = [wiring] { return wiring->builder.selectableIds(); };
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
        for (const records::TransactionSearchMatchedCategory &category : history.transactionSearchMatchedCategories())
            s.matchedCategories.push_back({QString::fromUtf8(category.id.view()), QString::fromUtf8(category.name.view()),
                                           category.icon ? QString::fromUtf8(category.icon->view()) : QString()});
        return s;
    };
    deps.categories = [facade] { return facade ? facade->categories() : std::vector<records::BudgetCategory>{}; };
    deps.categoryGroups = [facade] { return facade ? facade->categoryGroups() : std::vector<records::BudgetCategoryGroup>{}; };
    deps.actions = actions;
    const transactionforms::TransactionPanels *panels = context.panels;
    deps.openTransaction = [wiring, slideOver, panels](const std::string &id) {
        if (const records::BudgetTransaction *transaction = wiring->transaction(id); transaction && slideOver && panels)
            slideOver->present(panels->edit(*transaction));
    };
    deps.openAddTransaction = [slideOver, panels] {
        if (slideOver && panels)
            slideOver->present(shell::SlideOverRoute::fixed(panels->addTransaction));
    };
    deps.searchChanged = [wiring](const QString &text) { wiring->paging->setSearchText(text); };
    deps.prepareSearch = [wiring] { wiring->builder.prepareSearch(); };
    deps.filterChanged = [wiring](const TransactionsFilterState &filter) { wiring->paging->setFilterState(filter); };
    deps.sentinelVisible = [wiring](bool visible) { wiring->paging->setSentinelVisible(visible); };
    deps.rowShown = [wiring](const std::string &id, const std::vector<std::string> &tailIds) {
        wiring->paging->rowAppeared(id, tailIds);
    };
    deps.retryPaging = [facade] {
        if (facade)
            facade->refreshTransactionHistory();
    };
    deps.setDark = [wiring](bool dark) { wiring->feedModel->setDark(dark); };
    QPointer<TransactionsFilterStore> storeRef = store;
    deps.makeExport = [wiring, storeRef] {
        std::vector<const records::BudgetTransaction *> shown;
        for (const FeedRow &row : wiring->builder.feed().rows)
            shown.push_back(&wiring->builder.transaction(row));
        const auto tagNames = [storeRef](const std::string &id) {
            std::vector<std::string> names;
            if (storeRef)
                for (const records::BudgetTag &tag : storeRef->tagsForTransaction(id))
                    names.push_back(tag.name.str());
            return names;
        };
        return std::make_shared<const TransactionsCsvExport>(shown, tagNames, QDateTime::currentDateTime());
    };

    auto *page = new TransactionsPageModel(std::move(deps), owner);
    *model = page;
    wiring->setParent(page);
    if (!sharedStore)
        store->setParent(page);

    auto *resolver = new QuestionsTransactionLinkResolver(context.questions, wiring);
    auto *link = new PendingTransactionLink(
        {resolver, nullptr,
         [slideOver, panels](const records::BudgetTransaction &transaction) {
             if (slideOver && panels)
                 slideOver->present(panels->edit(transaction));
         },
         [navigator] {
             if (navigator)
                 navigator->clearPendingLink();
         }},
        wiring);
    page->setLink(link);

    QPointer<TransactionsPageModel> pageRef = page;
    FilterMenuHost host;
    host.filter = [pageRef] { return pageRef ? pageRef->filter() : TransactionsFilterState{}; };
    host.setFilter = [pageRef](const TransactionsFilterState &filter) {
        if (pageRef)
            pageRef->setFilter(filter);
    };
    host.type = [pageRef] { return pageRef ? pageRef->type() : TransactionTypeScope::All; };
    host.setType = [pageRef](TransactionTypeScope type) {
        if (pageRef)
            pageRef->setType(type);
    };
    host.hasActiveFilters = [pageRef] { return pageRef && pageRef->hasActiveFilters(); };
    host.reset = [pageRef] {
        if (pageRef)
            pageRef->reset();
    };
    host.showDateSheet = [pageRef] {
        if (pageRef)
            pageRef->setDateSheetShown(true);
    };
    host.accounts = [facade] { return facade ? facade->accounts() : std::vector<records::BudgetAccount>{}; };
    host.categories = [facade] { return facade ? facade->categories() : std::vector<records::BudgetCategory>{}; };
    host.tags = [storeRef] { return storeRef ? storeRef->tags() : std::nullopt; };
    host.availableTypes = [wiring] { return wiring->builder.activeTypes(); };
    host.today = [wiring] { return wiring->clock->today(); };
    auto *menu = new FilterMenuModel(std::move(host), page);
    page->setFilterMenu(menu);
    QObject::connect(page, &TransactionsPageModel::narrowingChanged, menu, &FilterMenuModel::refresh);
    QObject::connect(page, &TransactionsPageModel::tagsChanged, menu, &FilterMenuModel::refresh);
    QObject::connect(page, &TransactionsPageModel::accountsChanged, menu, &FilterMenuModel::refresh);

    const auto refresh = [page] { page->refreshFeed(); };
    const auto surround = [page] { page->refreshSurround(); };
    QObject::connect(wiring->tracker, &HistoryChangeTracker::changed, page, refresh);
    QObject::connect(wiring->paging, &TransactionsSearchPaging::feedRefreshNeeded, page, refresh);
    QObject::connect(wiring->clock, &platform::DayClock::todayChanged, page, refresh);
    QObject::connect(store, &TransactionsFilterStore::metaChanged, page, refresh);
    QObject::connect(store, &TransactionsFilterStore::tagsChanged, page, &TransactionsPageModel::tagsChanged);
    if (context.questions) {
        QPointer<household::questions::TransactionQuestions> questions = context.questions;
        const auto markQuestions = [page, questions] {
            if (questions)
                page->setOpenQuestions(questions->openTransactionIds());
        };
        QObject::connect(context.questions, &household::questions::TransactionQuestions::openTransactionIdsChanged, page,
                         markQuestions);
        markQuestions();
    }
    if (facade) {
        backend::TransactionHistoryModel *history = &facade->history();
        QObject::connect(history, &backend::TransactionHistoryModel::transactionSearchResultsChanged, page, refresh);
        QObject::connect(history, &backend::TransactionHistoryModel::transactionSearchExactMatchIdsChanged, page, refresh);
        QObject::connect(facade, &backend::AppDataSets::categoriesChanged, page, refresh);
        QObject::connect(facade, &backend::AppDataSets::transactionSummaryChanged, page, refresh);
        QObject::connect(facade, &backend::AppDataSets::accountsChanged, page, &TransactionsPageModel::accountsChanged);
        for (auto signal : {&backend::TransactionHistoryModel::transactionHistoryIsLoadingChanged,
                            &backend::TransactionHistoryModel::transactionHistoryCanLoadMoreChanged,
                            &backend::TransactionHistoryModel::filterFetchInProgressChanged,
                            &backend::TransactionHistoryModel::transactionSearchInProgressChanged,
                            &backend::TransactionHistoryModel::transactionSearchResultsTermChanged,
                            &backend::TransactionHistoryModel::transactionSearchTruncationNoteChanged,
                            &backend::TransactionHistoryModel::transactionSearchMatchedCategoriesChanged})
            QObject::connect(history, signal, page, surround);
        QObject::connect(facade, &backend::FenlarkBackend::isOfflineChanged, page, surround);
    }
    if (navigator) {
        // A search or a link the navigator holds for this page is taken now and whenever a new
        // one comes; a link stays with the navigator until it is resolved.
        const auto takePending = [navigator, page, link] {
            if (!navigator)
                return;
            const auto &pending = navigator->pendingLink();
            if (!pending || pending->destination != QLatin1String("transactions"))
                return;
            if (const QString search = pending->values.value(QStringLiteral("search")).toString(); !search.isEmpty()) {
                navigator->clearPendingLink();
                page->setSearchText(search);
                return;
            }
            if (const auto target = transactionLink(*navigator); target && link->pending() != target) {
                link->setPending(target);
                link->resolvePending();
            }
        };
        QObject::connect(navigator, &navigation::SectionNavigator::pendingLinkChanged, page, takePending);
        takePending();
    }
    page->refreshFeed();
    return page;
}

} // namespace fenlark::transactions
