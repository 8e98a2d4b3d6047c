#pragma once

#include "backend/facade/AuthSessionSource.h"
#include "backend/facade/Backoff.h"
#include "backend/facade/BackendClient.h"
#include "backend/facade/BackendSession.h"
#include "backend/facade/RowPatch.h"
#include "backend/records/BackendConnectionState.h"
#include "backend/records/TransactionPage.h"
#include "platform/reactive/Reactive.h"
#include "platform/realtime/ClientOptions.h"

#include <QDateTime>
#include <QUuid>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

class QSettings;

namespace fenlark::records {
struct ReviewQueueItem;
struct TransactionSearchMatchedCategory;
} // namespace fenlark::records

namespace fenlark::snapshots {
class OfflineSnapshotCache;
}

namespace fenlark::backend {

// The one backend facade of the window, on the main thread: the session. It holds the backend
// client and the snapshot cache, follows the connection state, signs in, bootstraps the
// household, retries, fills the app-wide data sets (AppDataSets) and serves the generic calls
// every store uses (BackendCalls). Live queries are gated on being signed in; their values,
// and the failures of every call, reach subscribers on the main thread. Stores include
// BackendCalls.h, pages and the shell BackendSession.h, not this.
class FenlarkBackend : public BackendSession
{
    Q_OBJECT

public:
    using ClientError = realtime::ClientError;
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    // The outcome of a login from cache: the token, or why there is none.
    using LoginOutcome = Expected<std::string, std::string>;

    // What the facade is built from. Everything but the client and the cache may be left out:
    // no sign-in source counts as one that is still loading, and the rest default to Qt
    // timers, the application's settings, the system clock and the system's network path.
    struct Dependencies
    {
        std::shared_ptr<BackendClient> client;
        std::shared_ptr<snapshots::OfflineSnapshotCache> snapshots;
        std::shared_ptr<AuthSessionSource> auth;
        std::shared_ptr<realtime::TimerSource> timers;
        std::shared_ptr<QSettings> settings;
        Clock now;
        bool watchNetworkPath = true;
    };

    explicit FenlarkBackend(Dependencies dependencies, QObject *parent = nullptr);
    FenlarkBackend(std::shared_ptr<BackendClient> client, std::shared_ptr<snapshots::OfflineSnapshotCache> snapshots,
                   QObject *parent = nullptr);
    ~FenlarkBackend() override;

    const std::shared_ptr<BackendClient> &client() const { return m_client; }
    const std::shared_ptr<snapshots::OfflineSnapshotCache> &snapshots() const { return m_snapshots; }

    ConnectionState connectionState() const override { return m_connectionState.value(); }
    void setConnectionState(ConnectionState state);
    // The current state at once, then each change.
    rx::Publisher<ConnectionState> connectionStates() const override { return m_connectionState.publisher(); }
    // True when connected, false when idle or signed out, nothing while connecting or failed;
    // never the same value twice in a row.
    rx::Publisher<bool> signedInPublisher() const;
    rx::Publisher<bool> waitUntilConnected() override;
    // True while a sign-in to the backend is under way: asked for and without an outcome
    // (connected, failed, signed out) yet. The current value at once, then each change.
    rx::Publisher<bool> signingIn() const { return m_signingIn.publisher(); }

    bool isAccountBlocked() const override { return m_isAccountBlocked; }
    // Marks the account blocked, once, when a failed live query says so.
    void handleLiveQueryCompletion(const ClientError &error);

    bool isOffline() const override { return m_isOffline; }
    // Follows the machine's network path from now on; once. The facade made without
    // `watchNetworkPath` counts the path as usable until this is called.
    void startPathMonitor();
    const std::optional<QDateTime> &snapshotDate() const { return m_snapshotDate; }
    const std::string &currentMonth() const override { return m_currentMonth; }
    bool isBootstrapping() const override { return m_isBootstrapping; }
    const std::string &netWorthRange() const override { return m_netWorthRange; }
    // Replaced whenever the facade empties its data; views key their loads on it.
    const QUuid &snapshotGeneration() const override { return m_snapshotGeneration; }

    double reviewPendingPageSize() const override { return m_reviewPendingPageSize; }
    void setReviewPendingPageSize(double size) override { m_reviewPendingPageSize = size; }

    TransactionHistoryModel &history() override { return *m_history; }
    ReviewQueueModel &review() override { return *m_review; }
    std::vector<std::string> accountDetailModelIds() const;

