/*
 * Drives the session from the auth states the client reports: depending on the state and on
 * whether a user is known, it arms the live data sets, empties them or leaves them in place.
 * Logins and logouts pass through one queue, so they reach the client one at a time. Failed
 * subscriptions are retried by Backoff loops kept under their names, and a retry looks at the
 * connection state again before it runs. A restored network path asks for a new login unless the
 * session is connected. resetAllData cancels the data subscriptions before it empties the fields.
 */
#include "backend/facade/FenlarkBackend.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/calls/DateKeys.h"
#include "backend/facade/AccountDetailModel.h"
#include "backend/facade/NetworkPathWatcher.h"
#include "backend/facade/ReviewQueueModel.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "backend/snapshots/OfflineSnapshotCache.h"
#include "platform/Logging.h"
#include "platform/core/Clock.h"
#include "platform/realtime/QtTimerSource.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>

#include <algorithm>
#include <utility>

namespace fenlark::backend {

namespace {

// Only marked for translation here; the lookup happens at use, in the language active by then.
constexpr const char *cantReachServer = QT_TRANSLATE_NOOP("BackendConnection", "Can't reach the server.");

// Fills in what was left null, except the sign-in source: without one, handleAuthState treats
// sign-in as not loaded.
FenlarkBackend::Dependencies withDefaults(FenlarkBackend::Dependencies d)
{
    if (!d.timers)
        d.timers = std::make_shared<realtime::QtTimerSource>();
    if (!d.settings)
        d.settings = std::make_shared<QSettings>();
    if (!d.now)
        d.now = [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(platform::systemClock()->nowMs())); };
    return d;
}

} // namespace

// One login from cache: its outcome once known, and who waits for it.
struct FenlarkBackend::LoginTask
{
    // Empty until the login ends. From then on subscribers are answered from it and no longer join
    // the waiters.
    std::optional<LoginOutcome> outcome;
    std::vector<std::function<void(const LoginOutcome &)>> waiters;

    void finish(LoginOutcome result)
    {
        // Stored before any waiter runs, so a waiter that subscribes again gets the outcome
        // directly.
        outcome = std::move(result);
        // The list is moved out first, so the loop does not walk a vector that a waiter could
        // change.
        auto pending = std::move(waiters);
        for (auto &waiter : pending)
            waiter(*outcome);
    }
};

FenlarkBackend::FenlarkBackend(Dependencies dependencies, QObject *parent)
    : BackendSession(parent)
{
    Dependencies d = withDefaults(std::move(dependencies));
    m_client = std::move(d.client);
    m_snapshots = std::move(d.snapshots);
    m_auth = std::move(d.auth);
    m_timers = std::move(d.timers);
    m_settings = std::move(d.settings);
    m_now = std::move(d.now);
    // Needs m_now, which todayMonthKey reads.
    m_currentMonth = todayMonthKey();
    // Both models exist before the auth states are observed, since handling a state may reset
    // them. As children of the facade they are deleted with it.
    m_history = new TransactionHistoryModel(this);
    m_review = new ReviewQueueModel(this);
    observeAuthState();
    if (d.watchNetworkPath)
        startPathMonitor();
}

// Runs without a sign-in source and without watching the network. As sign-in then never counts as
// loaded, handleAuthState empties the data on Unauthenticated but does not clear the snapshot
// cache.
FenlarkBackend::FenlarkBackend(std::shared_ptr<BackendClient> client,
                               std::shared_ptr<snapshots::OfflineSnapshotCache> snapshots, QObject *parent)
    : FenlarkBackend(Dependencies{std::move(client), std::move(snapshots), nullptr, nullptr, nullptr, nullptr, false}, parent)
{
}

// Defined where AccountDetailModel is a complete type: the deleter of the model map must convert
// it to QObject.
FenlarkBackend::~FenlarkBackend() = default;

TransactionHistoryModel *FenlarkBackend::historyModel()
{
    return m_history;
}

ReviewQueueModel *FenlarkBackend::reviewModel()
{
    return m_review;
}

std::string FenlarkBackend::todayDateKey() const
{
    return dateKey(m_now());
}

