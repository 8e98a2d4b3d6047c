// Account detail models: an account's transactions by pages and its balance trend.
#include "backend/facade/FenlarkBackend.h"

#include "backend/facade/AccountDetailModel.h"
#include "backend/facade/LedgerEdits.h"
#include "backend/records/AccountTrend.h"
#include "backend/records/TransactionPage.h"

#include <QPointer>

#include <algorithm>

namespace fenlark::backend {

using records::AccountTrend;
using records::TransactionPage;

namespace {

// Keeps one model per account and fills it from the realtime client. Presenting an account starts
// two live subscriptions, one for its first page of transactions and one for its balance trend,
// while scrolling near the end adds older pages by single requests. Results arrive later, so they
// are applied only if the model still exists and has the load generation noted when the request
// began. Presenting or dismissing an account also trims the models, dropping those not on show
// that were presented longest ago.
constexpr double accountDetailPageSize = 150;
constexpr std::size_t accountDetailRetentionLimit = 3;
constexpr std::size_t loadMoreThreshold = 8;

BackendArgs accountPageArgs(const std::string &accountId, const std::optional<std::string> &cursor)
{
    return BackendArgs().set("accountId", accountId).set("paginationOpts", BackendArgs::pagination(accountDetailPageSize, cursor));
}

} // namespace

std::vector<std::string> FenlarkBackend::accountDetailModelIds() const
{
    std::vector<std::string> ids;
    for (const auto &[id, model] : m_accountDetailModels)
        ids.push_back(id);
    return ids;
}

// Looks up without creating, so null means the account has no model. The map keeps ownership, and
// a later trim may destroy the model.
AccountDetailModel *FenlarkBackend::accountDetail(const std::string &accountId) const
{
    const auto found = m_accountDetailModels.find(accountId);
    return found == m_accountDetailModels.end() ? nullptr : found->second.get();
}

QObject *FenlarkBackend::accountDetailModel(const QString &accountId)
{
    return &accountDetailModelFor(accountId.toStdString());
}

AccountDetailModel &FenlarkBackend::accountDetailModelFor(const std::string &accountId)
{
    auto &slot = m_accountDetailModels[accountId];
    if (!slot)
        slot.reset(new AccountDetailModel(accountId, this));
    return *slot;
}

void FenlarkBackend::presentAccountDetail(const std::string &accountId)
{
    AccountDetailModel &model = accountDetailModelFor(accountId);
    model.isPresented = true;
    model.lastPresentedAt = std::chrono::duration_cast<std::chrono::milliseconds>(m_now().time_since_epoch()).count();
    // An empty handle means that no first page subscription is held. Presenting an account again
    // while one is live only renews its timestamp and trims.
    if (model.transactionsCancellable.isEmpty()) {
        // Rows kept from an earlier visit stay visible while they are refreshed.
        model.setTransactionsLoading(model.transactions().empty());
        loadAccountFirstPage(model);
        loadAccountTrend(model);
    }
    trimAccountDetailModels(true, accountDetailRetentionLimit);
}

void FenlarkBackend::dismissAccountDetail(const std::string &accountId)
{
    AccountDetailModel *model = accountDetail(accountId);
    if (!model)
        return;
    // Clearing the flag first makes this model a candidate for the trim below, which may destroy
    // it, so the pointer must not be used after that call.
    model->isPresented = false;
    model->reset();
    trimAccountDetailModels(true, accountDetailRetentionLimit);
}

// Sorts the candidates by last presentation, newest first, and erases those from index keep on.
// With keep 3 and stamps 100, 200, 300 and 400, the order becomes 400, 300, 200, 100 and the model
// stamped 100 goes.
void FenlarkBackend::trimAccountDetailModels(bool skipPresented, std::size_t keep)
{
    std::vector<AccountDetailModel *> candidates;
    for (const auto &[id, model] : m_accountDetailModels)
        if (!skipPresented || !model->isPresented)
            candidates.push_back(model.get());
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const AccountDetailModel *a, const AccountDetailModel *b) { return a->lastPresentedAt > b->lastPresentedAt; });
    for (std::size_t i = keep; i < candidates.size(); ++i) {
        AccountDetailModel *model = candidates[i];
        // Raising the generation makes results already on their way fail their check, even if
        // cancelling comes too late to stop them.
        ++model->loadGeneration;
        model->transactionsCancellable.cancel();
        model->olderPagesCancellable.cancel();
        model->trendCancellable.cancel();
        model->setTransactionsLoadingMore(false);
        m_accountDetailModels.erase(model->accountId());
    }
}

