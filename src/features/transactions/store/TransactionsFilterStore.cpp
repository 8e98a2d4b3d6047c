/*
 * Keeps the household's live tag list and a map of transaction meta, and sends the bulk category
 * and transfer changes. A meta load fetches its pages one after another, turns them into a map on
 * the thread pool and swaps that in on the main thread. Each start or end of a load raises
 * m_metaGeneration, and a callback that carries an older number drops its result. Bulk writes go
 * through m_writes and patch or reload the session's rows in the map step of the reply, so the
 * caller's own handler runs after that. Without a backend, loads do nothing and writes answer with
 * a failure.
 */
#include "features/transactions/store/TransactionsFilterStore.h"

#include "backend/facade/BackendSession.h"
#include "backend/facade/LedgerEdits.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "backend/records/BudgetTransaction.h"
#include "backend/records/PaginatedPage.h"
#include "backend/records/QtText.h"
#include "features/transactions/store/TransactionsQuery.h"
#include "platform/reactive/MainThread.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <set>
#include <unordered_map>

namespace fenlark::transactions {

using records::BudgetTag;
using MetaPage = records::PaginatedPage<TransactionRowMeta>;

namespace {

// What a call of a store without a backend answers (renders, tests).
template<class T>
rx::Publisher<T, realtime::ClientError> unbound()
{
    return rx::Publisher<T, realtime::ClientError>([](rx::Subscriber<T, realtime::ClientError> down) {
        down.send(rx::Completion<realtime::ClientError>::failure(realtime::ClientError::internalError(
            QCoreApplication::translate("TransactionsFilterStore", "No connection to the server.").toStdString())));
        // The failure has already been delivered, so there is nothing left for the handle to
        // cancel.
        return rx::Cancellable();
    });
}

} // namespace

// One full meta load: the pages fetched so far, under the generation it was started in.
struct TransactionsFilterStore::MetaLoad
{
    // Compared with m_metaGeneration in each callback; a difference means that the load was ended
    // or replaced.
    std::uint64_t generation = 0;
    // Filled page by page in the fetch callback, then handed to the pool job of buildMeta, which
    // empties it. No page is requested after that handover.
    std::vector<MetaPage> pages;
};

// m_meta starts as an empty map and is only ever replaced by another map, never by null, so the
// readers dereference it without a check.
TransactionsFilterStore::TransactionsFilterStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_tagFeeds(dependencies.facade ? backend::callsOf(dependencies.facade) : nullptr)
    , m_writes(std::move(dependencies.writes))
    , m_meta(std::make_shared<const TransactionMetaMap>())
{
}

// Ends the tag feed and a running meta load (their handles are members); a map still being
// built away from the main thread finds no store and is dropped.
TransactionsFilterStore::~TransactionsFilterStore() = default;

backend::BackendSession *TransactionsFilterStore::facade() const
{
    // The downcast relies on the constructor, which takes the feeds' backend from a
    // BackendSession. A null backend stays null through the cast.
    return static_cast<backend::BackendSession *>(m_tagFeeds.backend());
}

void TransactionsFilterStore::subscribeTags()
{
    backend::BackendCalls *calls = m_tagFeeds.backend();
    if (!calls)
        return;
    // The previous feed is dropped first, so that two subscriptions never write m_tags side by
    // side. The tags already held stay until the new feed delivers.
    m_tagFeeds.reset();
    m_tagFeeds.keep(
        *this, calls->liveQuery<std::vector<BudgetTag>>("tags:getTags"),
        [](TransactionsFilterStore &store, std::vector<BudgetTag> tags) {
            store.m_tags = std::move(tags);
            Q_EMIT store.tagsChanged();
        },
        [](TransactionsFilterStore &store, const rx::Completion<ClientError> &completion) {
            // A feed that ends without a failure leaves the tags and the message as they are.
            if (!completion.isFailure())
                return;
            const std::string text = backend::StoreFeeds::failureText(completion.error(), {});
            store.m_tagsErrorMessage = text.empty() ? tagsFailedText() : records::qstr(text);
            Q_EMIT store.tagsErrorMessageChanged();
        });
}

void TransactionsFilterStore::loadMeta()
{
    // The guard is m_metaRunning and not m_metaIsLoading: reloadMeta clears the first but leaves
    // the second true, so a reload in the middle of a load does not signal the end of loading in
    // between.
    if (m_metaRunning || !m_tagFeeds.backend())
        return;
    m_metaRunning = true;
    setMetaIsLoading(true);
    if (m_metaErrorMessage) {
        m_metaErrorMessage.reset();
        Q_EMIT metaErrorMessageChanged();
    }
    auto load = std::make_shared<MetaLoad>();
    load->generation = ++m_metaGeneration;
    fetchMetaPage(std::move(load), std::nullopt);
}

void TransactionsFilterStore::reloadMeta()
{
    endMetaLoad();
    loadMeta();
}

void TransactionsFilterStore::endMetaLoad()
{
    // Cancelling cannot stop a map that is already being built on the pool; the raised generation
    // makes its result stale. For example, a load started as 4 is ended by reloadMeta, which
    // raises the number to 5 and starts the next load as 6, so the map posted with 4 is dropped.
    ++m_metaGeneration;
    m_metaTask.cancel();
    m_metaRunning = false;
}

void TransactionsFilterStore::reset()
{
    m_tagFeeds.reset();
    endMetaLoad();
    setMetaIsLoading(false);
    // Each value is cleared before its signal goes out, so a listener reads the empty state, and a
    // value that was already empty sends no signal.
    const bool hadTags = m_tags.has_value();
    m_tags.reset();
    if (hadTags)
        Q_EMIT tagsChanged();
    if (m_tagsErrorMessage) {
        m_tagsErrorMessage.reset();
        Q_EMIT tagsErrorMessageChanged();
    }
    if (!m_meta->empty()) {
        m_meta = std::make_shared<const TransactionMetaMap>();
        Q_EMIT metaChanged();
    }
    if (m_metaErrorMessage) {
        m_metaErrorMessage.reset();
        Q_EMIT metaErrorMessageChanged();
    }
}

void TransactionsFilterStore::fetchMetaPage(std::shared_ptr<MetaLoad> load, std::optional<std::string> cursor)
{
    backend::BackendCalls *calls = m_tagFeeds.backend();
    if (!calls) {
        metaFailed(load->generation, metaFailedText());
        return;
    }
    QPointer<TransactionsFilterStore> self(this);
    const auto args = backend::BackendArgs().set("paginationOpts", backend::BackendArgs::pagination(kMetaPageSize, cursor));
    // The handle is kept in a member so that endMetaLoad can cancel the page in flight; each
    // further page replaces it.
    m_metaTask = calls->oneShotQuery<MetaPage>("transactions:getTransactionsMinimal", args)
                     .subscribe(
                         [self, load](MetaPage page) {
                             if (!self || load->generation != self->m_metaGeneration)
                                 return;
                             const auto next = page.nextCursor();
                             // A page without a next cursor ends the load even if it is not marked
                             // as done, since there is nothing to continue from.
                             const bool done = page.isDone || !next;
                             load->pages.push_back(std::move(page));
                             // At the limit the map is built from what has arrived, at most 25 x
                             // 200 = 5000 rows. Later rows then have no meta entry, and the load
                             // still counts as a success.
                             if (done || int(load->pages.size()) >= kMetaPageLimit)
                                 self->buildMeta(load);
                             else
                                 self->fetchMetaPage(load, next);
                         },
                         [self, load](rx::Completion<backend::OneShotFailure> completion) {
                             // The normal completion that follows a page is ignored here, because
                             // the value callback has already decided how to go on.
                             if (!self || load->generation != self->m_metaGeneration || !completion.isFailure())
                                 return;
                             const std::string text = backend::StoreFeeds::failureText(completion.error());
                             self->metaFailed(load->generation, text.empty() ? metaFailedText() : records::qstr(text));
                         });
}

// The map is built on the shared pool so that a large household does not hold up drawing.
void TransactionsFilterStore::buildMeta(std::shared_ptr<MetaLoad> load)
{
    QPointer<TransactionsFilterStore> self(this);
    // The job only passes `self` along. The store belongs to the main thread, so whether it still
    // exists and still wants this map is checked there.
    QThreadPool::globalInstance()->start([self, load] {
        std::size_t total = 0;
        for (const auto &page : load->pages)
            total += page.page.size();
        auto map = std::make_shared<TransactionMetaMap>();
        map->reserve(total);
        for (auto &page : load->pages)
            for (auto &row : page.page)
                (*map)[row.id] = std::move(row);
        // Frees the emptied pages here on the pool instead of on the main thread.
        load->pages.clear();
        rx::detail::postToMain([self, generation = load->generation, map = std::move(map)]() mutable {
            if (!self || generation != self->m_metaGeneration)
                return;
            self->m_metaTask = rx::Cancellable();
            self->m_metaRunning = false;
            self->m_meta = std::move(map);
            // The new map is in place and announced before loading ends, so a listener that waits
            // for metaIsLoading to turn false finds the new rows.
            Q_EMIT self->metaChanged();
            self->setMetaIsLoading(false);
        });
    });
}

void TransactionsFilterStore::metaFailed(std::uint64_t generation, const QString &text)
{
    // m_meta is not touched on a failure: the map of the last successful load stays in use beside
    // the error message.
    if (generation != m_metaGeneration)
        return;
    m_metaTask = rx::Cancellable();
    m_metaRunning = false;
    m_metaErrorMessage = text;
    Q_EMIT metaErrorMessageChanged();
    setMetaIsLoading(false);
}

void TransactionsFilterStore::setMetaIsLoading(bool value)
{
    if (m_metaIsLoading == value)
        return;
    m_metaIsLoading = value;
    Q_EMIT metaIsLoadingChanged();
}

std::vector<BudgetTag> TransactionsFilterStore::tagsForTransaction(std::string_view transactionId) const
{
    const auto entry = m_meta->find(records::Text(transactionId));
    if (entry == m_meta->end() || !entry->second.tagIds || entry->second.tagIds->empty() || !m_tags)
        return {};
    // The keys are views into m_tags, which does not change during this call. The output follows
    // the meta: ids b, x, a with known tags a and b give b, a.
    std::unordered_map<std::string_view, const BudgetTag *> byId;
    for (const auto &tag : *m_tags)
        byId.emplace(tag.id.view(), &tag);
    std::vector<BudgetTag> out;
    for (const auto &id : *entry->second.tagIds)
        if (const auto found = byId.find(id.view()); found != byId.end())
            out.push_back(*found->second);
    return out;
}

// Every loaded copy of a row decides alike: a row counts as a transfer by its record or its
// meta, and those never take a category. Rows not loaded anywhere have nothing to patch.
std::vector<std::string> TransactionsFilterStore::eligibleLoadedIds(const std::vector<std::string> &transactionIds) const
{
    backend::BackendSession *backend = facade();
    if (!backend)
        return {};
    // The set removes repeated ids and sorts them, so the result comes in id order and not in the
    // order of the request.
    std::set<std::string> requested(transactionIds.begin(), transactionIds.end());
    std::set<std::string> transfers;
    const auto judge = [&](const std::vector<records::BudgetTransaction> &rows) {
        for (const auto &row : rows)
            if (requested.contains(row.id.str()) && TransactionsQuery::countsAsTransfer(row, *m_meta))
                transfers.insert(row.id.str());
    };
    // One copy that counts as a transfer rules the id out everywhere. If a row looks like an
    // expense in the history but like a transfer in the search results, neither copy is patched.
    judge(backend->history().transactionHistory());
    judge(backend->history().transactionSearchResults());
    judge(backend->recentTransactions());
    for (const auto &id : requested)
        if (const auto row = backend->findAccountDetailTransaction(id); row && TransactionsQuery::countsAsTransfer(*row, *m_meta))
            transfers.insert(id);
    std::vector<std::string> eligible;
    for (const auto &id : requested)
        if (!transfers.contains(id))
            eligible.push_back(id);
    return eligible;
}

rx::Publisher<BulkCategoryUpdateResult, realtime::ClientError>
TransactionsFilterStore::bulkUpdateCategory(const std::vector<std::string> &transactionIds, const records::BudgetCategory &category)
{
    backend::BackendCalls *calls = m_tagFeeds.backend();
    if (!calls)
        return unbound<BulkCategoryUpdateResult>();
    QPointer<TransactionsFilterStore> self(this);
    const auto args = backend::BackendArgs().set("transactionIds", transactionIds).set("categoryId", category.id.str());
    // The ids and the category are copied into the closure, as the caller's references may be gone
    // when the answer arrives. If the store or its session is gone by then, the result is still
    // passed on, just without local changes.
    return m_writes.mutation<BulkCategoryUpdateResult>(*calls, "transactions:bulkUpdateTransactionCategory", args)
        .map([self, transactionIds, category](BulkCategoryUpdateResult result) {
            backend::BackendSession *backend = self ? self->facade() : nullptr;
            if (!backend)
                return result;
            // Which rows a sealed month kept is not said, so only a reload shows the truth.
            if (result.skippedSealed.value_or(0) > 0) {
                backend->refreshTransactionHistory();
            } else {
                // Judged when the answer arrives and not when the call was made, so rows and meta
                // loaded in the meantime count.
                const auto eligible = self->eligibleLoadedIds(transactionIds);
                backend->applyCategoryLocally(std::set<std::string>(eligible.begin(), eligible.end()), category);
            }
            return result;
        });
}

void TransactionsFilterStore::refreshAfterTransferChange()
{
    if (backend::BackendSession *backend = facade())
        backend->refreshTransactionHistory();
    // The transfer flag is read from both the rows and the meta, so reloading only one of them
    // would leave the other deciding by old data.
    reloadMeta();
}

rx::Publisher<BulkTransferResult, realtime::ClientError>
TransactionsFilterStore::bulkMarkAsTransfer(const std::vector<std::string> &transactionIds)
{
    QPointer<TransactionsFilterStore> self(this);
    backend::BackendCalls *calls = m_tagFeeds.backend();
    if (!calls)
        return unbound<BulkTransferResult>();
    return m_writes.mutation<BulkTransferResult>(*calls, "transferMatch:bulkMarkAsTransfer",
                                                 backend::BackendArgs().set("transactionIds", transactionIds))
        .map([self](BulkTransferResult result) {
            if (self)
                self->refreshAfterTransferChange();
            return result;
        });
}

rx::Publisher<BulkTransferUndoResult, realtime::ClientError> TransactionsFilterStore::undoBulkMarkAsTransfer(const std::string &actionId)
{
    QPointer<TransactionsFilterStore> self(this);
    backend::BackendCalls *calls = m_tagFeeds.backend();
    if (!calls)
        return unbound<BulkTransferUndoResult>();
    return m_writes.mutation<BulkTransferUndoResult>(*calls, "transferMatch:undoBulkMarkAsTransfer",
                                                     backend::BackendArgs().set("actionId", actionId))
        .map([self](BulkTransferUndoResult result) {
            if (self)
                self->refreshAfterTransferChange();
            return result;
        });
}

rx::Publisher<std::string, realtime::ClientError> TransactionsFilterStore::updateRowCategory(const std::string &transactionId,
                                                                                       const std::string &categoryId)
{
    backend::BackendSession *backend = facade();
    if (!backend)
        return unbound<std::string>();
    // This edit goes through the session and not through m_writes.mutation, so the write gate has
    // to be asked here. Without the check a refused write would still be sent.
    if (const std::optional<ClientError> refused = m_writes.refusal())
        return rx::fail<std::string>(*refused);
    backend::TransactionEdit edit;
    edit.transactionId = transactionId;
    edit.categoryId = categoryId;
    return backend->updateTransaction(std::move(edit));
}

} // namespace fenlark::transactions
