/*
 * Assembles the ledger page from a session facade, a filter store and side panels, and keeps it
 * current as they change. Signals from the history, store, paging and day clock call the page's
 * refreshFeed; LedgerWiring::refreshFeed then gathers their present state into one input, runs it
 * through the feed builder and applies the result to the list model. Edits go the other way,
 * through LedgerActions to the store, and come back through a callback. Both classes hold the
 * facade and the store in weak pointers, so a missing one gives an empty answer. In makeLedgerPage
 * the order matters: the wiring and actions must exist before the page, which then becomes the
 * wiring's owner.
 */
#include "features/transactions/page/TransactionsPages.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "backend/facade/LedgerEdits.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "backend/records/QtText.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/household/exports/OpenQuestions.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "features/transactions/feed/page/HistoryChangeTracker.h"
#include "features/transactions/feed/page/SearchPreparation.h"
#include "features/transactions/feed/page/TransactionsFeedBuilder.h"
#include "features/transactions/feed/page/TransactionsFeedModel.h"
#include "features/transactions/page/BulkActions.h"
#include "features/transactions/page/FilterMenuModel.h"
#include "features/transactions/page/LedgerPageServices.h"
#include "features/transactions/page/PendingTransactionLink.h"
#include "features/transactions/page/TransactionsPageModel.h"
#include "features/transactions/rules/BulkTexts.h"
#include "features/transactions/rules/SearchText.h"
#include "features/transactions/rules/TransactionsCsvExport.h"
#include "features/transactions/store/TransactionLinkResolver.h"
#include "features/transactions/store/TransactionsExportFetch.h"
#include "features/transactions/store/TransactionsFilterStore.h"
#include "features/transactions/store/TransactionsQuery.h"
#include "features/transactions/store/TransactionsSearchPaging.h"
#include "navigation/SectionNavigator.h"
#include "platform/core/Clock.h"
#include "platform/core/DayClock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <QPointer>

#include <map>

namespace fenlark::transactions {

namespace {

QString errorText(const realtime::ClientError &error)
{
    return records::qstr(backend::userFacingErrorMessage(error, ""));
}

// The page's writes, through the filter store and its household gate: the bulk ones, after which
// the store brings every loaded copy of the rows up to date, and one row's category.
class LedgerActions : public QObject, public bulk::BulkActions
{
public:
    LedgerActions(backend::BackendSession *facade, TransactionsFilterStore *store, QObject *parent)
        : QObject(parent)
        , m_facade(facade)
        , m_store(store)
    {
    }

    // Sends one bulk write and answers through done: a value on success, an error text on failure,
    // and neither when there is no store. A caller can therefore tell "nothing was attempted" from
    // "the write failed" by the empty error text. The other writes follow the same pattern.
    void updateCategory(const std::vector<std::string> &ids, const records::BudgetCategory &category,
                        std::function<void(bulk::Answer<bulk::CategoryOutcome>)> done) override
    {
        if (!m_store)
            return done({std::nullopt, {}});
        const std::uint64_t write = ++m_lastWrite;
        keep(write, m_store->bulkUpdateCategory(ids, category)
                        .subscribe([done](const BulkCategoryUpdateResult &result) {
                            // Skipped rows are part of a successful answer. If 10 ids were sent
                            // and the result reports 8 updated and 2 skipped as sealed, the page
                            // gets both counts and no error.
                            done({bulk::CategoryOutcome{result.updatedCount, result.skippedSealed}, {}});
                        },
                                   [this, write, done](const rx::Completion<realtime::ClientError> &completion) {
                                       // Completion comes for success and failure alike. Only a
                                       // failure answers here, since the value callback has
                                       // already answered a success, but both must call finished
                                       // or the subscription would stay in m_running.
                                       if (completion.isFailure())
                                           done({std::nullopt, errorText(completion.error())});
                                       finished(write);
                                   }));
    }