std::string FenlarkBackend::todayMonthKey() const
{
    // Keeps the first seven characters of the day key: 2025-03-09 becomes 2025-03.
    return todayDateKey().substr(0, 7);
}

// ---- connection state ----

void FenlarkBackend::setConnectionState(ConnectionState state)
{
    // An equal state stops here, so neither the stream nor the signal repeats it.
    if (state == m_connectionState.value())
        return;
    // Sent before updateSigningIn, which reads the new state back from the subject.
    m_connectionState.send(std::move(state));
    updateSigningIn();
    Q_EMIT connectionStateChanged();
}

void FenlarkBackend::updateSigningIn()
{
    // The queue counts as running from the first job added until runNextAuthWork finds it empty,
    // so the value does not flicker between two jobs. A queued logout counts too.
    const bool signingIn = m_authWorkRunning || connectionState().kind() == ConnectionState::Kind::Connecting;
    if (signingIn != m_signingIn.value())
        m_signingIn.send(signingIn);
}

rx::Publisher<bool> FenlarkBackend::signedInPublisher() const
{
    // Duplicates are removed after the undecided states are dropped: Connected, Failed, Connected
    // gives a single true, not two.
    return m_connectionState.publisher()
        .compactMap([](const ConnectionState &state) -> std::optional<bool> {
            switch (state.kind()) {
            case ConnectionState::Kind::Connected:
                return true;
            case ConnectionState::Kind::Idle:
            case ConnectionState::Kind::SignedOut:
                return false;
            case ConnectionState::Kind::Connecting:
            case ConnectionState::Kind::Failed:
                break;
            }
            return std::nullopt;
        })
        .removeDuplicates();
}

rx::Publisher<bool> FenlarkBackend::waitUntilConnected()
{
    // Already connected: answers at once, without watching anything.
    if (connectionState().kind() == ConnectionState::Kind::Connected)
        return rx::just(true);
    // The publisher may be subscribed to after the facade is gone; the guarded pointer then reads
    // null and the answer is false.
    QPointer<FenlarkBackend> self(this);
    return rx::Publisher<bool>([self](rx::Subscriber<bool> down) {
        if (!self) {
            down.send(false);
            down.send(rx::Completion<rx::Never>::finished());
            return rx::Cancellable();
        }
        // Ends with false when the facade, and with it the state stream, goes away first.
        auto watch = std::make_shared<rx::Cancellable>();
        // Serves as the context object of the connection below: destroying it disconnects the
        // handler, so a cancelled wait no longer hears the facade go.
        auto guard = std::make_shared<QObject>();
        QObject::connect(self.data(), &QObject::destroyed, guard.get(), [down] {
            down.send(false);
            down.send(rx::Completion<rx::Never>::finished());
        });
        *watch = self->connectionStates().subscribe([down](const ConnectionState &state) {
            if (state.kind() != ConnectionState::Kind::Connected)
                return;
            down.send(true);
            down.send(rx::Completion<rx::Never>::finished());
        });
        // Cancelling ends both ways of getting an answer, the state stream and the destroyed
        // signal.
        return rx::Cancellable([watch, guard]() mutable {
            watch->cancel();
            guard.reset();
        });
    });
}

void FenlarkBackend::setAccountBlocked()
{
    // Keeps the signal to one per block, however many queries fail with the same error.
    if (m_isAccountBlocked)
        return;
    m_isAccountBlocked = true;
    Q_EMIT isAccountBlockedChanged();
}

void FenlarkBackend::markBlockedIfBlockedError(const ClientError &error)
{
    // The test is skipped once blocked: only the full data reset clears the flag.
    if (!m_isAccountBlocked && isAccountBlockedError(error))
        setAccountBlocked();
}

void FenlarkBackend::handleLiveQueryCompletion(const ClientError &error)
{
    markBlockedIfBlockedError(error);
}

// ---- authentication ----

void FenlarkBackend::observeAuthState()
{
    QPointer<FenlarkBackend> self(this);
    // Kept in m_cancellables, not among the data subscriptions, so resetAllData leaves it running
    // and the next sign-in is still noticed.
    m_cancellables.add(m_client->authStates().receiveOnMain().subscribe([self](BackendAuthState state) {
        if (self)
            self->handleAuthState(state);
    }));
}

