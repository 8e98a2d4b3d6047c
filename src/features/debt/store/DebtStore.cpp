/*
 * Holds the debt data shared by the app's pages and carries the writes that change it. `start`
 * opens five live feeds whose handlers fill the members and emit signals, then asks the backend to
 * sync credit card debts. Payoff simulations run as numbered two-step jobs, so that only the
 * newest may publish. Reads and writes on request return publishers: reads wait for a connection
 * first, and a missing backend arrives as a failure in the stream. Writes leave the members alone;
 * changes come back through the feeds.
 */
#include "features/debt/store/DebtStore.h"

#include "backend/records/PosixDateFormatter.h"
#include "features/debt/records/DebtSyncResult.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>

namespace fenlark::debt {

namespace {

using Failure = DebtStoreFailure;

// Fails every subscriber as soon as it subscribes, so callers handle a missing backend on the same
// path as any other failure. There is no work to cancel.
template<class T>
rx::Publisher<T, Failure> failWith(Failure failure)
{
    return rx::Publisher<T, Failure>([failure](rx::Subscriber<T, Failure> down) {
        down.send(rx::Completion<Failure>::failure(failure));
        return rx::Cancellable();
    });
}

// `call` is a one-shot query's stream of T, typed or decoded.
template<class Call>
rx::Publisher<typename Call::Value, Failure> fromOneShot(Call call)
{
    return call.mapError([](const backend::OneShotFailure &e) { return toDebtStoreFailure(e); });
}

// Used for the writes, whose errors are client errors rather than one-shot failures.
template<class T>
rx::Publisher<T, Failure> fromClient(rx::Publisher<T, realtime::ClientError> call)
{
    return call.mapError([](const realtime::ClientError &e) { return Failure(e); });
}

// Waits for the facade to be connected, then runs `next`; a wait that ends without a
// connection fails as cancelled.
template<class T>
rx::Publisher<T, Failure> whenConnected(QPointer<backend::BackendCalls> backend,
                                        std::function<rx::Publisher<T, Failure>(backend::BackendCalls &)> next)
{
    return rx::Publisher<T, Failure>([backend, next](rx::Subscriber<T, Failure> down) {
        // Looked at on subscription and again after the wait, because the backend can be destroyed
        // at either point.
        if (!backend) {
            down.send(rx::Completion<Failure>::failure(DebtOperationCancelled{}));
            return rx::Cancellable();
        }
        // Both handles are shared because `inner` is filled inside the callback, possibly long
        // after the outer Cancellable was handed to the subscriber.
        auto inner = std::make_shared<rx::Cancellable>();
        auto wait = std::make_shared<rx::Cancellable>();
        *wait = backend->waitUntilConnected().subscribe([backend, next, down, inner](bool connected) {
            if (!connected || !backend) {
                down.send(rx::Completion<Failure>::failure(DebtOperationCancelled{}));
                return;
            }
            *inner = next(*backend).subscribe([down](T value) { down.send(std::move(value)); },
                                              [down](rx::Completion<Failure> completion) { down.send(std::move(completion)); });
        });
        // Cancelling works in both phases: `wait` stops the wait for a connection and `inner`
        // stops a call already started.
        return rx::Cancellable([wait, inner] {
            wait->cancel();
            inner->cancel();
        });
    });
}

// A negative or undefined extra payment is sent as none at all: the backend refuses either.
double sendableExtra(double monthlyExtraPayment)
{
    // Infinity also becomes 0, since only finite values pass; 150 goes through unchanged.
    return std::isfinite(monthlyExtraPayment) && monthlyExtraPayment > 0 ? monthlyExtraPayment : 0;
}

// Shared by the preview and the save, so the same inputs are sent in the same form to both.
backend::BackendArgs planArgs(const std::string &strategy, double monthlyExtraPayment,
                              const std::optional<std::string> &targetPayoffDate)
{
    return backend::BackendArgs()
        .set("strategy", strategy)
        .set("monthlyExtraPayment", sendableExtra(monthlyExtraPayment))
        .set("targetPayoffDate", targetPayoffDate.value_or(std::string()));
}

} // namespace

// Only takes over the dependencies; the feeds open in `start`.
DebtStore::DebtStore(Dependencies dependencies, QObject *parent)
    : DebtOverview(parent)
    , m_feeds(dependencies.backend)
    , m_writes(std::move(dependencies.writes))
{
}

DebtStore::~DebtStore() = default;

// Opens one cached live feed. `apply` receives each value; `ended` runs when the stream ends,
// whether normally or by failure, and may be null. Both are plain function pointers, so the
// lambdas passed in cannot capture and get the store as a parameter. `args` names a single
// argument, sent as false. The backend must already be set, as it is used here without a check.
template<class T>
void DebtStore::subscribeFeed(const char *function, std::string key, void (*apply)(DebtStore &, T), void (*ended)(DebtStore &),
                              const char *args)
{
    backend::BackendArgs arguments;
    if (args)
        arguments.set(args, false);
    m_feeds.keep(*this, m_feeds.backend()->cachedLiveQuery<T>(function, std::move(arguments), std::move(key)), apply,
                 [ended](DebtStore &store, const rx::Completion<realtime::ClientError> &completion) {
                     // Runs before the failure is reported, so listeners to the error message
                     // already see the data marked as loaded.
                     if (ended)
                         ended(store);
                     if (completion.isFailure())
                         store.feedFailed();
                 });
}

void DebtStore::start(backend::BackendCalls *backend)
{
    // A second call does nothing until `reload` clears the flag.
    if (m_hasStarted || !backend)
        return;
    m_hasStarted = true;
    m_feeds.setBackend(backend);

    // Asks for active debts only, by sending `includeInactive` as false. If the feed ends, the
    // debts count as loaded and keep their last value, so a page does not wait forever after a
    // failure.
    subscribeFeed<std::vector<DebtItem>>(
        "debts:getDebts", "debt.debts",
        [](DebtStore &s, std::vector<DebtItem> value) {
            // Largest balance first; equal balances keep the backend's order.
            std::stable_sort(value.begin(), value.end(),
                             [](const DebtItem &a, const DebtItem &b) { return a.currentBalance > b.currentBalance; });
            s.m_debts = std::move(value);
            s.m_hasLoadedDebts = true;
            Q_EMIT s.debtsChanged();
        },
        [](DebtStore &s) {
            s.m_hasLoadedDebts = true;
            Q_EMIT s.debtsChanged();
        },
        "includeInactive");
    subscribeFeed<DebtSummary>(
        "debts:getDebtSummary", "debt.summary",
        [](DebtStore &s, DebtSummary value) {
            s.m_summary = value;
            s.m_hasLoadedSummary = true;
            Q_EMIT s.summaryChanged();
        },
        [](DebtStore &s) {
            s.m_hasLoadedSummary = true;
            Q_EMIT s.summaryChanged();
        });
    // There is no loaded flag for the saved strategy, so no end handler is given; a failure still
    // sets the error message.
    subscribeFeed<std::optional<DebtPayoffStrategy>>(
        "debts:getPayoffStrategy", "debt.strategy",
        [](DebtStore &s, std::optional<DebtPayoffStrategy> value) {
            s.m_savedStrategy = std::move(value);
            Q_EMIT s.savedStrategyChanged();
        },
        nullptr);
    // Keeps its own cache key, separate from the one DebtPlanFeed uses for the same query.
    subscribeFeed<DebtPayoffComparison>(
        "debtPlan:comparePayoffMethods", "debt.payoffComparison",
        [](DebtStore &s, DebtPayoffComparison value) {
            s.m_payoffComparison = std::move(value);
            s.m_hasLoadedPayoffComparison = true;
            Q_EMIT s.payoffComparisonChanged();
        },
        [](DebtStore &s) {
            s.m_hasLoadedPayoffComparison = true;
            Q_EMIT s.payoffComparisonChanged();
        });
    subscribeFeed<std::vector<DebtNextAction>>(
        "debtPlan:getDebtNextActions", "debt.nextActions",
        [](DebtStore &s, std::vector<DebtNextAction> value) {
            s.m_nextActions = std::move(value);
            s.m_hasLoadedNextActions = true;
            Q_EMIT s.nextActionsChanged();
        },
        [](DebtStore &s) {
            s.m_hasLoadedNextActions = true;
            Q_EMIT s.nextActionsChanged();
        });
    // Comes after the debts feed is opened, and runs again with each `reload`.
    syncCreditCardDebts();
}

void DebtStore::feedFailed()
{
    // The same general text whichever feed failed; it replaces an earlier message.
    m_errorMessage = QCoreApplication::translate("DebtStore", loadFailureText).toStdString();
    Q_EMIT errorMessageChanged();
}

void DebtStore::syncCreditCardDebts()
{
    // The callback can outlive the store, so it holds a guarded pointer and checks it.
    QPointer<DebtStore> self(this);
    // Failures are dropped: the debts feed shows whatever the sync made.
    m_syncTask.cancel();
    // The wait and the mutation it starts share one bag, so cancelling that bag stops a sync in
    // either stage.
    m_syncTask.add(backend()->waitUntilConnected().subscribe([self](bool) {
        if (!self || !self->backend())
            return;
        self->m_syncTask.add(self->m_writes.mutation<DebtSyncResult>(*self->backend(), "debts:syncCreditCardDebts").subscribe([](DebtSyncResult) {}));
    }));
}

void DebtStore::reload()
{
    if (!backend())
        return;
    // The signal is sent only when there was a message to remove.
    if (m_errorMessage) {
        m_errorMessage.reset();
        Q_EMIT errorMessageChanged();
    }
    // Without this `start` would return at once. The members and their loaded flags are not
    // cleared, so the old values stay visible until the feeds deliver again.
    m_hasStarted = false;
    m_feeds.reset();
    start(backend());
}

void DebtStore::runSimulations(double monthlyExtraPayment)
{
    if (!backend())
        return;
    if (m_debts.empty()) {
        // A run still in flight was for debts that are gone: retire it.
        ++m_simulationGeneration;
        m_simulationTasks.cancel();
        m_isSimulating = false;
        m_snowballSimulation.reset();
        m_avalancheSimulation.reset();
        Q_EMIT simulationsChanged();
        return;
    }
    // Runs that ended or were overtaken have nothing left to deliver.
    if (!m_isSimulating)
        m_simulationTasks.cancel();
    // Numbers the run. If run 4 is in flight when this makes 5, the callbacks of run 4 find a
    // different number and drop their result, so no late answer for an old extra payment is shown.
    const std::int64_t generation = ++m_simulationGeneration;
    m_isSimulating = true;
    Q_EMIT simulationsChanged();
    QPointer<DebtStore> self(this);
    m_simulationTasks.add(backend()->waitUntilConnected().subscribe([self, generation, monthlyExtraPayment](bool) {
        // A run overtaken while waiting for the connection sends no query.
        if (self && self->m_simulationGeneration == generation)
            self->simulate(generation, monthlyExtraPayment);
    }));
}

// Queries snowball first and avalanche only after it succeeds, then publishes both together. A
// failure in either step ends the run and leaves the previous pair in place.
void DebtStore::simulate(std::int64_t generation, double monthlyExtraPayment)
{
    if (!backend())
        return;
    QPointer<DebtStore> self(this);
    // The value and the completion arrive in separate callbacks, so the result is parked in shared
    // storage until both queries are done.
    auto snowball = std::make_shared<std::optional<DebtSimulation>>();
    // Cleans the extra once and captures it by value, so both strategies are priced with the same
    // amount.
    auto args = [extra = sendableExtra(monthlyExtraPayment)](const char *strategy) {
        return backend::BackendArgs().set("strategy", strategy).set("monthlyExtraPayment", extra);
    };
    // Kept as a lambda so the snowball completion can start it later; it checks the store and
    // backend again because time has passed.
    auto avalanche = [self, generation, snowball, args] {
        if (!self || !self->backend())
            return;
        auto result = std::make_shared<std::optional<DebtSimulation>>();
        self->m_simulationTasks.add(
            self->backend()->oneShotQuery<DebtSimulation>("debts:getDebtPayoffSimulation", args("avalanche"))
                .subscribe([result](DebtSimulation value) { *result = std::move(value); },
                           [self, generation, snowball, result](rx::Completion<backend::OneShotFailure> completion) {
                               // A newer run now owns `m_isSimulating` and the results, so an
                               // overtaken one leaves them alone.
                               if (!self || self->m_simulationGeneration != generation)
                                   return;
                               if (completion.isFailure()) {
                                   self->simulationFailed(generation, backend::StoreFeeds::failureText(completion.error()));
                                   return;
                               }
                               // Both are set before the single signal, so listeners never compare
                               // a new snowball result with an old avalanche one.
                               self->m_snowballSimulation = *snowball;
                               self->m_avalancheSimulation = *result;
                               self->m_isSimulating = false;
                               Q_EMIT self->simulationsChanged();
                           }));
    };
    m_simulationTasks.add(backend()->oneShotQuery<DebtSimulation>("debts:getDebtPayoffSimulation", args("snowball"))
                              .subscribe([snowball](DebtSimulation value) { *snowball = std::move(value); },
                                         [self, generation, avalanche](rx::Completion<backend::OneShotFailure> completion) {
                                             // The run number is not tested here:
                                             // `simulationFailed` and the avalanche completion
                                             // each test it before changing anything.
                                             if (!self)
                                                 return;
                                             if (completion.isFailure()) {
                                                 self->simulationFailed(generation,
                                                                        backend::StoreFeeds::failureText(completion.error()));
                                                 return;
                                             }
                                             avalanche();
                                         }));
}

void DebtStore::simulationFailed(std::int64_t generation, const std::string &text)
{
    // The error of an overtaken run is dropped, and the newer run stays marked as running.
    if (m_simulationGeneration != generation)
        return;
    // Unlike a feed failure, this shows the text derived from the actual error.
    m_errorMessage = text;
    m_isSimulating = false;
    Q_EMIT errorMessageChanged();
    Q_EMIT simulationsChanged();
}

rx::Publisher<DebtRecommendedPlanPreview, DebtStoreFailure>
DebtStore::recommendedPlan(const std::string &strategy, double monthlyExtraPayment, const std::optional<std::string> &targetPayoffDate)
{
    // A backend missing at the call gives DebtStoreError; one lost later, during the wait, gives
    // DebtOperationCancelled.
    if (!backend())
        return failWith<DebtRecommendedPlanPreview>(DebtStoreError{});
    const auto args = planArgs(strategy, monthlyExtraPayment, targetPayoffDate);
    return whenConnected<DebtRecommendedPlanPreview>(backend(), [args](backend::BackendCalls &b) {
        return fromOneShot(b.oneShotQuery<DebtRecommendedPlanPreview>("debtPlan:getRecommendedPlan", args));
    });
}

rx::Publisher<std::string, DebtStoreFailure>
DebtStore::savePayoffStrategy(const std::string &strategy, double monthlyExtraPayment, const std::optional<std::string> &targetPayoffDate)
{
    if (!backend())
        return failWith<std::string>(DebtStoreError{});
    // The live strategy feed brings the saved plan; nothing is published here.
    return fromClient(m_writes.mutation(*backend(), "debts:savePayoffStrategy", planArgs(strategy, monthlyExtraPayment, targetPayoffDate)));
}

// Sends the caller's arguments as they are: the extra payment is not passed through
// `sendableExtra`, so it must already be finite and not negative.
rx::Publisher<std::string, DebtStoreFailure> DebtStore::savePayoffStrategy(const backend::BackendArgs &plan)
{
    if (!backend())
        return failWith<std::string>(DebtStoreError{});
    return fromClient(m_writes.mutation(*backend(), "debts:savePayoffStrategy", plan));
}

rx::Publisher<std::optional<DebtDetail>, DebtStoreFailure> DebtStore::loadDebtDetail(const std::string &debtId)
{
    if (!backend())
        return failWith<std::optional<DebtDetail>>(DebtStoreError{});
    // Built now and captured by value, so the query does not depend on `debtId` outliving this
    // call.
    const auto args = backend::BackendArgs().set("debtId", debtId);
    return whenConnected<std::optional<DebtDetail>>(backend(), [args](backend::BackendCalls &b) {
        return fromOneShot(b.oneShotQuery<std::optional<DebtDetail>>("debts:getDebtById", args));
    });
}

rx::Publisher<std::string, DebtStoreFailure> DebtStore::deleteDebt(const std::string &debtId)
{
    if (!backend())
        return failWith<std::string>(DebtStoreError{});
    // The debt stays in `m_debts` until the debts feed delivers a list without it.
    return fromClient(m_writes.mutation(*backend(), "debts:deleteDebt", backend::BackendArgs().set("debtId", debtId)));
}

rx::Publisher<std::string, DebtStoreFailure> DebtStore::addDebt(const backend::BackendArgs &args)
{
    if (!backend())
        return failWith<std::string>(DebtStoreError{});
    return fromClient(m_writes.mutation(*backend(), "debts:addDebt", args));
}

rx::Publisher<std::string, DebtStoreFailure> DebtStore::updateDebt(const backend::BackendArgs &args)
{
    if (!backend())
        return failWith<std::string>(DebtStoreError{});
    // The arguments go through unchanged, so they must already identify the debt to update.
    return fromClient(m_writes.mutation(*backend(), "debts:updateDebt", args));
}

rx::Publisher<std::string, DebtStoreFailure> DebtStore::recordPayment(const std::string &debtId, double amount,
                                                                      std::chrono::system_clock::time_point date,
                                                                      const std::map<std::string, double> &parts)
{
    if (!backend())
        return failWith<std::string>(DebtStoreError{});
    backend::BackendArgs args;
    // The time point is sent as a day key in text form.
    args.set("debtId", debtId).set("amount", amount).set("date", records::dayKeyFormatter().format(date));
    // Each part becomes an argument of its own beside `debtId`, `amount` and `date`, so its name
    // must not clash with those. An empty map adds nothing, and the parts are not checked against
    // the amount.
    for (const auto &[name, value] : parts)
        args.set(name, value);
    return fromClient(m_writes.mutation(*backend(), "debts:recordDebtPayment", args));
}

} // namespace fenlark::debt