    void markAsTransfers(const std::vector<std::string> &ids, std::function<void(bulk::Answer<bulk::TransferOutcome>)> done) override
    {
        if (!m_store)
            return done({std::nullopt, {}});
        const std::uint64_t write = ++m_lastWrite;
        keep(write, m_store->bulkMarkAsTransfer(ids).subscribe(
            [done](const BulkTransferResult &result) {
                // The id is optional in the result and stays optional in the outcome. It is turned
                // into a plain string, the form undoTransfers takes.
                std::optional<std::string> actionId;
                if (result.actionId)
                    actionId = result.actionId->str();
                done({bulk::TransferOutcome{bulk::transferHeadline(result), bulk::transferDetail(result), actionId}, {}});
            },
            [this, write, done](const rx::Completion<realtime::ClientError> &completion) {
                if (completion.isFailure())
                    done({std::nullopt, errorText(completion.error())});
                finished(write);
            }));
    }

    void undoTransfers(const std::string &actionId, std::function<void(bulk::Answer<QString>)> done) override
    {
        if (!m_store)
            return done({std::nullopt, {}});
        const std::uint64_t write = ++m_lastWrite;
        keep(write, m_store->undoBulkMarkAsTransfer(actionId).subscribe(
            [done](const BulkTransferUndoResult &result) { done({bulk::undoSummary(result), {}}); },
            [this, write, done](const rx::Completion<realtime::ClientError> &completion) {
                if (completion.isFailure())
                    done({std::nullopt, errorText(completion.error())});
                finished(write);
            }));
    }

    // Saves one row's category through the store, then patches the facade's own copy of the
    // transaction. The id goes into the write, while the category record serves only the local
    // patch. Unlike the bulk writes, it also needs the facade, and without one nothing is sent.
    void updateRowCategory(const std::string &transactionId, const std::string &categoryId,
                           const std::optional<records::BudgetCategory> &category,
                           std::function<void(bulk::Answer<bool>)> done) override
    {
        if (!m_facade || !m_store)
            return done({std::nullopt, {}});
        // The answer may arrive after the session has gone, so the callback captures its own weak
        // pointer and tests it again before patching.
        QPointer<backend::BackendSession> facade = m_facade;
        const std::uint64_t write = ++m_lastWrite;
        keep(write, m_store->updateRowCategory(transactionId, categoryId)
                 .subscribe(
                     [facade, transactionId, category, done](const std::string &) {
                         // The patch is made only once the write has succeeded, so a failed write
                         // leaves the local row as it was and needs no rollback. It comes before
                         // done, so that whoever is answered already finds the new category. If
                         // the session has gone, the patch is skipped and the success is still
                         // reported.
                         if (facade) {
                             backend::TransactionPatch patch;
                             patch.transactionId = transactionId;
                             patch.category = category;
                             facade->applyTransactionLocally(patch);
                         }
                         done({true, {}});
                     },
                     [this, write, done](const rx::Completion<realtime::ClientError> &completion) {
                         if (completion.isFailure())
                             done({std::nullopt, errorText(completion.error())});
                         finished(write);
                     }));
    }

private:
    // Each write runs to its end, and is let go on the turn after it ends (not inside its own
    // callback).
    void keep(std::uint64_t write, rx::Cancellable running)
    {
        // emplace does not replace an entry that has the same key, so this relies on a fresh
        // number from m_lastWrite for each write.
        m_running.emplace(write, std::move(running));
    }
    void finished(std::uint64_t write)
    {
        // Queueing also covers a write that completes while subscribe is still running. For write
        // 1, finished(1) would then run before keep has stored entry 1; an immediate erase would
        // find nothing and the entry would stay for good, while the queued one runs after the
        // emplace. With this object as context, a queued erase is dropped if the object is
        // destroyed first.
        QMetaObject::invokeMethod(this, [this, write] { m_running.erase(write); }, Qt::QueuedConnection);
    }