    // Authentication. Logins from cache and logouts reach the client one at a time, in the
    // order asked. The returned outcome may be awaited or ignored.
    rx::Publisher<std::string, std::string> refreshAuthentication() override;
    void handleAuthState(BackendAuthState state);
    void handleNetworkPath(bool satisfied);

    // The sign-out reset: forget the data owner, signed out, every data set and the snapshot
    // cache emptied, then the client logged out after pending authentication work. After the
    // backend refused the session (sessionRefused) the snapshot files stay, for the person's
    // next sign-in.
    void resetForSignOut();
    // What the person is told when the backend no longer accepts their sign-in.
    static QString sessionRefusedMessage();
    // Every subscription and task ended, every data set and page model emptied.
    void resetAllData();
    // Today's month; a new month re-arms every month-bound data set.
    void refreshCurrentMonth() override;

    // Fills the data sets from the offline snapshots of a user and household at once, before
    // the live values; once per scope. Another user than the one whose data is held resets
    // everything first.
    void hydrateSnapshots(const std::string &userId, const std::optional<std::string> &organizationId);
    bool hasHydratedSnapshots() const { return m_hasHydratedSnapshots; }

    // Why a household bootstrap ended without success: cancelled (the user or household
    // changed underneath it, or nobody waits any more), or the error's description.
    struct BootstrapFailure
    {
        bool cancelled = false;
        std::string message;
        bool accountBlocked = false;
        bool operator==(const BootstrapFailure &) const = default;
    };
    // Makes sure the user has a household and categories, once per user and household on this
    // machine (unless forced), then arms the data sets. Runs while subscribed.
    rx::Publisher<bool, BootstrapFailure> bootstrapHousehold(const std::string &userId, const std::string &userName, bool force);
    // Starts over from a clean state: snapshots and data dropped, bootstrap forced. Every
    // failure ends in the failed state; the stream only finishes.
    rx::Publisher<bool> rerunHouseholdBootstrap();
    bool hasBootstrappedForCurrentSession() const { return m_hasBootstrappedForCurrentSession; }
    static std::string bootstrapKey(const std::string &userId, const std::optional<std::string> &organizationId);

    void scheduleSubscriptionRetry(const std::string &name, std::function<void()> retry) override;
    void markSubscriptionHealthy(const std::string &name);
    void handleCoreSubscriptionCompletion(const rx::Completion<ClientError> &completion, const std::string &name,
                                          std::function<void()> retry);
    void handleSubscriptionCompletion(const rx::Completion<ClientError> &completion, const std::string &name,
                                      std::function<void()> retry);
    void reportSubscriptionFailure(const rx::Completion<ClientError> &completion);

    // (Re)arms every data set in the fixed order; `preserving` keeps the loaded history and
    // the grown review page.
    void subscribeToData(bool preserving);
    void subscribeAccounts();
    void subscribeAccountTrust();
    void subscribeInstitutionLogos();
    void subscribeNetWorthHistory();
    void subscribeImportHistory();
    void subscribeCategories();
    void subscribeCategoryGroups();
    void subscribeTags();
    void subscribeCategoryBudgetBreakdown();
    void subscribeCategoryRecurringLoad();
    void subscribeCategoryAnnualBill();
    void subscribeTransactionSummary();
    void subscribeRecentTransactions();
    void subscribeReviewCounts();
    void subscribeCloseReadiness();
    void subscribeAccountCheckMode();
    void subscribeAccountIssues();
    void reloadReviewQueue() override;
    void subscribeTransferSuggestions();
    void subscribeReviewRules();
    void setNetWorthRange(const std::string &range) override;

    // Transaction history: pages of 50 newest first, the newest months kept live, whole
    // months fetched for a date filter, failed pages retried after 1, 2, 4, 8 and 8 seconds.
    void reloadTransactionHistory(bool preservingRows);
    Q_INVOKABLE void refreshTransactionHistory() override;
    void loadHistoryPage(std::optional<std::string> cursor, bool replace, std::optional<std::int64_t> generation = std::nullopt);
    Q_INVOKABLE void loadMoreTransactionHistory() override;
    void armLiveHistoryMonths();
    void cancelLiveHistoryMonths();
    void ensureMonthsLoaded(const std::set<std::string> &months) override;
    rx::Publisher<std::optional<records::BudgetTransaction>, OneShotFailure> fetchTransaction(const std::string &transactionId) override;
    const std::optional<std::string> &transactionHistoryCursor() const { return m_transactionHistoryCursor; }
    const std::optional<std::string> &paginatedOldestMonth() const { return m_paginatedOldestMonth; }
    std::int64_t transactionHistoryRetryAttempts() const override { return m_transactionHistoryRetry.attempts(); }
    std::set<std::string> liveHistoryMonths() const;