void FenlarkBackend::handleAuthState(BackendAuthState state)
{
    // A missing sign-in source and one that is still loading look the same here: no user is known,
    // but nobody is known to have signed out either.
    const bool authLoaded = m_auth && m_auth->isLoaded();
    const bool hasUser = authLoaded && m_auth->user().has_value();
    switch (state) {
    case BackendAuthState::Loading:
        setConnectionState(ConnectionState::connecting());
        return;
    case BackendAuthState::Authenticated:
        // Cleared before the user check, so the reset just below clears the snapshot cache as
        // usual.
        m_keepSnapshotsAtSignOut = false;
        // The client holds a session although the sign-in source knows of no user, so the session
        // is ended and a login made earlier is logged out.
        if (authLoaded && !hasUser) {
            resetForSignOut();
            return;
        }
        setConnectionState(ConnectionState::connected());
        // Still armed means this is a reconnect, and the loaded history and the grown review page
        // are kept. After resetAllData the flag is false and everything loads afresh.
        subscribeToData(m_hasArmedLiveSubscriptions);
        return;
    case BackendAuthState::Refused:
        if (hasUser) {
            // Trying again cannot help: the session ends, its offline data stays on disk.
            qCWarning(lcReconnect, "the backend refused the session -> sign out, snapshots kept");
            // Read by resetForSignOut when the sign-out follows; set before the signal, because a
            // handler may sign out right away.
            m_keepSnapshotsAtSignOut = true;
            setConnectionState(ConnectionState::failed(sessionRefusedMessage().toStdString()));
            Q_EMIT sessionRefused(sessionRefusedMessage());
            return;
        }
        // Without a known user a refusal is a plain signed-out state.
        [[fallthrough]];
    case BackendAuthState::Unauthenticated:
        // The user is still signed in, so this counts as a connection failure: the data stays
        // loaded and nothing is reset.
        if (hasUser) {
            setConnectionState(ConnectionState::failed(QCoreApplication::translate("BackendConnection", cantReachServer).toStdString()));
            return;
        }
        setConnectionState(ConnectionState::signedOut());
        m_hasBootstrappedForCurrentSession = false;
        resetAllData();
        // While sign-in is still loading the user may turn out to be signed in, so the snapshots
        // are not cleared yet.
        if (authLoaded && !m_keepSnapshotsAtSignOut)
            m_snapshots->clear();
        return;
    }
}

QString FenlarkBackend::sessionRefusedMessage()
{
    return QCoreApplication::translate("BackendConnection", "Your sign-in is no longer accepted by the server. Sign in again to continue; "
                                                            "your data on this computer is kept.");
}

// Appends a job and starts the queue if it is at rest. A job must call `finished` exactly once
// when it is done: without the call the queue stops there, and a second call would start another
// job alongside.
void FenlarkBackend::enqueueAuthWork(std::function<void(std::function<void()> finished)> work)
{
    m_hasAuthWork = true;
    m_authWork.push_back(std::move(work));
    if (!m_authWorkRunning) {
        // Set now, not when the job starts, so further calls before the event loop turns only
        // append.
        m_authWorkRunning = true;
        updateSigningIn();
        // Always later: the work may report states that this very call is in the middle of.
        QMetaObject::invokeMethod(this, [this] { runNextAuthWork(); }, Qt::QueuedConnection);
    }
}

void FenlarkBackend::runNextAuthWork()
{
    // Reached after the last job reports its end; only here does the queue come to rest.
    if (m_authWork.empty()) {
        m_authWorkRunning = false;
        updateSigningIn();
        return;
    }
    // Taken off the queue before it runs, so a job may add others meanwhile.
    auto work = std::move(m_authWork.front());
    m_authWork.pop_front();
    QPointer<FenlarkBackend> self(this);
    // The next job starts from the event loop even when `finished` is called straight from within
    // the job, so jobs do not nest. If the facade is gone, the rest of the queue is dropped.
    work([self] {
        if (self)
            QMetaObject::invokeMethod(self.data(), [self] { self->runNextAuthWork(); }, Qt::QueuedConnection);
    });
}