    QPointer<backend::BackendSession> m_facade;
    QPointer<TransactionsFilterStore> m_store;
    // Holds the subscriptions of writes still under way, keyed by write number, so that several
    // can overlap and each removes only its own.
    std::map<std::uint64_t, rx::Cancellable> m_running;
    // Incremented before use, so the first write is number 1 and no number is used twice during
    // this object's life.
    std::uint64_t m_lastWrite = 0;
};

// The ledger page's services over the facade, the filter store and the side panels, with what
// one page holds besides its model: the feed builder and its list model, the history's change
// count, the search and paging and the day clock.
class LedgerWiring : public QObject, public LedgerPageServices
{
public:
    // The facade, store and presenter may each be null. Without a facade the tracker gets no rows
    // model, and without a wall clock the system clock is used. A day clock passed in is shared
    // and keeps its owner; otherwise one is made here as a child, driven by the same wall clock.
    // The initialisers read m_clock rather than wallClock, which has been moved from by then.
    LedgerWiring(backend::BackendSession *facade, TransactionsFilterStore *store, shell::SlideOverPresenter *slideOver,
                 const transactionforms::TransactionPanels *panels, std::shared_ptr<const platform::Clock> wallClock,
                 platform::DayClock *dayClock, QObject *parent)
        : QObject(parent)
        , m_facade(facade)
        , m_store(store)
        , m_slideOver(slideOver)
        , m_panels(panels)
        , m_clock(wallClock ? std::move(wallClock) : platform::systemClock())
        , feedModel(new TransactionsFeedModel(&builder, this))
        , tracker(new HistoryChangeTracker(facade ? facade->history().rowsModel() : nullptr, this))
        , paging(new TransactionsSearchPaging({facade, nullptr, [clock = m_clock] { return clock->now(); }}, this))
        , clock(dayClock ? dayClock : new platform::DayClock({[clock = m_clock] { return clock->now(); }, {}}, this))
        , exportFetch(new TransactionsExportFetch(facade, this))
    {
        // The builder reads the facade's rows in place.
        if (facade)
            QObject::connect(facade, &QObject::destroyed, this, [this] { searchPreparation.stop(); });
    }