    // Account detail: one model per account, its newest page and trend live while shown,
    // older pages on demand, at most three unshown models kept.
    Q_INVOKABLE QObject *accountDetailModel(const QString &accountId) override;
    AccountDetailModel *accountDetail(const std::string &accountId) const;
    void presentAccountDetail(const std::string &accountId) override;
    void dismissAccountDetail(const std::string &accountId) override;
    Q_INVOKABLE void presentAccount(const QString &accountId) { presentAccountDetail(accountId.toStdString()); }
    Q_INVOKABLE void dismissAccount(const QString &accountId) { dismissAccountDetail(accountId.toStdString()); }
    void setAccountDetailTrendRange(const std::string &range, const std::string &accountId) override;
    void loadMoreAccountTransactions(const std::string &accountId, const std::optional<std::string> &visibleTransactionId) override;
    void trimAccountDetailModels(bool skipPresented, std::size_t keep);

    // Edits of one transaction. Once the backend has accepted one, the loaded copies of the
    // row (history, recent list, search results, account pages) are patched at once.
    // The types live in LedgerEdits.h.
    using TextEdit = std::optional<std::optional<std::string>>;
    using TransactionEdit = backend::TransactionEdit;
    using TransactionPatch = backend::TransactionPatch;
    // The amount as sent: made negative for an expense and positive for income and refunds;
    // every other type, and no type, keeps the sign given.
    static double signedAmount(const std::optional<std::string> &type, double amount);
    rx::Publisher<std::string, ClientError> updateTransaction(TransactionEdit edit) override;
    void applyTransactionLocally(const TransactionPatch &patch) override;
    rx::Publisher<records::RecurringLinkTransactionResult, ClientError> linkTransactionToSeries(const std::string &transactionId,
                                                                                                 const std::string &seriesId) override;
    rx::Publisher<records::RecurringCreateFromTransactionResult, ClientError>
    createSeriesFromTransaction(const std::string &transactionId, const std::string &kind, const std::string &cadence) override;
    void applySeriesLinkLocally(const std::vector<records::Text> &transactionIds, const std::string &seriesId);
    rx::Publisher<std::string, ClientError> deleteTransaction(const std::string &transactionId) override;
    std::optional<records::BudgetTransaction> findAccountDetailTransaction(const std::string &transactionId) const override;
    void applyCategoryLocally(const std::set<std::string> &transactionIds, const records::BudgetCategory &category) override;

    // Transaction search over the whole history: one search at a time, stale replies dropped.
    void searchTransactions(const std::string &term) override;
    Q_INVOKABLE void search(const QString &term) { searchTransactions(term.toStdString()); }
    void clearTransactionSearchResults();
    const std::string &transactionSearchTerm() const { return m_transactionSearchTerm; }
    std::int64_t subscriptionRetryAttempts(const std::string &name) const;

    bool isConnected() const override { return connectionState().kind() == ConnectionState::Kind::Connected; }
    QDateTime snapshotDateTime() const override { return m_snapshotDate.value_or(QDateTime()); }
    TransactionHistoryModel *historyModel() override;
    ReviewQueueModel *reviewModel() override;

protected:
    rx::Publisher<records::AnyValue, ClientError> liveValues(std::string name, BackendArgs args,
                                                             const records::RecordType &type) override;
    rx::Publisher<records::AnyValue, ClientError> cachedLiveValues(std::string name, BackendArgs args, std::string key,
                                                                   const records::RecordType &type) override;
    rx::Publisher<records::AnyValue, ClientError> rememberedValues(std::string key, const records::RecordType &type) override;
    rx::Publisher<records::AnyValue, ClientError> keptLiveValues(std::string name, BackendArgs args, std::string key,
                                                                 const records::RecordType &type) override;
    rx::Publisher<records::AnyValue, OneShotFailure> firstValue(std::string name, BackendArgs args, const records::RecordType &type,
                                                                bool inBackground) override;
    rx::Publisher<records::AnyValue, ClientError> call(Call kind, std::string name, BackendArgs args,
                                                       const records::RecordType &type) override;
    rx::Publisher<std::string, ClientError> callText(Call kind, std::string name, BackendArgs args) override;

private:
    static rx::Publisher<records::AnyValue, OneShotFailure> firstResult(rx::Publisher<records::AnyValue, ClientError> results,
                                                                        std::string name);