// The login is queued by the call itself, not by subscribing. All subscribers share its one
// outcome, and ignoring the publisher does not stop it.
rx::Publisher<std::string, std::string> FenlarkBackend::refreshAuthentication()
{
    auto task = std::make_shared<LoginTask>();
    // Captures the client and the task but not the facade, so an answer that arrives after the
    // facade is gone still has valid objects to work with.
    enqueueAuthWork([client = m_client, task](std::function<void()> finished) {
        client->loginFromCache([task, finished = std::move(finished)](LoginOutcome outcome) {
            // Waiters hear the outcome before the queue moves on to the next job.
            task->finish(std::move(outcome));
            finished();
        });
    });
    return rx::Publisher<std::string, std::string>([task](rx::Subscriber<std::string, std::string> down) {
        auto deliver = [down](const LoginOutcome &outcome) {
            if (outcome) {
                down.send(outcome.value());
                down.send(rx::Completion<std::string>::finished());
            } else {
                down.send(rx::Completion<std::string>::failure(outcome.error()));
            }
        };
        // Subscribing before or after the login ends gives the same result; only the moment of
        // delivery differs.
        if (task->outcome)
            deliver(*task->outcome);
        else
            task->waiters.push_back(std::move(deliver));
        // An empty handle: cancelling does not stop the login, which others may be waiting for.
        return rx::Cancellable();
    });
}

// ---- network path ----

void FenlarkBackend::startPathMonitor()
{
    // A second call would add a second watcher and handle each change twice.
    if (std::exchange(m_watchesPath, true))
        return;
    auto *watcher = new NetworkPathWatcher(this);
    connect(watcher, &NetworkPathWatcher::pathChanged, this, &FenlarkBackend::handleNetworkPath);
    watcher->start();
}

void FenlarkBackend::handleNetworkPath(bool satisfied)
{
    // The earlier value is kept because the login below depends on the change, not on the new
    // state alone.
    const bool wasOffline = m_isOffline;
    m_isOffline = !satisfied;
    if (wasOffline != m_isOffline) {
        qCInfo(lcReconnect, "network path satisfied=%d", int(satisfied));
        Q_EMIT isOfflineChanged();
    }
    // Goes on only when the path changes from unusable to usable. A first report of a usable path
    // does nothing here, since the facade starts out as not offline.
    if (!wasOffline || !satisfied || connectionState().kind() == ConnectionState::Kind::Connected)
        return;
    qCInfo(lcReconnect, "network restored -> refreshAuthentication");
    refreshAuthentication();
}

// ---- resets ----

void FenlarkBackend::resetForSignOut()
{
    qCInfo(lcReconnect, "clerk signed out -> reset state=%s historyRows=%ld", connectionState().label(),
           long(m_history->transactionHistory().size()));
    m_dataOwnerUserId.reset();
    setConnectionState(ConnectionState::signedOut());
    m_hasBootstrappedForCurrentSession = false;
    resetAllData();
    if (!m_keepSnapshotsAtSignOut)
        m_snapshots->clear();
    // Only a client that was ever asked to log in has anything to log out of.
    if (m_hasAuthWork) {
        // Queued, so a login asked for earlier ends before the logout starts and cannot sign in
        // again after it.
        enqueueAuthWork([client = m_client](std::function<void()> finished) { client->logout(std::move(finished)); });
    }
}

