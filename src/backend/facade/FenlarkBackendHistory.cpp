// The facade's transaction history: paging, live months, filter months and the snapshot.
#include "backend/facade/FenlarkBackend.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/calls/DateKeys.h"
#include "backend/calls/HistoryMerges.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "backend/snapshots/OfflineSnapshotCache.h"

#include <QPointer>

namespace fenlark::backend {

using records::BudgetTransaction;
using records::TransactionPage;

namespace {

constexpr double historyPageSize = 50;
// Caps the number of month subscriptions open at once, however far back the user has paged.
constexpr std::size_t historyLiveMonthLimit = 6;
// A live month is one page with no follow-up, so this is also the number of rows per month that
// are watched live.
constexpr double historyLiveMonthPageSize = 300;
// Filter months are read page by page to their end, so this affects the number of requests and not
// which rows arrive.
constexpr double filterMonthPageSize = 200;
constexpr auto liveMonthApplyDelay = std::chrono::milliseconds(300);

} // namespace

// One fetch of the months a filter needs, newest first; cancelling ends it at the next step.
struct FenlarkBackend::FilterFetch
{
    std::vector<std::string> months; // newest first
    // Index of the month being fetched. It moves on after that month's last page, not after each
    // page.
    std::size_t next = 0;
    // Checked in the callbacks as well, since a step that is already queued can still run after
    // the request was cancelled.
    bool cancelled = false;
    // Holds the request for the current page and is overwritten by the next one.
    rx::Cancellable request;
};

void FenlarkBackend::writeHistorySnapshot(const std::vector<BudgetTransaction> &rows)
{
    writeSnapshot(historySnapshotRows(rows), "backend.transactionHistory");
}

// Sets the flag before cancelling, so callbacks that still hold the fetch see it as over. The
// progress flag is left to the callers: a reload turns it off, a new fetch turns it on.
void FenlarkBackend::cancelFilterFetch()
{
    if (m_filterFetchTask) {
        m_filterFetchTask->cancelled = true;
        m_filterFetchTask->request.cancel();
        m_filterFetchTask.reset();
    }
}

// Starts again from the first page. With preservingRows the rows and live months stay until that
// page arrives; without it the list is emptied at once. Paging, filter and search state is cleared
// in both cases.
void FenlarkBackend::reloadTransactionHistory(bool preservingRows)
{
    // Page callbacks and retries carry the number they were started with, so raising it makes the
    // older ones drop their results.
    const std::int64_t generation = ++m_transactionHistoryLoadGeneration;
    m_transactionHistoryRetry.reset();
    m_transactionHistoryPageCancellable.cancel();
    if (!preservingRows)
        cancelLiveHistoryMonths();
    cancelFilterFetch();
    m_history->setFilterFetchInProgress(false);
    m_fetchedFilterMonths.clear();
    cancelTransactionSearch();
    m_transactionSearchTerm.clear();
    clearTransactionSearchResults();
    m_history->setTransactionSearchInProgress(false);
    m_paginatedOldestMonth.reset();
    if (!preservingRows)
        m_history->setTransactionHistory({});
    m_transactionHistoryCursor.reset();
    // Has to come before loadHistoryPage, which returns at once while the flag is set. Without it
    // a reload during a running page would load nothing.
    m_history->setTransactionHistoryIsLoading(false);
    // Keeps loadMoreTransactionHistory from asking for a further page before the first one has
    // said whether there is more.
    m_history->setTransactionHistoryCanLoadMore(false);
    loadHistoryPage(std::nullopt, true, generation);
}

void FenlarkBackend::refreshTransactionHistory()
{
    // The reload below clears the search, so the term, the results and what belongs to them are
    // copied first. If no term is active, the term of the shown results is used.
    const std::string term = !m_transactionSearchTerm.empty() ? m_transactionSearchTerm : m_history->transactionSearchResultsTerm();
    const auto results = m_history->transactionSearchResults();
    const auto scope = m_transactionSearchResultsScope;
    const auto resultsTerm = m_history->transactionSearchResultsTerm();
    const auto ids = m_history->transactionSearchExactMatchIds();
    const auto categories = m_history->transactionSearchMatchedCategories();
    const auto note = m_history->transactionSearchTruncationNote();
    reloadTransactionHistory(true);
    if (term.empty())
        return;
    // The shown results stay while the same search runs again.
    m_transactionSearchResultsScope = scope;
    m_history->setTransactionSearchResultsTerm(resultsTerm);
    m_history->setTransactionSearchExactMatchIds(ids);
    m_history->setTransactionSearchMatchedCategories(categories);
    m_history->setTransactionSearchTruncationNote(note);
    m_history->setTransactionSearchResults(results);
    searchTransactions(term);
}

void FenlarkBackend::loadMoreTransactionHistory()
{
    // The page holds back while a failed page waits for its retry.
    if (!m_history->transactionHistoryCanLoadMore() || m_history->transactionHistoryIsLoading() || m_transactionHistoryRetry.isPending()
        || m_transactionHistoryRetry.attempts() > 0)
        return;
    // Appends to the list instead of replacing it, going on from the cursor of the last page.
    loadHistoryPage(m_transactionHistoryCursor, false);
}

void FenlarkBackend::loadHistoryPage(std::optional<std::string> cursor, bool replace, std::optional<std::int64_t> generation)
{
    // One page at a time: a second request while one is running is dropped, not queued.
    if (m_history->transactionHistoryIsLoading())
        return;
    m_history->setTransactionHistoryIsLoading(true);
    // A retry or reload passes its own number; a plain request for more takes the present one.
    const std::int64_t gen = generation.value_or(m_transactionHistoryLoadGeneration);
    const BackendArgs args = BackendArgs().set("paginationOpts", BackendArgs::pagination(historyPageSize, cursor));
    m_transactionHistoryPageCancellable.cancel();
    QPointer<FenlarkBackend> self(this);
    m_transactionHistoryPageCancellable =
        decodeResults<TransactionPage>(m_client->subscribe("transactions:getTransactions", args.toJson()))
            .receiveOnMain()
            .first()
            .subscribe(
                [self, gen, replace](TransactionPage page) {
                    // A page from before the latest reload would mix old rows or an old cursor
                    // into the new list, so it is dropped.
                    if (!self || gen != self->m_transactionHistoryLoadGeneration)
                        return;
                    self->m_transactionHistoryRetry.reset();
                    self->markSubscriptionHealthy("transactionHistory");
                    // Rows and cursor are in place before the loading flag falls, so a further
                    // request starts from the new cursor.
                    self->applyHistoryPage(std::move(page), replace);
                    self->m_history->setTransactionHistoryIsLoading(false);
                },
                [self, gen, replace, cursor](rx::Completion<ClientError> completion) {
                    if (!self || gen != self->m_transactionHistoryLoadGeneration)
                        return;
                    self->m_transactionHistoryPageCancellable = rx::Cancellable();
                    if (!completion.isFailure())
                        return;
                    // Must be cleared before a retry can run, because loadHistoryPage does nothing
                    // while it is set.
                    self->m_history->setTransactionHistoryIsLoading(false);
                    self->markBlockedIfBlockedError(completion.error());
                    self->setConnectionState(ConnectionState::failed(completion.error().description()));
                    // A blocked account gets no retry. The check relies on
                    // markBlockedIfBlockedError having looked at the error first.
                    if (!self->m_isAccountBlocked)
                        self->scheduleHistoryPageRetry(cursor, replace, gen);
                });
}

void FenlarkBackend::applyHistoryPage(TransactionPage page, bool replace)
{
    m_transactionHistoryCursor = page.nextCursor();
    // More can be loaded only when the page is not the last and there is a cursor to go on from.
    m_history->setTransactionHistoryCanLoadMore(!page.isDone && m_transactionHistoryCursor.has_value());
    // An empty page says nothing about how far back the list reaches, so the oldest month stays as
    // it was.
    if (!page.page.empty()) {
        std::string oldest = page.page.front().month;
        // Month keys put the year first and have a fixed width, so comparing them as text orders
        // them by time.
        for (const auto &row : page.page)
            oldest = std::min<std::string_view>(oldest, row.month);
        // A replacing page sets the boundary anew; an added page can only move it further back.
        if (replace || !m_paginatedOldestMonth)
            m_paginatedOldestMonth = oldest;
        else
            m_paginatedOldestMonth = std::min(*m_paginatedOldestMonth, oldest);
    }
    if (replace) {
        // Written before the rows are moved into the model, since the page is empty afterwards.
        writeHistorySnapshot(page.page);
        m_history->setTransactionHistory(std::move(page.page));
    } else {
        auto merged = mergeHistoryRows(m_history->transactionHistory(), page.page, false);
        // If the page brought nothing new, both the write and the model update are skipped.
        if (merged != m_history->transactionHistory()) {
            writeHistorySnapshot(merged);
            m_history->setTransactionHistory(std::move(merged));
        }
    }
    // Comes last because the live window depends on the oldest month set above.
    armLiveHistoryMonths();
}

void FenlarkBackend::scheduleHistoryPageRetry(std::optional<std::string> cursor, bool replace, std::int64_t generation)
{
    // The number is checked here and again when the timer fires, since a reload may happen during
    // the wait.
    if (generation != m_transactionHistoryLoadGeneration)
        return;
    // The loop lives in the facade, so the facade is there when the retry runs.
    m_transactionHistoryRetry.schedule(*m_timers, [this, cursor, replace, generation] {
        if (generation == m_transactionHistoryLoadGeneration)
            loadHistoryPage(cursor, replace, generation);
    });
}

std::set<std::string> FenlarkBackend::liveHistoryMonths() const
{
    std::set<std::string> months;
    for (const auto &[month, handle] : m_historyMonthCancellables)
        months.insert(month);
    return months;
}

// Keeps live subscriptions for the newest months that paging has reached. If the oldest loaded
// month is two back, three months are live; if it is ten back, the limit leaves six.
void FenlarkBackend::armLiveHistoryMonths()
{
    if (!m_paginatedOldestMonth)
        return;
    std::vector<std::string> window;
    std::string month = m_currentMonth;
    while (!(month < *m_paginatedOldestMonth) && window.size() < historyLiveMonthLimit) {
        window.push_back(month);
        month = shiftedMonthKey(month);
    }
    // Months that fell out of the window lose their handle, for example after the current month
    // has changed.
    std::erase_if(m_historyMonthCancellables, [&window](auto &entry) {
        return std::find(window.begin(), window.end(), entry.first) == window.end();
    });
    // Months that already have an entry keep their running subscription.
    for (const std::string &m : window)
        if (!m_historyMonthCancellables.contains(m))
            subscribeLiveHistoryMonth(m);
}

void FenlarkBackend::cancelLiveHistoryMonths()
{
    // Pages waiting to be applied go too; otherwise a delayed one could put rows back into a list
    // that was just emptied.
    m_historyMonthCancellables.clear();
    m_liveMonthApplyTask.reset();
    m_pendingLiveMonthPages.clear();
}

void FenlarkBackend::subscribeLiveHistoryMonth(const std::string &month)
{
    const BackendArgs args = BackendArgs().set("month", month).set("paginationOpts", BackendArgs::pagination(historyLiveMonthPageSize, std::nullopt));
    QPointer<FenlarkBackend> self(this);
    m_historyMonthCancellables[month] =
        decodeResults<TransactionPage>(m_client->subscribe("transactions:getTransactions", args.toJson()))
            .receiveOnMain()
            .subscribe(
                [self, month](TransactionPage page) {
                    if (self)
                        self->enqueueLiveMonthPage(month, std::move(page));
                },
                [self, month](rx::Completion<ClientError> completion) {
                    // The month's entry stays in the map after a failure. It marks the month as
                    // still wanted and keeps armLiveHistoryMonths from subscribing it a second
                    // time.
                    if (!self || !completion.isFailure())
                        return;
                    self->markBlockedIfBlockedError(completion.error());
                    self->scheduleSubscriptionRetry("historyMonth." + month, [self, month] {
                        // If the month left the window during the wait, its entry is gone and the
                        // retry does nothing.
                        if (self && self->m_historyMonthCancellables.contains(month))
                            self->subscribeLiveHistoryMonth(month);
                    });
                });
}

// Gathers pages that arrive close together, so the history is patched in one go. A newer page for
// the same month replaces the waiting one.
void FenlarkBackend::enqueueLiveMonthPage(const std::string &month, TransactionPage page)
{
    m_pendingLiveMonthPages.insert_or_assign(month, std::move(page));
    // The timer is not restarted by later pages, so a steady stream can't postpone the update.
    // Pages arriving at 0, 100 and 250 ms are applied together at about 300 ms.
    if (m_liveMonthApplyTask)
        return;
    QPointer<FenlarkBackend> self(this);
    m_liveMonthApplyTask = m_timers->start(liveMonthApplyDelay, [self] {
        if (!self)
            return;
        // Pages and task are cleared before anything is applied, so a page that comes in meanwhile
        // starts a new round instead of being lost.
        auto pages = std::move(self->m_pendingLiveMonthPages);
        self->m_pendingLiveMonthPages.clear();
        self->m_liveMonthApplyTask.reset();
        for (auto &[month, page] : pages)
            self->applyLiveMonthPage(month, page.page, page.isDone);
    });
}

void FenlarkBackend::applyLiveMonthPage(const std::string &month, const std::vector<BudgetTransaction> &rows, bool isDone)
{
    // An empty result means there is nothing to change, so neither the snapshot nor the model is
    // touched.
    auto patched = patchedHistory(m_history->transactionHistory(), month, rows, isDone);
    if (!patched)
        return;
    writeHistorySnapshot(*patched);
    m_history->setTransactionHistory(std::move(*patched));
}

// Fetches whole months that a filter needs and paging has not reached. When the history has no
// more pages there is nothing left to fetch, and offline nothing is tried.
void FenlarkBackend::ensureMonthsLoaded(const std::set<std::string> &months)
{
    if (m_isOffline || !m_history->transactionHistoryCanLoadMore())
        return;
    const std::set<std::string> needed = monthsToFetchForFilter(months, m_fetchedFilterMonths, m_paginatedOldestMonth);
    if (needed.empty())
        return;
    // Months the earlier fetch finished stay marked as fetched; one it was still reading is asked
    // for again if needed.
    cancelFilterFetch();
    auto fetch = std::make_shared<FilterFetch>();
    // The set is sorted from oldest to newest, so walking it backwards gives the newest first.
    fetch->months.assign(needed.rbegin(), needed.rend());
    // Stored before the first step, so that the end of the fetch finds it here and can clear it.
    m_filterFetchTask = fetch;
    m_history->setFilterFetchInProgress(true);
    fetchNextFilterMonth(fetch);
}

void FenlarkBackend::fetchNextFilterMonth(std::shared_ptr<FilterFetch> fetch)
{
    if (fetch->cancelled)
        return;
    if (fetch->next >= fetch->months.size()) {
        m_history->setFilterFetchInProgress(false);
        // Clears the member only if it still refers to this fetch and not to a later one.
        if (m_filterFetchTask == fetch)
            m_filterFetchTask.reset();
        return;
    }
    fetchHistoryMonthPage(fetch, fetch->months[fetch->next], std::nullopt);
}

// Reads one page, merges it and then either goes on with the same month or moves to the next. The
// rows of each page show at once, not when the month is complete.
void FenlarkBackend::fetchHistoryMonthPage(std::shared_ptr<FilterFetch> fetch, const std::string &month,
                                           std::optional<std::string> cursor)
{
    const BackendArgs args = BackendArgs().set("month", month).set("paginationOpts", BackendArgs::pagination(filterMonthPageSize, cursor));
    QPointer<FenlarkBackend> self(this);
    fetch->request = oneShotQuery<TransactionPage>("transactions:getTransactions", args)
                         .subscribe(
                             [self, fetch, month](TransactionPage page) {
                                 if (!self || fetch->cancelled)
                                     return;
                                 if (!page.page.empty()) {
                                     auto merged = mergeHistoryRows(self->m_history->transactionHistory(), page.page, true);
                                     self->writeHistorySnapshot(merged);
                                     self->m_history->setTransactionHistory(std::move(merged));
                                 }
                                 // Decided once this callback is over: the request slot is reused.
                                 QMetaObject::invokeMethod(self.data(), [self, fetch, month, page = std::move(page)] {
                                     if (!self || fetch->cancelled)
                                         return;
                                     // A next page needs both a cursor and a page that is not the
                                     // last; otherwise the month is complete.
                                     if (!page.continueCursor.empty() && !page.isDone) {
                                         self->fetchHistoryMonthPage(fetch, month, page.continueCursor);
                                         return;
                                     }
                                     // Marked after the last page, so a month broken off halfway
                                     // still counts as missing.
                                     self->m_fetchedFilterMonths.insert(month);
                                     ++fetch->next;
                                     self->fetchNextFilterMonth(fetch);
                                 }, Qt::QueuedConnection);
                             },
                             [self, fetch](rx::Completion<OneShotFailure> completion) {
                                 // A normal end needs nothing here, since the value callback has
                                 // already arranged the next step.
                                 if (!self || fetch->cancelled || !completion.isFailure())
                                     return;
                                 // A failed month stops the fetch quietly; the next request asks again.
                                 self->m_history->setFilterFetchInProgress(false);
                                 if (self->m_filterFetchTask == fetch)
                                     self->m_filterFetchTask.reset();
                             });
}

// Asks for one row and hands it to the caller; the loaded lists are not changed.
rx::Publisher<std::optional<BudgetTransaction>, OneShotFailure> FenlarkBackend::fetchTransaction(const std::string &transactionId)
{
    return oneShotQuery<std::optional<BudgetTransaction>>("transactions:getTransaction",
                                                           BackendArgs().set("transactionId", transactionId));
}

} // namespace fenlark::backend