    using TimerHandle = std::unique_ptr<realtime::TimerSource::Handle>;
    struct LoginTask;

    std::string todayMonthKey() const;
    std::string todayDateKey() const;
    void setAccountBlocked();
    void markBlockedIfBlockedError(const ClientError &error);
    void observeAuthState();
    void enqueueAuthWork(std::function<void(std::function<void()> finished)> work);
    void runNextAuthWork();
    void updateSigningIn();
    void clearAccountDetailModels();
    AccountDetailModel &accountDetailModelFor(const std::string &accountId);
    void loadAccountFirstPage(AccountDetailModel &model);
    void loadAccountTrend(AccountDetailModel &model);
    // Patches every loaded list of transactions in place with `patch`, then saves the history
    // snapshot when the history changed.
    void patchLoadedTransactions(const RowPatchFunction<records::BudgetTransaction> &patch);
    // Runs `onSuccess` on the main thread once the call succeeded, before its caller hears.
    template<class T>
    static rx::Publisher<T, ClientError> afterSuccess(rx::Publisher<T, ClientError> call, std::function<void(const T &)> onSuccess);
    // Values of one live query, decoded off the main thread, handled on it; the end goes to
    // the retry service as a core or secondary data set. `onValue(FenlarkBackend &, T)` is
    // wrapped straight into the one type-erased path, so each data set costs one handler.
    template<class T, class OnValue>
    rx::Cancellable armDataSet(const char *function, std::optional<BackendArgs> args, const char *name, bool core,
                               void (FenlarkBackend::*rearm)(), OnValue onValue);
    rx::Cancellable armDataSet(const char *function, std::optional<BackendArgs> args, const char *name, bool core,
                               void (FenlarkBackend::*rearm)(), const records::RecordType &type,
                               std::function<void(FenlarkBackend &, records::AnyValue)> onValue);
    // Binds the snapshot cache to the signed-in user and household when they differ from the
    // scope it holds, then writes.
    void ensureSnapshotScope();
    void writeSnapshot(const records::RecordType &type, const void *value, const std::string &key);
    template<class T>
    void writeSnapshot(const T &value, const std::string &key)
    {
        writeSnapshot(records::recordType<T>(), &value, key);
    }
    void applyReviewQueuePage(std::vector<records::ReviewQueueItem> items, bool isDone);
    void writeHistorySnapshot(const std::vector<records::BudgetTransaction> &rows);
    void applyHistoryPage(records::TransactionPage page, bool replace);
    void scheduleHistoryPageRetry(std::optional<std::string> cursor, bool replace, std::int64_t generation);
    void subscribeLiveHistoryMonth(const std::string &month);
    void enqueueLiveMonthPage(const std::string &month, records::TransactionPage page);
    void applyLiveMonthPage(const std::string &month, const std::vector<records::BudgetTransaction> &rows, bool isDone);
    void cancelFilterFetch();

    struct FilterFetch;
    void fetchNextFilterMonth(std::shared_ptr<FilterFetch> fetch);
    void fetchHistoryMonthPage(std::shared_ptr<FilterFetch> fetch, const std::string &month, std::optional<std::string> cursor);

    struct SearchRun;
    void cancelTransactionSearch();
    void runPagedSearchPage(std::shared_ptr<SearchRun> run, std::optional<std::string> cursor);
    void runUnpagedSearch(std::shared_ptr<SearchRun> run);
    bool isCurrent(const SearchRun &run) const;
    void publishSearch(std::optional<std::string> scope, const std::string &term, std::set<std::string> ids,
                       std::vector<records::TransactionSearchMatchedCategory> categories, std::optional<std::string> note,
                       std::vector<records::BudgetTransaction> rows);
    void endSearchRun(const SearchRun &run, bool failed);
    void setIsBootstrapping(bool value);
    // `apply(FenlarkBackend &, T)` with the snapshot under `key`, while still current.
    template<class T, class Apply>
    void hydrate(const std::string &key, Apply apply);
    struct BootstrapRun;
    void bootstrapStep(std::shared_ptr<BootstrapRun> run);
    void ensureCategories(std::shared_ptr<BootstrapRun> run);
    void finishBootstrap(std::shared_ptr<BootstrapRun> run, std::optional<BootstrapFailure> failure);
    bool bootstrapStillCurrent(const BootstrapRun &run, bool checkOrganization) const;
    std::optional<std::string> activeOrganizationId() const;
    void setSnapshotDate(std::optional<QDateTime> date);

