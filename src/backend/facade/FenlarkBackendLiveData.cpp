// The app-wide live data sets of the facade: arming, ordering, snapshots and change tests.
#include "backend/facade/FenlarkBackend.h"

#include "backend/calls/ListOrderings.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "backend/records/AccountCheckMode.h"
#include "backend/records/AccountIssue.h"
#include "backend/records/CloseReadiness.h"
#include "backend/records/ReviewCounts.h"
#include "backend/records/ReviewQueuePage.h"
#include "backend/records/TransactionPage.h"
#include "backend/records/TransferSuggestion.h"
#include "backend/snapshots/OfflineSnapshotCache.h"
#include "platform/Logging.h"
#include "platform/core/AssignIfChanged.h"

namespace fenlark::backend {

using namespace records;

namespace {

// Keeps the app's shared budget data live by arming each data set as a named backend query whose
// values go to a callback on the facade. subscribeToData ends the old subscriptions and arms the
// sets in one pass, while a single subscribe method can run alone and replace just its own.
// Depending on the set, a callback sorts, merges or keys the value, writes it to the offline
// snapshot, and stores it in a facade member or hands it to the review model. Core sets also mark
// their subscription healthy under the name they were armed with.
constexpr bool core = true;
constexpr bool secondary = false;

// Indexes a list by one of its string-like fields, named through a member pointer. When two items
// share a key, the later one wins. The map is ordered by key, so two lists that differ only in the
// order of distinct keys give equal maps and pass a change test as unchanged.
template<class T, class Key>
std::map<std::string, T> keyedBy(const std::vector<T> &items, Key T::*key)
{
    std::map<std::string, T> out;
    for (const T &item : items)
        out.insert_or_assign(std::string(item.*key), item);
    return out;
}

BackendArgs firstPage(double numItems)
{
    // The null cursor asks for the start of the list, so callers get more rows by asking for a
    // bigger first page, not by following a cursor.
    return BackendArgs().set("numItems", numItems).setNull("cursor");
}

} // namespace

// Typed front of the untyped armDataSet: it passes the record type of T along and wraps onValue so
// that the untyped value is taken out as the same T. Both uses of T must agree, which is why
// callers name the type once, as the template argument.
template<class T, class OnValue>
rx::Cancellable FenlarkBackend::armDataSet(const char *function, std::optional<BackendArgs> args, const char *name, bool core,
                                           void (FenlarkBackend::*rearm)(), OnValue onValue)
{
    return armDataSet(function, std::move(args), name, core, rearm, recordType<T>(),
                      [onValue = std::move(onValue)](FenlarkBackend &self, AnyValue value) { onValue(self, takeValue<T>(value)); });
}

TransactionSummary AppDataSets::emptySummary()
{
    // Only allocatedToSavings is set by hand; the other fields keep the defaults of
    // TransactionSummary.
    TransactionSummary summary;
    summary.allocatedToSavings = 0.0;
    return summary;
}

NetWorthHistory AppDataSets::emptyNetWorthHistory()
{
    return NetWorthHistory::empty();
}

void FenlarkBackend::writeSnapshot(const RecordType &type, const void *value, const std::string &key)
{
    // The scope is checked before every write, so a snapshot written after a change of user or
    // organization goes under the new scope without the callbacks having to know about it.
    ensureSnapshotScope();
    m_snapshots->write(type, value, key);
}

void FenlarkBackend::ensureSnapshotScope()
{
    // Without loaded auth or a user no scope can be built, so the prepared one is left as it is.
    if (!m_auth || !m_auth->isLoaded())
        return;
    const auto user = m_auth->user();
    if (!user)
        return;
    const auto session = m_auth->session();
    const QString organization = session ? session->lastActiveOrganizationId : QString();
    // The scope joins user and organization, so one user's organizations don't share snapshots.
    // User u1 in organization o7 gives "u1:o7"; with no session or no active organization it gives
    // "u1:no-active-org".
    const std::string scope = (user->id + QLatin1Char(':') + (organization.isEmpty() ? QStringLiteral("no-active-org") : organization))
                                  .toStdString();
    // prepare runs only when the scope differs from the prepared one, since this method is called
    // for every snapshot written.
    if (m_snapshots->preparedScope() != scope)
        m_snapshots->prepare(scope);
}

// Arms the whole set again. With preserving, transaction rows already on hand and the review
// queue's page size and loaded flag are kept; without it, history is reloaded and the review queue
// starts from its first state.
void FenlarkBackend::subscribeToData(bool preserving)
{
    qCInfo(lcReconnect, "subscribeToData preserving=%d historyRows=%ld", int(preserving),
           long(m_history->transactionHistory().size()));
    m_hasArmedLiveSubscriptions = true;
    // Cleared before the arming below, so that the new subscriptions don't start with retry
    // entries left by the old ones.
    m_subscriptionRetries.clear();
    // Covers the sets stored by name in the map. The sets with a cancellable member of their own
    // are ended one by one, either here or at the start of their subscribe method.
    m_dataCancellables.clear();
    m_transactionHistoryRetry.reset();
    m_transactionHistoryPageCancellable.cancel();
    cancelLiveHistoryMonths();
    m_transactionSummaryCancellable.cancel();
    m_recentTransactionsCancellable.cancel();
    m_netWorthCancellable.cancel();

    subscribeAccounts();
    subscribeAccountTrust();
    subscribeInstitutionLogos();
    subscribeNetWorthHistory();
    subscribeImportHistory();
    subscribeCategories();
    subscribeCategoryGroups();
    subscribeTags();
    subscribeCategoryBudgetBreakdown();
    subscribeCategoryRecurringLoad();
    subscribeCategoryAnnualBill();
    subscribeTransactionSummary();
    subscribeRecentTransactions();

    // Preserving counts only if there are rows to preserve: with preserving true but an empty
    // history, the else branch still does a full reload.
    if (preserving && !m_history->transactionHistory().empty()) {
        m_history->setTransactionHistoryIsLoading(false);
        armLiveHistoryMonths();
    } else {
        reloadTransactionHistory(false);
    }

    subscribeReviewCounts();
    subscribeCloseReadiness();
    subscribeAccountCheckMode();
    subscribeAccountIssues();
    // Must come before reloadReviewQueue, which reads the page size when it builds its query.
    // Resetting the loaded flag also makes applyReviewQueuePage accept the next page even if it
    // equals the one already held.
    if (!preserving) {
        m_reviewPendingPageSize = 50;
        m_review->setReviewPendingHasLoaded(false);
    }
    reloadReviewQueue();
    subscribeTransferSuggestions();
    subscribeReviewRules();
}

// The method passes itself as the rearm function, as the other subscribe methods do. Arming again
// therefore runs the whole method, storing the new subscription in the same slot and computing any
// arguments afresh.
void FenlarkBackend::subscribeAccounts()
{
    m_dataCancellables["accounts"] = armDataSet<std::vector<BudgetAccount>>(
        "accounts:getAccounts", std::nullopt, "accounts", core, &FenlarkBackend::subscribeAccounts,
        [](FenlarkBackend &self, std::vector<BudgetAccount> accounts) {
            self.markSubscriptionHealthy("accounts");
            // Sorted before both the snapshot and the comparison, so that the two work on the list
            // in its final order and not in the order it arrived.
            sortByAccountsOrder(accounts);
            // The snapshot has to be written before the next line moves the list away. It is
            // written for every value, even one that turns out to be unchanged.
            self.writeSnapshot(accounts, "backend.accounts");
            if (assignIfChanged(self.m_accounts, std::move(accounts)))
                Q_EMIT self.accountsChanged();
        });
}

void FenlarkBackend::subscribeAccountTrust()
{
    m_dataCancellables["accountTrust"] = armDataSet<std::vector<AccountTrustState>>(
        "accountTrust:getAccountTrustStates", std::nullopt, "accountTrust", secondary, &FenlarkBackend::subscribeAccountTrust,
        [](FenlarkBackend &self, std::vector<AccountTrustState> states) {
            // The snapshot holds the list as received, while the member holds a map by accountId,
            // so code that restores the snapshot has to key it again.
            self.writeSnapshot(states, "backend.accountTrust");
            if (assignIfChanged(self.m_accountTrust, keyedBy(states, &AccountTrustState::accountId)))
                Q_EMIT self.accountTrustChanged();
        });
}

void FenlarkBackend::subscribeInstitutionLogos()
{
    m_dataCancellables["institutionLogos"] = armDataSet<std::vector<InstitutionLogo>>(
        "institutionBranding:listForViewer", std::nullopt, "institutionLogos", secondary,
        &FenlarkBackend::subscribeInstitutionLogos, [](FenlarkBackend &self, std::vector<InstitutionLogo> logos) {
            self.writeSnapshot(logos, "backend.institutionLogos");
            // The list is kept in the order received, so a mere change of order counts as a change
            // here and emits the signal.
            if (assignIfChanged(self.m_institutionLogos, std::move(logos)))
                Q_EMIT self.institutionLogosChanged();
        });
}

void FenlarkBackend::subscribeNetWorthHistory()
{
    m_netWorthCancellable.cancel();
    // Range and date are fixed when the query is armed. A new range or a new day takes effect only
    // when this method runs again, which is what setNetWorthRange relies on.
    m_netWorthCancellable = armDataSet<NetWorthHistory>(
        "netWorthHistory:getNetWorthHistory", BackendArgs().set("range", m_netWorthRange).set("asOf", todayDateKey()), "netWorth",
        secondary, &FenlarkBackend::subscribeNetWorthHistory, [](FenlarkBackend &self, NetWorthHistory history) {
            // There is no change test and no snapshot for this set: every value is stored and
            // announced, even one equal to the last.
            self.m_netWorthHistory = std::move(history);
            Q_EMIT self.netWorthHistoryChanged();
        });
}

void FenlarkBackend::subscribeImportHistory()
{
    // Asks for at most 20 imports. As with the net worth history, each value is stored and
    // announced without a comparison.
    m_dataCancellables["importHistory"] = armDataSet<std::vector<ImportHistoryItem>>(
        "imports:getImportHistory", BackendArgs().set("limit", 20.0), "importHistory", secondary,
        &FenlarkBackend::subscribeImportHistory, [](FenlarkBackend &self, std::vector<ImportHistoryItem> items) {
            self.m_importHistory = std::move(items);
            Q_EMIT self.importHistoryChanged();
        });
}

void FenlarkBackend::subscribeCategories()
{
    m_dataCancellables["categories"] = armDataSet<std::vector<BudgetCategory>>(
        "categories:getCategories", std::nullopt, "categories", core, &FenlarkBackend::subscribeCategories,
        [](FenlarkBackend &self, std::vector<BudgetCategory> categories) {
            self.markSubscriptionHealthy("categories");
            // The same order of steps as for accounts: sort, then snapshot, then the compare that
            // moves the list into the member.
            sortByCategoriesOrder(categories);
            self.writeSnapshot(categories, "backend.categories");
            if (assignIfChanged(self.m_categories, std::move(categories)))
                Q_EMIT self.categoriesChanged();
        });
}

void FenlarkBackend::subscribeCategoryGroups()
{
    m_dataCancellables["categoryGroups"] = armDataSet<std::vector<BudgetCategoryGroup>>(
        "categories:getCategoryGroups", std::nullopt, "categoryGroups", secondary, &FenlarkBackend::subscribeCategoryGroups,
        [](FenlarkBackend &self, std::vector<BudgetCategoryGroup> groups) {
            // Sorted so that the comparison sees the final order. This set is neither snapshotted
            // nor marked healthy.
            sortByCategoryGroupsOrder(groups);
            if (assignIfChanged(self.m_categoryGroups, std::move(groups)))
                Q_EMIT self.categoryGroupsChanged();
        });
}

void FenlarkBackend::subscribeTags()
{
    m_dataCancellables["tags"] = armDataSet<std::vector<BudgetTag>>(
        "tags:getTags", std::nullopt, "tags", secondary, &FenlarkBackend::subscribeTags,
        [](FenlarkBackend &self, std::vector<BudgetTag> tags) {
            // Stored without a comparison, so listeners of tagsChanged must expect it with an
            // unchanged list.
            self.m_tags = std::move(tags);
            Q_EMIT self.tagsChanged();
        });
}

void FenlarkBackend::subscribeCategoryBudgetBreakdown()
{
    // The month is today's, read at arming, and not m_currentMonth, which the summary and the
    // recent transactions follow.
    m_dataCancellables["categoryBudgetBreakdown"] = armDataSet<std::vector<CategoryBudgetBreakdownItem>>(
        "analytics:getCurrentMonthBudgetBreakdown", BackendArgs().set("month", todayMonthKey()), "categoryBudgetBreakdown", core,
        &FenlarkBackend::subscribeCategoryBudgetBreakdown, [](FenlarkBackend &self, std::vector<CategoryBudgetBreakdownItem> rows) {
            self.markSubscriptionHealthy("categoryBudgetBreakdown");
            // Rows are merged by category first, so that the snapshot and the member hold the same
            // merged list and the change test compares merged with merged.
            auto merged = CategoryBudgetBreakdownItem::mergedByCategory(rows);
            self.writeSnapshot(merged, "backend.categoryBudgetBreakdown");
            if (assignIfChanged(self.m_categoryBudgetBreakdown, std::move(merged)))
                Q_EMIT self.categoryBudgetBreakdownChanged();
        });
}

void FenlarkBackend::subscribeCategoryRecurringLoad()
{
    m_dataCancellables["categoryRecurringLoad"] = armDataSet<std::vector<CategoryRecurringLoad>>(
        "recurring:getCategoryRecurringLoad", std::nullopt, "categoryRecurringLoad", secondary,
        &FenlarkBackend::subscribeCategoryRecurringLoad, [](FenlarkBackend &self, std::vector<CategoryRecurringLoad> items) {
            // Keyed by category for lookup. The order in which the backend lists the categories
            // thus has no effect on the change test.
            if (assignIfChanged(self.m_categoryRecurringLoad, keyedBy(items, &CategoryRecurringLoad::categoryId)))
                Q_EMIT self.categoryRecurringLoadChanged();
        });
}

void FenlarkBackend::subscribeCategoryAnnualBill()
{
    m_dataCancellables["categoryAnnualBill"] = armDataSet<std::vector<CategoryAnnualBill>>(
        "accruals:getAnnualBillContext", BackendArgs().set("month", todayMonthKey()), "categoryAnnualBill", secondary,
        &FenlarkBackend::subscribeCategoryAnnualBill, [](FenlarkBackend &self, std::vector<CategoryAnnualBill> items) {
            // Keyed and compared like the recurring load; the query covers today's month as it was
            // when armed.
            if (assignIfChanged(self.m_categoryAnnualBill, keyedBy(items, &CategoryAnnualBill::categoryId)))
                Q_EMIT self.categoryAnnualBillChanged();
        });
}

void FenlarkBackend::subscribeTransactionSummary()
{
    // The month is copied and captured by the callback, so the snapshot key names the month that
    // was asked for. Reading m_currentMonth in the callback could file one month's summary under
    // another.
    const std::string month = m_currentMonth;
    m_transactionSummaryCancellable.cancel();
    m_transactionSummaryCancellable = armDataSet<TransactionSummary>(
        "transactions:getTransactionSummary", BackendArgs().set("month", month), "transactionSummary", core,
        &FenlarkBackend::subscribeTransactionSummary, [month](FenlarkBackend &self, TransactionSummary summary) {
            self.markSubscriptionHealthy("transactionSummary");
            self.writeSnapshot(summary, "backend.transactionSummary." + month);
            if (assignIfChanged(self.m_transactionSummary, std::move(summary)))
                Q_EMIT self.transactionSummaryChanged();
        });
}

void FenlarkBackend::subscribeRecentTransactions()
{
    // Copied for the same reason as in the transaction summary: the value must be filed under the
    // month of its own query.
    const std::string month = m_currentMonth;
    m_recentTransactionsCancellable.cancel();
    m_recentTransactionsCancellable = armDataSet<TransactionPage>(
        "transactions:getTransactions", BackendArgs().set("month", month).set("paginationOpts", firstPage(25)),
        "recentTransactions", core, &FenlarkBackend::subscribeRecentTransactions, [month](FenlarkBackend &self, TransactionPage page) {
            self.markSubscriptionHealthy("recentTransactions");
            // Only the rows of the page are kept, at most the 25 asked for; whatever else the page
            // carries is dropped. They are written out before the next line moves them.
            self.writeSnapshot(page.page, "backend.recentTransactions." + month);
            if (assignIfChanged(self.m_recentTransactions, std::move(page.page)))
                Q_EMIT self.recentTransactionsChanged();
        });
}

void FenlarkBackend::subscribeReviewCounts()
{
    m_reviewCountsCancellable.cancel();
    m_reviewCountsCancellable = armDataSet<ReviewCounts>(
        "review:getReviewCounts", std::nullopt, "reviewCounts", secondary, &FenlarkBackend::subscribeReviewCounts,
        [](FenlarkBackend &self, ReviewCounts counts) {
            self.writeSnapshot(counts, "backend.reviewCounts");
            // Review data goes to the review model and no signal is emitted here, so telling
            // listeners is left to that model's setters.
            self.m_review->setReviewCounts(std::move(counts));
        });
}

void FenlarkBackend::subscribeCloseReadiness()
{
    m_closeReadinessCancellable.cancel();
    // Today's date is an argument of the query and is read once, at arming.
    m_closeReadinessCancellable = armDataSet<CloseReadiness>(
        "monthlyClose:getCloseReadiness", BackendArgs().set("today", todayDateKey()), "closeReadiness", secondary,
        &FenlarkBackend::subscribeCloseReadiness, [](FenlarkBackend &self, CloseReadiness readiness) {
            self.writeSnapshot(readiness, "backend.closeReadiness");
            self.m_review->setCloseReadiness(std::move(readiness));
        });
}

void FenlarkBackend::subscribeAccountCheckMode()
{
    m_accountCheckModeCancellable.cancel();
    m_accountCheckModeCancellable = armDataSet<AccountCheckMode>(
        "accountChecks:getMode", std::nullopt, "accountCheckMode", secondary, &FenlarkBackend::subscribeAccountCheckMode,
        [](FenlarkBackend &self, AccountCheckMode mode) { self.m_review->setAccountCheckMode(mode); });
}

void FenlarkBackend::subscribeAccountIssues()
{
    m_accountIssuesCancellable.cancel();
    // Issues are passed straight to the review model; like the check mode, they have no offline
    // snapshot.
    m_accountIssuesCancellable = armDataSet<std::vector<AccountIssue>>(
        "accountChecks:listIssues", std::nullopt, "accountIssues", secondary, &FenlarkBackend::subscribeAccountIssues,
        [](FenlarkBackend &self, std::vector<AccountIssue> issues) { self.m_review->setAccountIssues(std::move(issues)); });
}

void FenlarkBackend::reloadReviewQueue()
{
    // The page size is read at the time of the call, so it must be set before calling. The query
    // always starts at the top of the pending list, and a larger size replaces the page instead of
    // adding to it.
    auto next = armDataSet<ReviewQueuePage>(
        "review:getReviewQueue", BackendArgs().set("status", "pending").set("paginationOpts", firstPage(m_reviewPendingPageSize)),
        "reviewQueue.pending", secondary, &FenlarkBackend::reloadReviewQueue,
        [](FenlarkBackend &self, ReviewQueuePage page) { self.applyReviewQueuePage(std::move(page.page), page.isDone); });
    // The old query ends only once the new one exists.
    m_reviewPendingCancellable = std::move(next);
}

void FenlarkBackend::applyReviewQueuePage(std::vector<ReviewQueueItem> items, bool isDone)
{
    // Read before the flag is set on the next line. It tells a first, empty page from a repeated
    // one: both equal the empty list in the model, but the first must still be stored and
    // snapshotted.
    const bool hadLoaded = m_review->reviewPendingHasLoaded();
    m_review->setReviewPendingHasLoaded(true);
    if (hadLoaded && items == m_review->reviewPending() && isDone == m_review->reviewPendingIsDone())
        return;
    // Worked out here because items is moved into the model below and can't be asked afterwards.
    const bool emptyNotLast = items.empty() && !isDone;
    writeSnapshot(items, "backend.review.pending");
    m_review->setReviewPending(std::move(items));
    m_review->setReviewPendingIsDone(isDone);
    // An empty page that is not the last: ask for more items, never beyond 500.
    if (emptyNotLast && m_reviewPendingPageSize < 500) {
        m_reviewPendingPageSize += 50;
        reloadReviewQueue();
    }
}

void FenlarkBackend::subscribeTransferSuggestions()
{
    m_reviewTransferSuggestionsCancellable.cancel();
    m_reviewTransferSuggestionsCancellable = armDataSet<std::vector<TransferSuggestion>>(
        "transferMatch:getTransferSuggestions", std::nullopt, "transferSuggestions", secondary,
        &FenlarkBackend::subscribeTransferSuggestions, [](FenlarkBackend &self, std::vector<TransferSuggestion> suggestions) {
            // Written before the list is moved into the model on the next line.
            self.writeSnapshot(suggestions, "backend.review.transferSuggestions");
            self.m_review->setReviewTransferSuggestions(std::move(suggestions));
        });
}

void FenlarkBackend::subscribeReviewRules()
{
    m_dataCancellables["reviewRules"] = armDataSet<std::vector<ReviewRule>>(
        "review:listRules", std::nullopt, "reviewRules", secondary, &FenlarkBackend::subscribeReviewRules,
        [](FenlarkBackend &self, std::vector<ReviewRule> rules) {
            // Rules are held on the facade and not in the review model, and are announced on every
            // value.
            self.m_reviewRules = std::move(rules);
            Q_EMIT self.reviewRulesChanged();
        });
}

void FenlarkBackend::setNetWorthRange(const std::string &range)
{
    // Setting the same range again does nothing, which spares a needless cancel and a new query.
    if (range == m_netWorthRange)
        return;
    m_netWorthRange = range;
    Q_EMIT netWorthRangeChanged();
    // Runs after m_netWorthRange is set, because the subscription reads the range from there. The
    // old history isn't cleared here; the callback replaces it when the new range's value arrives.
    subscribeNetWorthHistory();
}

} // namespace fenlark::backend