void FenlarkBackend::loadAccountFirstPage(AccountDetailModel &model)
{
    const std::int64_t generation = model.loadGeneration;
    model.transactionsCancellable.cancel();
    QPointer<FenlarkBackend> self(this);
    QPointer<AccountDetailModel> target(&model);
    // A result counts only while the account is presented, so a late page cannot refill a model
    // after its dismissal.
    auto current = [target, generation] { return target && target->loadGeneration == generation && target->isPresented; };
    model.transactionsCancellable =
        decodeResults<TransactionPage>(m_client->subscribe("transactions:getTransactions", accountPageArgs(model.accountId(), std::nullopt).toJson()))
            .receiveOnMain()
            .subscribe(
                [self, target, current](TransactionPage page) {
                    if (!self || !current())
                        return;
                    // The subscription stays open, so each later push replaces the first page as a
                    // whole and leaves the older pages alone.
                    target->firstPage = std::move(page.page);
                    // Once older pages are loaded the cursor belongs to them.
                    if (target->olderPages.empty()) {
                        target->cursor = page.nextCursor();
                        target->setTransactionsCanLoadMore(!page.isDone && target->cursor.has_value());
                    }
                    target->rebuildTransactions();
                    target->setTransactionsLoading(false);
                },
                [self, target, current](rx::Completion<ClientError> completion) {
                    if (!self || !current())
                        return;
                    target->setTransactionsLoading(false);
                    // An empty handle lets the next presentAccountDetail subscribe again; a spent
                    // one left here could look live and block the retry.
                    target->transactionsCancellable = rx::Cancellable();
                    self->reportSubscriptionFailure(completion);
                });
}

void FenlarkBackend::loadAccountTrend(AccountDetailModel &model)
{
    const std::int64_t generation = model.loadGeneration;
    const std::string range = model.trendRange();
    model.trendCancellable.cancel();
    QPointer<FenlarkBackend> self(this);
    QPointer<AccountDetailModel> target(&model);
    // The range is compared as well as the generation, so an answer for the former range is
    // dropped if it arrives after a switch.
    auto current = [target, generation, range] {
        return target && target->loadGeneration == generation && target->isPresented && target->trendRange() == range;
    };
    model.trendCancellable =
        decodeResults<AccountTrend>(m_client->subscribe("accounts:getAccountDetailTrend",
                                                        BackendArgs().set("accountId", model.accountId()).set("range", range).toJson()))
            .receiveOnMain()
            .subscribe(
                [self, target, current](AccountTrend trend) {
                    if (self && current())
                        target->setTrend(std::move(trend));
                },
                [self, current](rx::Completion<ClientError> completion) {
                    if (self && current())
                        self->reportSubscriptionFailure(completion);
                });
}

void FenlarkBackend::setAccountDetailTrendRange(const std::string &range, const std::string &accountId)
{
    AccountDetailModel &model = accountDetailModelFor(accountId);
    if (model.trendRange() == range)
        return;
    // The range must be stored first, because loadAccountTrend reads it from the model both for
    // the request and for its later check.
    model.setTrendRange(range);
    loadAccountTrend(model);
}

// Without a visible row id the next page is requested outright; with one, only when that row is
// known and close to the end.
void FenlarkBackend::loadMoreAccountTransactions(const std::string &accountId, const std::optional<std::string> &visibleTransactionId)
{
    AccountDetailModel *model = accountDetail(accountId);
    if (!model || !model->isPresented || !model->transactionsCanLoadMore() || model->transactionsLoadingMore() || !model->cursor)
        return;
    if (visibleTransactionId) {
        const auto &rows = model->transactions();
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto &row) { return row.id == *visibleTransactionId; });
        if (found == rows.end())
            return;
        // With 150 rows the threshold is 142, so index 141 does nothing and index 142 loads more.
        // Below eight rows it is 0, which avoids an unsigned underflow and lets any known row
        // trigger the load.
        const std::size_t threshold = rows.size() >= loadMoreThreshold ? rows.size() - loadMoreThreshold : 0;
        if (std::size_t(found - rows.begin()) < threshold)
            return;
    }
    model->setTransactionsLoadingMore(true);
    const std::int64_t generation = model->loadGeneration;
    model->olderPagesCancellable.cancel();
    QPointer<FenlarkBackend> self(this);
    QPointer<AccountDetailModel> target(model);
    auto current = [target, generation] { return target && target->loadGeneration == generation; };
    model->olderPagesCancellable =
        decodeResults<TransactionPage>(m_client->subscribe("transactions:getTransactions", accountPageArgs(accountId, model->cursor).toJson()))
            .receiveOnMain()
            .first()
            .subscribe(
                [self, target, current](TransactionPage page) {
                    if (!self || !current())
                        return;
                    target->olderPages.insert(target->olderPages.end(), std::make_move_iterator(page.page.begin()),
                                              std::make_move_iterator(page.page.end()));
                    target->cursor = page.nextCursor();
                    target->setTransactionsCanLoadMore(!page.isDone && target->cursor.has_value());
                    target->setTransactionsLoadingMore(false);
                    target->rebuildTransactions();
                },
                [self, target, current](rx::Completion<ClientError> completion) {
                    if (!self || !current())
                        return;
                    // The first() operator ends the stream after one page, so this handler runs
                    // after a success too and the loading flag is then cleared a second time.
                    target->olderPagesCancellable = rx::Cancellable();
                    target->setTransactionsLoadingMore(false);
                    self->reportSubscriptionFailure(completion);
                });
}

} // namespace fenlark::backend