// Empties the data but leaves the connection state, the data owner and the clearing of the
// snapshot cache to the callers, which treat them differently.
void FenlarkBackend::resetAllData()
{
    cancelTransactionSearch();
    m_transactionSearchTerm.clear();
    clearTransactionSearchResults();
    m_history->setTransactionSearchInProgress(false);

    if (m_isAccountBlocked) {
        m_isAccountBlocked = false;
        Q_EMIT isAccountBlockedChanged();
    }

    m_snapshots->resetState();
    // A fresh id tells views that key their loads on it that what they loaded is out of date.
    m_snapshotGeneration = QUuid::createUuid();
    m_hydratedSnapshotScope.reset();
    m_hasHydratedSnapshots = false;
    setSnapshotDate(std::nullopt);

    // Cleared so that the next Authenticated state arms without preserving, and a change of month
    // in between arms nothing.
    m_hasArmedLiveSubscriptions = false;
    // The subscriptions end before the fields are emptied below; otherwise a late value could fill
    // a field again.
    m_dataCancellables.clear();
    // Drops the waiting page retry and also its count, so the next failure waits 1 second again.
    m_transactionHistoryRetry.reset();
    m_transactionHistoryPageCancellable.cancel();
    cancelLiveHistoryMonths();
    for (rx::Cancellable *handle : {&m_transactionSummaryCancellable, &m_recentTransactionsCancellable, &m_netWorthCancellable,
                                    &m_reviewPendingCancellable, &m_reviewCountsCancellable, &m_closeReadinessCancellable,
                                    &m_reviewTransferSuggestionsCancellable, &m_accountCheckModeCancellable,
                                    &m_accountIssuesCancellable})
        handle->cancel();

    m_review->setCloseReadiness(std::nullopt);
    m_review->setAccountCheckMode(std::nullopt);
    m_review->setAccountIssues({});
    m_review->setReviewPending({});
    m_review->setReviewPendingIsDone(true);
    m_review->setReviewPendingHasLoaded(false);
    m_review->setReviewCounts(std::nullopt);
    // Back to the initial size, undoing any growth from loading more.
    m_reviewPendingPageSize = 50;

    ++m_transactionHistoryLoadGeneration;
    m_transactionHistoryCursor.reset();
    cancelFilterFetch();
    m_history->setFilterFetchInProgress(false);

    // Signals only the fields that held something. T is deduced from both the field and the value,
    // so the two types must match exactly; hence the decltype arguments.
    auto empty = [this]<class T>(T &field, T value, void (FenlarkBackend::*changed)()) {
        if (field == value)
            return;
        field = std::move(value);
        Q_EMIT(this->*changed)();
    };
    empty(m_accounts, decltype(m_accounts)(), &FenlarkBackend::accountsChanged);
    empty(m_accountTrust, decltype(m_accountTrust)(), &FenlarkBackend::accountTrustChanged);
    empty(m_institutionLogos, decltype(m_institutionLogos)(), &FenlarkBackend::institutionLogosChanged);
    empty(m_categories, decltype(m_categories)(), &FenlarkBackend::categoriesChanged);
    empty(m_categoryGroups, decltype(m_categoryGroups)(), &FenlarkBackend::categoryGroupsChanged);
    empty(m_categoryBudgetBreakdown, decltype(m_categoryBudgetBreakdown)(), &FenlarkBackend::categoryBudgetBreakdownChanged);
    empty(m_recentTransactions, decltype(m_recentTransactions)(), &FenlarkBackend::recentTransactionsChanged);
    empty(m_transactionSummary, emptySummary(), &FenlarkBackend::transactionSummaryChanged);
    empty(m_tags, decltype(m_tags)(), &FenlarkBackend::tagsChanged);
    empty(m_reviewRules, decltype(m_reviewRules)(), &FenlarkBackend::reviewRulesChanged);
    empty(m_importHistory, decltype(m_importHistory)(), &FenlarkBackend::importHistoryChanged);
    empty(m_categoryRecurringLoad, decltype(m_categoryRecurringLoad)(), &FenlarkBackend::categoryRecurringLoadChanged);
    empty(m_categoryAnnualBill, decltype(m_categoryAnnualBill)(), &FenlarkBackend::categoryAnnualBillChanged);
    empty(m_netWorthHistory, emptyNetWorthHistory(), &FenlarkBackend::netWorthHistoryChanged);

    m_history->setTransactionHistory({});
    m_history->setTransactionHistoryIsLoading(false);
    m_history->setTransactionHistoryCanLoadMore(false);
    // Transfer suggestions go too: no data of the previous user may stay.
    m_review->setReviewTransferSuggestions({});

    clearAccountDetailModels();
}