    std::shared_ptr<BackendClient> m_client;
    std::shared_ptr<snapshots::OfflineSnapshotCache> m_snapshots;
    std::shared_ptr<AuthSessionSource> m_auth;
    std::shared_ptr<realtime::TimerSource> m_timers;
    std::shared_ptr<QSettings> m_settings;
    Clock m_now;

    rx::CurrentValueSubject<ConnectionState> m_connectionState{ConnectionState::idle()};
    rx::CurrentValueSubject<bool> m_signingIn{false};
    bool m_isAccountBlocked = false;
    bool m_isOffline = false;
    bool m_watchesPath = false;
    std::optional<QDateTime> m_snapshotDate;
    std::string m_currentMonth;
    TransactionHistoryModel *m_history = nullptr;
    ReviewQueueModel *m_review = nullptr;
    // Models go with deleteLater: a view may still hold one while it goes away.
    struct LaterDeleter
    {
        void operator()(QObject *object) const { object->deleteLater(); }
    };
    std::map<std::string, std::unique_ptr<AccountDetailModel, LaterDeleter>> m_accountDetailModels;

    rx::CancellableBag m_cancellables;
    bool m_hasArmedLiveSubscriptions = false;
    std::optional<std::string> m_dataOwnerUserId;
    bool m_hasBootstrappedForCurrentSession = false;

    // Authentication work, one job at a time.
    std::deque<std::function<void(std::function<void()> finished)>> m_authWork;
    bool m_authWorkRunning = false;
    bool m_hasAuthWork = false;
    // Set when the backend refused the session, until the next sign-in.
    bool m_keepSnapshotsAtSignOut = false;

    bool m_isBootstrapping = false;
    std::string m_netWorthRange = "3M";

    std::map<std::string, rx::Cancellable> m_dataCancellables;
    rx::Cancellable m_transactionSummaryCancellable;
    rx::Cancellable m_recentTransactionsCancellable;
    rx::Cancellable m_netWorthCancellable;
    rx::Cancellable m_reviewCountsCancellable;
    rx::Cancellable m_closeReadinessCancellable;
    rx::Cancellable m_accountCheckModeCancellable;
    rx::Cancellable m_accountIssuesCancellable;
    rx::Cancellable m_reviewPendingCancellable;
    rx::Cancellable m_reviewTransferSuggestionsCancellable;
    double m_reviewPendingPageSize = 50;

    std::optional<std::string> m_transactionHistoryCursor;
    std::int64_t m_transactionHistoryLoadGeneration = 0;
    rx::Cancellable m_transactionHistoryPageCancellable;
    Backoff m_transactionHistoryRetry{Backoff::historyPage};
    std::optional<std::string> m_paginatedOldestMonth;
    std::map<std::string, rx::Cancellable> m_historyMonthCancellables;
    std::map<std::string, records::TransactionPage> m_pendingLiveMonthPages;
    TimerHandle m_liveMonthApplyTask;
    std::set<std::string> m_fetchedFilterMonths;
    std::shared_ptr<FilterFetch> m_filterFetchTask;

    std::string m_transactionSearchTerm;
    std::shared_ptr<SearchRun> m_transactionSearchTask;
    std::int64_t m_transactionSearchGeneration = 0;
    std::optional<std::string> m_transactionSearchResultsScope;
    bool m_pagedTransactionSearchUnavailable = false;

    // The retry service's loops, by retry name.
    std::map<std::string, Backoff> m_subscriptionRetries;

    QUuid m_snapshotGeneration = QUuid::createUuid();
    std::optional<std::string> m_hydratedSnapshotScope;
    bool m_hasHydratedSnapshots = false;
};

template<class T>
rx::Publisher<T, realtime::ClientError> FenlarkBackend::afterSuccess(rx::Publisher<T, ClientError> call,
                                                                   std::function<void(const T &)> onSuccess)
{
    return call.handleEvents({.onValue = std::move(onSuccess)});
}

} // namespace fenlark::backend
