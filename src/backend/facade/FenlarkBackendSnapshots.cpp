// Snapshot hydration: the last known data of a user and household, shown at once.
#include "backend/facade/FenlarkBackend.h"

#include "backend/calls/HistoryMerges.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "backend/records/CloseReadiness.h"
#include "backend/records/ReviewCounts.h"
#include "backend/snapshots/OfflineSnapshotCache.h"
#include "platform/Logging.h"

#include <QPointer>

namespace fenlark::backend {

using namespace records;

// Asks the store for one value by key and passes it to apply only if the backend still exists, a
// value was found and no reset came in between. T sets both the type asked for and the type
// unpacked, so the two cannot differ.
template<class T, class Apply>
void FenlarkBackend::hydrate(const std::string &key, Apply apply)
{
    // The callback may run after this object is gone; a QPointer to a destroyed QObject turns
    // null, which is tested before any member is touched.
    QPointer<FenlarkBackend> self(this);
    m_snapshots->read(recordType<T>(), key, [self, generation = m_snapshotGeneration, apply = std::move(apply)](AnyValue value) {
        // A reset since the read was asked (sign-out, another user) makes it stale.
        if (!self || !value || self->m_snapshotGeneration != generation)
            return;
        apply(*self, takeValue<T>(value));
    });
}

// Asks for one read per stored kind. Each fills its field only while that is still unfilled, so
// data that arrived first is not replaced by a snapshot. A repeated call for the same user and
// household returns before any read.
void FenlarkBackend::hydrateSnapshots(const std::string &userId, const std::optional<std::string> &organizationId)
{
    // Compared before the owner is overwritten below. Without the reset for another user, the
    // emptiness tests further down would keep the previous user's rows on show.
    if (m_dataOwnerUserId && *m_dataOwnerUserId != userId)
        resetForSignOut();
    m_dataOwnerUserId = userId;
    // User "u1" without a household gives "u1:no-active-org", with household "h1" it gives
    // "u1:h1".
    const std::string scope = userId + ":" + organizationId.value_or("no-active-org");
    m_snapshots->prepare(scope);
    if (m_hydratedSnapshotScope == scope)
        return;
    m_hasHydratedSnapshots = true;
    m_hydratedSnapshotScope = scope;
    // Taken after the possible reset above, so it is the generation this hydration belongs to.
    const QUuid generation = m_snapshotGeneration;
    const std::string month = m_currentMonth;

    QPointer<FenlarkBackend> self(this);
    // Queued, so it runs from the event loop, once the reads below have been asked. The generation
    // is compared after the date is fetched; a reset by then drops the date.
    QMetaObject::invokeMethod(this, [self, generation] {
        if (!self)
            return;
        auto newest = self->m_snapshots->newestSnapshotDateAfterQueuedWork();
        if (self->m_snapshotGeneration == generation)
            self->setSnapshotDate(std::move(newest));
    }, Qt::QueuedConnection);

    hydrate<std::vector<BudgetAccount>>("backend.accounts", [](FenlarkBackend &f, std::vector<BudgetAccount> v) {
        if (f.m_accounts.empty()) {
            f.m_accounts = std::move(v);
            Q_EMIT f.accountsChanged();
        }
    });
    hydrate<std::vector<AccountTrustState>>("backend.accountTrust", [](FenlarkBackend &f, std::vector<AccountTrustState> v) {
        if (!f.m_accountTrust.empty())
            return;
        // If two states share an account id, the later one wins.
        for (auto &state : v)
            f.m_accountTrust.insert_or_assign(state.accountId, std::move(state));
        Q_EMIT f.accountTrustChanged();
    });
    hydrate<std::vector<InstitutionLogo>>("backend.institutionLogos", [](FenlarkBackend &f, std::vector<InstitutionLogo> v) {
        if (f.m_institutionLogos.empty()) {
            f.m_institutionLogos = std::move(v);
            Q_EMIT f.institutionLogosChanged();
        }
    });
    hydrate<std::vector<BudgetCategory>>("backend.categories", [](FenlarkBackend &f, std::vector<BudgetCategory> v) {
        if (f.m_categories.empty()) {
            f.m_categories = std::move(v);
            Q_EMIT f.categoriesChanged();
        }
    });
    hydrate<std::vector<CategoryBudgetBreakdownItem>>(
        "backend.categoryBudgetBreakdown", [](FenlarkBackend &f, std::vector<CategoryBudgetBreakdownItem> v) {
            if (f.m_categoryBudgetBreakdown.empty()) {
                f.m_categoryBudgetBreakdown = std::move(v);
                Q_EMIT f.categoryBudgetBreakdownChanged();
            }
        });
    // The month is in the key and is captured too, as the current month may change before the read
    // answers: a summary read for May must not fill the field once June is current.
    hydrate<TransactionSummary>("backend.transactionSummary." + month, [month](FenlarkBackend &f, TransactionSummary v) {
        // A summary is one record, not a list, so equality with emptySummary() marks it as
        // unfilled.
        if (f.m_currentMonth == month && f.m_transactionSummary == emptySummary()) {
            f.m_transactionSummary = std::move(v);
            Q_EMIT f.transactionSummaryChanged();
        }
    });
    hydrate<std::vector<BudgetTransaction>>("backend.recentTransactions." + month,
                                            [month](FenlarkBackend &f, std::vector<BudgetTransaction> v) {
                                                if (f.m_currentMonth == month && f.m_recentTransactions.empty()) {
                                                    f.m_recentTransactions = std::move(v);
                                                    Q_EMIT f.recentTransactionsChanged();
                                                }
                                            });
    hydrate<std::vector<BudgetTransaction>>("backend.transactionHistory", [](FenlarkBackend &f, std::vector<BudgetTransaction> v) {
        if (!f.m_history->transactionHistory().empty())
            return;
        // Counted first, so the log can set rows read against rows the model then holds: 500 read
        // and 480 kept gives rows=500 applied=480.
        const std::size_t rows = v.size();
        f.m_history->setTransactionHistory(historySnapshotRows(v));
        qCInfo(lcReconnect, "hydrated transactionHistory snapshot rows=%ld applied=%ld", long(rows),
               long(f.m_history->transactionHistory().size()));
    });
    // The review values live in their own model, so these last four go through its setters and
    // emit nothing here.
    hydrate<ReviewCounts>("backend.reviewCounts", [](FenlarkBackend &f, ReviewCounts v) {
        if (!f.m_review->reviewCounts())
            f.m_review->setReviewCounts(v);
    });
    hydrate<CloseReadiness>("backend.closeReadiness", [](FenlarkBackend &f, CloseReadiness v) {
        if (!f.m_review->closeReadiness())
            f.m_review->setCloseReadiness(std::move(v));
    });
    hydrate<std::vector<ReviewQueueItem>>("backend.review.pending", [](FenlarkBackend &f, std::vector<ReviewQueueItem> v) {
        if (f.m_review->reviewPending().empty())
            f.m_review->setReviewPending(std::move(v));
    });
    hydrate<std::vector<TransferSuggestion>>("backend.review.transferSuggestions",
                                             [](FenlarkBackend &f, std::vector<TransferSuggestion> v) {
                                                 if (f.m_review->reviewTransferSuggestions().empty())
                                                     f.m_review->setReviewTransferSuggestions(std::move(v));
                                             });
}

} // namespace fenlark::backend