void FenlarkBackend::clearAccountDetailModels()
{
    // Emptied before they are let go: deletion waits for the event loop, and a view may show a
    // model until then.
    for (auto &[id, model] : m_accountDetailModels)
        model->reset();
    m_accountDetailModels.clear();
}

void FenlarkBackend::setSnapshotDate(std::optional<QDateTime> date)
{
    if (m_snapshotDate == date)
        return;
    m_snapshotDate = std::move(date);
    Q_EMIT snapshotDateChanged();
}

void FenlarkBackend::refreshCurrentMonth()
{
    // Computed once, so the comparison and the stored month agree even when midnight falls in
    // between.
    const std::string month = todayMonthKey();
    if (month == m_currentMonth)
        return;
    m_currentMonth = month;
    Q_EMIT currentMonthChanged();
    // With nothing armed, recording the month is enough; otherwise the month-bound queries must be
    // asked again.
    if (!m_hasArmedLiveSubscriptions)
        return;
    // Every data set bound to a month moves with it, the budget lines and annual bills too.
    subscribeCategoryBudgetBreakdown();
    subscribeCategoryAnnualBill();
    subscribeTransactionSummary();
    subscribeRecentTransactions();
    armLiveHistoryMonths();
}

// ---- retry service ----

void FenlarkBackend::scheduleSubscriptionRetry(const std::string &name, std::function<void()> retry)
{
    // A blocked account gets no new retry, as asking again would not lift the block.
    if (m_isAccountBlocked)
        return;
    // The loop of the name replaces its previous retry; it lives in the facade, so the facade is
    // there when the retry runs.
    m_subscriptionRetries.try_emplace(name, Backoff::liveFeed).first->second.schedule(*m_timers, [this, retry = std::move(retry)] {
        // Looked at when the timer fires, because a sign-out may have happened during the wait.
        // Connecting and Failed still let the retry run.
        const auto kind = connectionState().kind();
        if (kind == ConnectionState::Kind::SignedOut || kind == ConnectionState::Kind::Idle)
            return;
        retry();
    });
}

// Call it when a subscription has delivered. Its next failure waits 2 seconds again, even if the
// waits had grown to 60.
void FenlarkBackend::markSubscriptionHealthy(const std::string &name)
{
    if (const auto found = m_subscriptionRetries.find(name); found != m_subscriptionRetries.end())
        found->second.forgetFailures();
    // A working subscription shows that the server answers, so it lifts a failure reported by
    // another one.
    if (connectionState().kind() == ConnectionState::Kind::Failed)
        setConnectionState(ConnectionState::connected());
}

// For data sets the app depends on: a failure also puts the whole session in the failed state. A
// stream that simply finishes is not retried.
void FenlarkBackend::handleCoreSubscriptionCompletion(const rx::Completion<ClientError> &completion, const std::string &name,
                                                      std::function<void()> retry)
{
    if (!completion.isFailure())
        return;
    // Must come before the scheduling below, which does nothing once the account is marked
    // blocked.
    markBlockedIfBlockedError(completion.error());
    setConnectionState(ConnectionState::failed(completion.error().description()));
    scheduleSubscriptionRetry(name, std::move(retry));
}

// For secondary data sets: retried like the core ones, but the connection state stays as it is.
void FenlarkBackend::handleSubscriptionCompletion(const rx::Completion<ClientError> &completion, const std::string &name,
                                                  std::function<void()> retry)
{
    if (!completion.isFailure())
        return;
    markBlockedIfBlockedError(completion.error());
    scheduleSubscriptionRetry(name, std::move(retry));
}

// Shows the failure without scheduling a retry; trying again is left to the caller.
void FenlarkBackend::reportSubscriptionFailure(const rx::Completion<ClientError> &completion)
{
    if (!completion.isFailure())
        return;
    markBlockedIfBlockedError(completion.error());
    setConnectionState(ConnectionState::failed(completion.error().description()));
}

std::int64_t FenlarkBackend::subscriptionRetryAttempts(const std::string &name) const
{
    // A name that has not failed yet has no loop and counts as 0.
    const auto found = m_subscriptionRetries.find(name);
    return found == m_subscriptionRetries.end() ? 0 : found->second.attempts();
}

} // namespace fenlark::backend