    // Rebuilds the feed for the given search, type and filter, and returns its counts and tail
    // ids. Without a facade the history, search results and categories stay at their defaults, but
    // the builder still runs, so the list model and the returned facts agree with each other.
    FeedFacts refreshFeed(const LedgerNarrowing &narrowing) override
    {
        TransactionsFeedInput input;
        if (m_facade) {
            const backend::TransactionHistoryModel &history = m_facade->history();
            input.history = history.transactionHistory();
            // Search results are passed together with the term they belong to and the exact match
            // ids, next to the text now typed, because results can lag behind typing: the text may
            // read "coffee" while the results still answer "cof".
            takeSearch(input, narrowing.searchText.toStdString(),
                       {&history.transactionSearchResults(), history.transactionSearchResultsTerm(),
                        &history.transactionSearchExactMatchIds()});
            input.categories = m_facade->categories();
        }
        // The tracker's revisions and edits are read in the same pass as the history itself, so
        // the builder gets rows and change counts that belong together.
        input.historyRevision = tracker->revision();
        input.historyRewriteRevision = tracker->rewriteRevision();
        input.historyEdits = tracker->edits();
        if (m_store)
            input.meta = m_store->metaByTransactionId();
        input.query.type = narrowing.type;
        input.query.filters = narrowing.filter;
        input.today = clock->todayKey();
        // The builder must refresh before anything below reads builder.feed(). The input is moved
        // in and must not be used after this line.
        feedModel->apply(builder.refresh(std::move(input)));
        if (m_facade) {
            // The month summary is set on the list model separately from the rows, after they are
            // applied, and carries the history's paging state along with the session's summary.
            MonthSummaryContext context;
            context.isScoped = narrowing.isScoped;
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

    // Looks a row up by id in the feed as last built. An id that is not in it, for instance one
    // the present filter has removed, gives nullopt.
    std::optional<RowFacts> rowFacts(const std::string &id) const override
    {
        const auto index = builder.rowOf(id);
        if (!index)
            return std::nullopt;
        // The index from rowOf is a position in the current feed, so it is used at once and must
        // not be kept across a refresh.
        const FeedRow &row = builder.feed().rows[*index];
        const records::BudgetTransaction &transaction = builder.transaction(row);
        // A transaction counts as split only when it is flagged so and also has category lines;
        // the flag with an empty list gives false.
        return RowFacts{transaction.type.str(), transaction.category->id.str(), row.isTransfer, row.isLinked,
                        transaction.isCategorySplit && !transaction.categoryLines.empty(), true};
    }

    std::vector<std::string> selectableIds() const override { return builder.selectableIds(); }
    void prepareSearch() override { searchPreparation.start(); }
    void setDark(bool dark) override { feedModel->setDark(dark); }

    // Copies the narrowing, categories, metadata and tags into a request before the fetch starts,
    // so later changes to the page do not alter an export already running. The result or error
    // reaches done when the fetch reports its outcome.
    void exportTransactions(const LedgerNarrowing &narrowing, std::function<void(LedgerExport)> done) override
    {
        TransactionsExportFetch::Request request;
        request.query.search = preparedSearchText(narrowing.searchText.toStdString());
        request.query.type = narrowing.type;
        request.query.filters = narrowing.filter;
        request.now = m_clock->now();
        if (m_facade)
            request.categories = m_facade->categories();
        if (m_store) {
            request.meta = m_store->metaByTransactionId();
            // Tags that are not available yet become an empty list here, so the export goes ahead
            // without them.
            request.tags = m_store->tags().value_or(std::vector<records::BudgetTag>{});
        }
        exportFetch->start(std::move(request), [done = std::move(done)](TransactionsExportFetch::Outcome outcome) {
            done({std::move(outcome.csv), std::move(outcome.error)});
        });
    }

    // Collects what the page shows around the list: access, loading, paging, search and connection
    // state. Each call reads everything afresh, so the signals that lead here need not say what
    // changed.
    LedgerSurround surround() const override
    {
        LedgerSurround s;
        // Read before the facade check, so a page without a session still reports read-only
        // access. With no access object it is false.
        s.isReadOnly = access && access->isReadOnly();
        if (!m_facade)
            return s;
        const backend::TransactionHistoryModel &history = m_facade->history();
        s.historyIsEmpty = history.transactionHistory().empty();
        s.historyIsLoading = history.transactionHistoryIsLoading();
        s.canLoadMore = history.transactionHistoryCanLoadMore();
        s.filterFetchInProgress = history.filterFetchInProgress();
        s.searchInProgress = history.transactionSearchInProgress();
        // A retry count alone does not mean failure. With 1 attempt while a load is running this
        // is false; with 1 attempt and nothing loading it is true.
        s.pagingFailed = m_facade->transactionHistoryRetryAttempts() >= 1 && !history.transactionHistoryIsLoading();
        s.isOffline = m_facade->isOffline();
        s.searchResultsTerm = history.transactionSearchResultsTerm();
        if (history.transactionSearchTruncationNote())
            s.truncationNote = records::qstr(*history.transactionSearchTruncationNote());
        for (const records::TransactionSearchMatchedCategory &category : history.transactionSearchMatchedCategories())
            s.matchedCategories.push_back({records::qstr(category.id), records::qstr(category.name),
                                           category.icon ? records::qstr(*category.icon) : QString()});
        return s;
    }

    std::vector<records::BudgetCategory> categories() const override
    {
        return m_facade ? m_facade->categories() : std::vector<records::BudgetCategory>{};
    }
    std::vector<records::BudgetCategoryGroup> categoryGroups() const override
    {
        return m_facade ? m_facade->categoryGroups() : std::vector<records::BudgetCategoryGroup>{};
    }

    std::vector<records::BudgetAccount> accounts() const override
    {
        return m_facade ? m_facade->accounts() : std::vector<records::BudgetAccount>{};
    }
    // Keeps "no tags known" (nullopt) apart from "known to have none" (an empty list), unlike the
    // category and account lists, which fall back to empty.
    std::optional<std::vector<records::BudgetTag>> tags() const override
    {
        return m_store ? m_store->tags() : std::nullopt;
    }
    std::vector<TransactionTypeScope> availableTypes() const override { return builder.activeTypes(); }
    QDate today() const override { return clock->today(); }

    void searchChanged(const QString &text) override { paging->setSearchText(text); }
    void filterChanged(const TransactionsFilterState &filter) override { paging->setFilterState(filter); }
    void sentinelVisible(bool visible) override { paging->setSentinelVisible(visible); }
    void rowShown(const std::string &id, const std::vector<std::string> &tailIds) override { paging->rowAppeared(id, tailIds); }
    void retryPaging() override
    {
        if (m_facade)
            m_facade->refreshTransactionHistory();
    }

    // Does nothing when the row is not in the feed, or when there is no presenter or panels.
    void openTransaction(const std::string &id) override
    {
        if (const records::BudgetTransaction *transaction = this->transaction(id); transaction && m_slideOver && m_panels)
            m_slideOver->present(m_panels->edit(*transaction));
    }
    void openAddTransaction() override
    {
        if (m_slideOver && m_panels)
            m_slideOver->present(shell::SlideOverRoute::fixed(m_panels->addTransaction));
    }

    // Returns a pointer to a record the builder reads in place, or null for an unknown id. It must
    // be used straight away and not stored, since the rows behind it can change.
    const records::BudgetTransaction *transaction(const std::string &id) const
    {
        const auto index = builder.rowOf(id);
        return index ? &builder.transaction(builder.feed().rows[*index]) : nullptr;
    }

    TransactionsFeedBuilder builder;
    // After the builder it reads.
    SearchPreparation searchPreparation{builder, nullptr};

private:
    QPointer<backend::BackendSession> m_facade;
    QPointer<TransactionsFilterStore> m_store;
    QPointer<shell::SlideOverPresenter> m_slideOver;
    // A plain pointer, unlike its neighbours, so nothing clears it when the panels go: they must
    // outlive this object.
    const transactionforms::TransactionPanels *m_panels = nullptr;
    // Before the members made with it.
    std::shared_ptr<const platform::Clock> m_clock;

public:
    TransactionsFeedModel *feedModel;
    HistoryChangeTracker *tracker;
    TransactionsSearchPaging *paging;
    // Answers which day it is and signals when that changes, while m_clock gives the exact moment,
    // as the export needs. It may belong to someone else, so it must not be deleted here.
    platform::DayClock *clock;
    TransactionsExportFetch *exportFetch;
    QPointer<household::HouseholdAccess> access;
};

// The ledger's part of a link the navigator holds: a search, a transaction or a question.
std::optional<TransactionLink> transactionLink(const navigation::SectionNavigator &navigator)
{
    // Links for other destinations are left alone. When a link carries both keys, "transaction"
    // wins over "question"; with neither, as for a plain search, the answer is nullopt, and
    // takePending in makeLedgerPage handles the search itself.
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

// Looks up the page's parts in the shell and the session's stores. Only a missing shell or stores
// object gives null; a filter store that is not found is passed on as null, and makeLedgerPage
// then creates one.
TransactionsPageModel *TransactionsPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores,
                                               QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    const shell::ServiceDirectory &provided = shell->features().provided();
    return makeLedgerPage({stores->backend(), stores->find<TransactionsFilterStore>(), shell->slideOver(), shell->navigator(),
                           provided.get<household::questions::OpenQuestions>(),
                           provided.get<transactionforms::TransactionPanels>(), provided.get<household::HouseholdAccess>(),
                           shell->features().services().clock, shell->features().services().dayClock},
                          owner);
}

// Builds the page with its helpers and connects them. The caller's owner becomes the page's
// parent, and the helpers hang below the page, so deleting the page deletes them too. A shared
// store is the exception and stays with the session.
TransactionsPageModel *makeLedgerPage(const LedgerPageContext &context, QObject *owner)
{
    QPointer<backend::BackendSession> facade = context.facade;
    QPointer<shell::SlideOverPresenter> slideOver = context.slideOver;
    QPointer<navigation::SectionNavigator> navigator = context.navigator;

    // The session's filter store, started when the warm-up has not reached it yet; a page of
    // its own when the household has none.
    auto *store = qobject_cast<TransactionsFilterStore *>(context.sessionStore);
    const bool sharedStore = store != nullptr;
    // Made without a parent because the page does not exist yet; the page adopts it further down.
    // A shared store must never be adopted, or closing one page would destroy it for the session.
    if (!store)
        store = new TransactionsFilterStore({facade, household::HouseholdWrites(context.access)}, nullptr);
    // The subscription is the sign that a store has been started, so a shared store is not
    // subscribed again for each page opened on it.
    if (!store->hasTagSubscription()) {
        store->subscribeTags();
        store->loadMeta();
    }
    // A shared store that was already started skips the block above, so this is where its metadata
    // is loaded again for the new page.
    if (sharedStore)
        store->loadMeta();

    const transactionforms::TransactionPanels *panels = context.panels;
    // The page takes the wiring in its constructor, so the wiring has to come first and gets its
    // parent only after that. The actions are a child of the wiring and go with it.
    auto *wiring = new LedgerWiring(facade, store, slideOver, panels, context.clock, context.dayClock, nullptr);
    wiring->access = context.access;
    auto *actions = new LedgerActions(facade, store, wiring);
    auto *page = new TransactionsPageModel({wiring->feedModel, wiring, actions}, owner);
    wiring->setParent(page);
    if (!sharedStore)
        store->setParent(page);

    auto *resolver = new QuestionsTransactionLinkResolver(context.questions, wiring);
    // The two callbacks test their weak pointers when they run, as resolving a link may finish
    // after the presenter or the navigator has gone.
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


    // Two kinds of update: refresh rebuilds the rows, surround only rereads the state around them.
    // A new signal should go to surround unless it changes what the rows show. Both capture the
    // bare page pointer, so they are connected with the page as context, which ends the
    // connections when the page is destroyed.
    const auto refresh = [page] { page->refreshFeed(); };
    const auto surround = [page] { page->refreshSurround(); };
    QObject::connect(wiring->tracker, &HistoryChangeTracker::changed, page, refresh);
    QObject::connect(wiring->paging, &TransactionsSearchPaging::feedRefreshNeeded, page, refresh);
    QObject::connect(wiring->clock, &platform::DayClock::todayChanged, page, refresh);
    QObject::connect(store, &TransactionsFilterStore::metaChanged, page, refresh);
    QObject::connect(store, &TransactionsFilterStore::tagsChanged, page, &TransactionsPageModel::tagsChanged);
    if (context.access)
        QObject::connect(context.access, &household::HouseholdAccess::changed, page, surround);
    if (context.questions) {
        QPointer<household::questions::OpenQuestions> questions = context.questions;
        const auto markQuestions = [page, questions] {
            if (questions)
                page->setOpenQuestions(questions->openTransactionIds());
        };
        QObject::connect(context.questions, &household::questions::OpenQuestions::openTransactionIdsChanged, page,
                         markQuestions);
        // The signal reports only later changes, so the questions already open are handed over
        // once here.
        markQuestions();
    }
    if (facade) {
        backend::TransactionHistoryModel *history = &facade->history();
        QObject::connect(history, &backend::TransactionHistoryModel::transactionSearchResultsChanged, page, refresh);
        QObject::connect(history, &backend::TransactionHistoryModel::transactionSearchExactMatchIdsChanged, page, refresh);
        QObject::connect(facade, &backend::AppDataSets::categoriesChanged, page, refresh);
        QObject::connect(facade, &backend::AppDataSets::transactionSummaryChanged, page, refresh);
        QObject::connect(facade, &backend::AppDataSets::accountsChanged, page, &TransactionsPageModel::accountsChanged);
        // The signals can share one loop only because their pointer types are identical; one with
        // a different signature would not compile in this list and needs its own connect.
        for (auto signal : {&backend::TransactionHistoryModel::transactionHistoryIsLoadingChanged,
                            &backend::TransactionHistoryModel::transactionHistoryCanLoadMoreChanged,
                            &backend::TransactionHistoryModel::filterFetchInProgressChanged,
                            &backend::TransactionHistoryModel::transactionSearchInProgressChanged,
                            &backend::TransactionHistoryModel::transactionSearchResultsTermChanged,
                            &backend::TransactionHistoryModel::transactionSearchTruncationNoteChanged,
                            &backend::TransactionHistoryModel::transactionSearchMatchedCategoriesChanged})
            QObject::connect(history, signal, page, surround);
        QObject::connect(facade, &backend::BackendSession::isOfflineChanged, page, surround);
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
            // The text is copied out before the link is cleared, because pending refers to the
            // navigator's own link and must not be read afterwards. A search takes precedence: if
            // the link also names a transaction, that part is dropped with it.
            if (const QString search = pending->values.value(QStringLiteral("search")).toString(); !search.isEmpty()) {
                navigator->clearPendingLink();
                page->setSearchText(search);
                return;
            }
            // The link stays with the navigator while it is being resolved, so this can run again
            // for the same one. The comparison starts the resolver only for a new target: a second
            // signal for the same transaction id does nothing while that id is still pending.
            if (const auto target = transactionLink(*navigator); target && link->pending() != target) {
                link->setPending(target);
                link->resolvePending();
            }
        };
        QObject::connect(navigator, &navigation::SectionNavigator::pendingLinkChanged, page, takePending);
        takePending();
    }
    // The first fill. The connections above only react to changes, so rows the session already
    // holds would otherwise not appear until something changed.
    page->refreshFeed();
    return page;
}

} // namespace fenlark::transactions
