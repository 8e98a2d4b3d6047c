/*
 * Keeps the investments overview and its value history current from two backend feeds, and makes
 * the bank calls of the investment views. Both feeds run the same circle: a subscribe method opens
 * the feed, values go to a receive method, and failures go to a fail method that hands the next
 * subscribe to the retry. Feed callbacks carry the value m_generation had when they were made and
 * stop() raises it, so what belongs to an ended run is dropped. start() has to come first, because
 * subscriptions and calls need the backend it stores.
 */
#include "features/investments/store/InvestmentsStore.h"

#include "backend/facade/BackendCalls.h"
#include "features/investments/records/MonthlyInvesting.h"
#include "features/investments/store/SnapshotFirst.h"
#include "platform/core/Clock.h"

#include <QCoreApplication>

#include <memory>
#include <utility>

namespace fenlark::investments {

using realtime::ClientError;

InvestmentsStore::InvestmentsStore(Dependencies dependencies, QObject *parent)
    : InvestmentValues(parent)
    , m_now(dependencies.now ? std::move(dependencies.now) : std::function<QDateTime()>([] { return platform::systemClock()->now(); }))
    , m_writes(std::move(dependencies.writes))
    , m_overviewFeed(dependencies.timers)
    , m_historyFeed(dependencies.timers)
{
}

InvestmentsStore::~InvestmentsStore() = default;

QString InvestmentsStore::unavailableText()
{
    return QCoreApplication::translate("InvestmentsStore", "Investments are unavailable right now.");
}

void InvestmentsStore::start(backend::BackendCalls *facade, bool includesHistory)
{
    m_backend = facade;
    m_includesHistory = includesHistory;
    // An open feed is left alone, so a start without history followed by one with it opens only
    // the history.
    if (!m_overviewFeed.isOpen())
        subscribeOverview();
    if (includesHistory && !m_historyFeed.isOpen())
        subscribeHistory();
}

void InvestmentsStore::subscribeOverview()
{
    if (!m_backend)
        return;
    // Captured by value: after stop() raises m_generation, whatever this subscription still
    // delivers no longer matches and is ignored.
    const std::uint64_t generation = m_generation;
    // The callbacks can outlive the store; the QPointer turns null with it, and they then do
    // nothing.
    QPointer<InvestmentsStore> self(this);
    m_overviewFeed.open([&] {
        return snapshotFirst<InvestmentsOverview>(*m_backend, kOverview, kOverviewKey)
                            .subscribe(
                                [self, generation](Delivered<InvestmentsOverview> delivered) {
                                    if (self)
                                        self->receiveOverview(generation, std::move(delivered.value), delivered.live);
                                },
                                [self, generation](const rx::Completion<ClientError> &completion) {
                                    if (self && completion.isFailure())
                                        self->failOverview(generation);
                                });
    });
}

void InvestmentsStore::subscribeHistory()
{
    if (!m_backend)
        return;
    const std::uint64_t generation = m_generation;
    QPointer<InvestmentsStore> self(this);
    m_historyFeed.open([&] {
        return snapshotFirst<InvestmentValueHistory>(*m_backend, kHistory, kHistoryKey)
                           .subscribe(
                               [self, generation](Delivered<InvestmentValueHistory> delivered) {
                                   if (self)
                                       self->receiveHistory(generation, std::move(delivered.value), delivered.live);
                               },
                               [self, generation](const rx::Completion<ClientError> &completion) {
                                   if (self && completion.isFailure())
                                       self->failHistory(generation);
                               });
    });
}

void InvestmentsStore::retry()
{
    // After three failures in a row the next one would wait 16 seconds; forgetting them first
    // starts the delays at 2 again.
    m_overviewFeed.forgetFailures();
    m_historyFeed.forgetFailures();
    subscribeOverview();
    if (m_includesHistory)
        subscribeHistory();
}

void InvestmentsStore::stop()
{
    // Raised before the feeds are stopped, so a value or failure arriving while they close is
    // already stale, as is a retry still waiting. Bank calls under way in m_calls are not touched.
    ++m_generation;
    m_overviewFeed.stop();
    m_historyFeed.stop();
}

void InvestmentsStore::receiveOverview(std::uint64_t generation, InvestmentsOverview overview, bool live)
{
    if (generation != m_generation)
        return;
    // Comes before the equality check: a live value equal to the remembered one still clears the
    // error and marks the feed as working, though overviewChanged is not emitted.
    if (live) {
        m_overviewFeed.live();
        setLoadError(std::nullopt);
    }
    if (m_overview == overview)
        return;
    m_overview = std::move(overview);
    Q_EMIT overviewChanged();
}

void InvestmentsStore::receiveHistory(std::uint64_t generation, InvestmentValueHistory history, bool live)
{
    if (generation != m_generation)
        return;
    // A history failure never sets the load error, so there is none to clear here.
    if (live)
        m_historyFeed.live();
    if (m_history == history)
        return;
    m_history = std::move(history);
    Q_EMIT historyChanged();
}

void InvestmentsStore::failOverview(std::uint64_t generation)
{
    if (generation != m_generation)
        return;
    setLoadError(unavailableText());
    // The retry keeps the number of the run that failed; if stop() came while it waited, the
    // numbers differ and nothing reopens.
    m_overviewFeed.failed([this, generation] {
        if (m_generation == generation)
            subscribeOverview();
    });
}

void InvestmentsStore::failHistory(std::uint64_t generation)
{
    if (generation != m_generation)
        return;
    m_historyFeed.failed([this, generation] {
        if (m_generation == generation)
            subscribeHistory();
    });
}

void InvestmentsStore::setLoadError(std::optional<QString> error)
{
    // Repeated failures set the same text, so loadErrorChanged is emitted for the first of them
    // and then not again until a live value clears it.
    if (m_loadError == error)
        return;
    m_loadError = std::move(error);
    Q_EMIT loadErrorChanged();
}

void InvestmentsStore::createInvestmentsLinkToken(const std::string &itemId, Done<std::string> done)
{
    if (!m_backend) {
        done(Unexpected(InvestmentCallError{}));
        return;
    }
    // Both callbacks need `done`, and moving it into one would leave the other without it, so they
    // share one copy.
    auto shared = std::make_shared<Done<std::string>>(std::move(done));
    const auto args = backend::BackendArgs().set("itemId", itemId).set("consentInvestments", true).set("platform", "web");
    m_calls.add(m_writes.action<std::string>(*m_backend, "plaid:createLinkToken", args)
                    .subscribe([shared](std::string token) { (*shared)(std::move(token)); },
                               [shared](const rx::Completion<ClientError> &completion) {
                                   // A normal completion reports nothing, because the token was
                                   // already handed over; reporting here too would run `done`
                                   // twice.
                                   if (completion.isFailure())
                                       (*shared)(Unexpected(InvestmentCallError{completion.error()}));
                               }));
}

// Passes on the backend's `scheduled` flag as it is, the opposite sense of requestSync, where true
// means that nothing was scheduled.
void InvestmentsStore::requestSyncAfterConsent(const std::string &itemId, Done<bool> done)
{
    if (!m_backend) {
        done(Unexpected(InvestmentCallError{}));
        return;
    }
    auto shared = std::make_shared<Done<bool>>(std::move(done));
    const auto args = backend::BackendArgs().set("itemId", itemId).set("afterInvestmentsConsent", true);
    m_calls.add(m_writes.action<InvestmentSyncRequestResult>(*m_backend, "plaid:requestSync", args)
                    .subscribe([shared](const InvestmentSyncRequestResult &result) { (*shared)(result.scheduled); },
                               [shared](const rx::Completion<ClientError> &completion) {
                                   if (completion.isFailure())
                                       (*shared)(Unexpected(InvestmentCallError{completion.error()}));
                               }));
}

// One price refresh: the banks still to ask and whether one of them scheduled a sync.
struct SyncRun
{
    std::vector<std::string> itemIds;
    std::size_t next = 0;
    bool scheduled = false;
    InvestmentsStore::Done<bool> done;
};

void InvestmentsStore::requestSync(std::vector<std::string> itemIds, Done<bool> done)
{
    if (!m_backend) {
        done(Unexpected(InvestmentCallError{}));
        return;
    }
    auto run = std::make_shared<SyncRun>();
    run->itemIds = std::move(itemIds);
    run->done = std::move(done);
    syncNext(std::move(run));
}

void InvestmentsStore::syncNext(std::shared_ptr<SyncRun> run)
{
    // An empty list ends here at once with true. With two banks, the first not scheduling and the
    // second scheduling, `scheduled` ends as true and `done` gets false.
    if (run->next == run->itemIds.size()) {
        run->done(!run->scheduled);
        return;
    }
    // Checked again at each step, since the facade may have been destroyed while the previous bank
    // was being asked.
    if (!m_backend) {
        run->done(Unexpected(InvestmentCallError{}));
        return;
    }
    // `next` advances before the call goes out, so the syncNext that follows the answer finds the
    // next bank, or the end of the list.
    const auto args = backend::BackendArgs().set("itemId", run->itemIds[run->next++]);
    QPointer<InvestmentsStore> self(this);
    m_calls.add(m_writes.action<InvestmentSyncRequestResult>(*m_backend, "plaid:requestSync", args)
                    .subscribe(
                        [self, run](const InvestmentSyncRequestResult &result) {
                            run->scheduled = run->scheduled || result.scheduled;
                            if (self)
                                self->syncNext(run);
                        },
                        [run](const rx::Completion<ClientError> &completion) {
                            // Not calling syncNext is what ends the run: the banks after the
                            // failing one are not asked, and a sync already scheduled by an
                            // earlier one is not reported.
                            if (completion.isFailure())
                                run->done(Unexpected(InvestmentCallError{completion.error()}));
                        }));
}

} // namespace fenlark::investments
