/*
 * Keeps the dashboard's insights, upcoming recurring items, daily spend and budget draft up to
 * date from live backend queries, and sends the user's changes to the draft. start opens the
 * subscriptions through watch, which hands each value to its field and a failure to scheduleRetry;
 * a retry closes the feeds and starts them again. Daily spend has its own subscription because it
 * depends on the month and is replaced when the month changes. Draft changes are not written into
 * the kept draft here: it changes when its feed delivers.
 */
#include "features/dashboard/insights/store/DashboardIntelStore.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/records/PosixDateFormatter.h"
#include "features/dashboard/DashboardLogging.h"
#include "platform/core/Clock.h"
#include "platform/realtime/QtTimerSource.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::dashboard {

namespace {

// The month is appended, so that one month's cached spend is not taken for another's.
constexpr const char *dailySpendKeyPrefix = "dashboard.dailySpend.";
// Only marked for translation here; setDraftError looks the translation up each time it is needed.
constexpr const char *errorFallback = QT_TRANSLATE_NOOP("Dashboard", "Something went wrong. Try again.");

// Keeps a delivered value in `field` and tells its readers, unless it is the value kept already.
template<class Field>
auto keepIn(Field DashboardIntelStore::*field, void (DashboardIntelStore::*changed)())
{
    // The field is written before the signal goes out, so a slot reads the new value. A query that
    // delivers the same value again causes no signal.
    return [field, changed](DashboardIntelStore &store, auto value) {
        if (store.*field == value)
            return;
        store.*field = std::move(value);
        Q_EMIT (store.*changed)();
    };
}

} // namespace

DashboardIntelStore::DashboardIntelStore(Dependencies dependencies, QObject *parent)
    : savings::UpcomingFeed(parent)
    , m_feeds(dependencies.backend)
    , m_writes(std::move(dependencies.writes))
    , m_timers(dependencies.timers ? std::move(dependencies.timers) : std::make_shared<realtime::QtTimerSource>())
    , m_now(dependencies.now ? std::move(dependencies.now) : Clock([] { return platform::systemClock()->timePoint(); }))
{
    // Asks m_writes and not dependencies.writes, which has been moved from by now. Without an
    // access object canEditChanged is not connected to anything here.
    if (auto *access = m_writes.access())
        connect(access, &household::HouseholdAccess::changed, this, &DashboardIntelStore::canEditChanged);
}

// Worked out from the clock at each call and not kept, which is how start can notice that the
// month has changed.
std::string DashboardIntelStore::currentMonthKey() const { return records::monthKeyFormatter().format(m_now()); }

template<class T>
rx::Cancellable DashboardIntelStore::watch(const char *function, backend::BackendArgs args, std::string key,
                                           std::function<void(DashboardIntelStore &, T)> apply)
{
    return m_feeds.watch(
        *this, m_feeds.backend()->cachedLiveQuery<T>(function, std::move(args), std::move(key)),
        [apply = std::move(apply)](DashboardIntelStore &store, T value) {
            // Runs before apply, so the failure state is already cleared when the field's own
            // signal reaches its slots. It counts even if apply then drops the value as equal or
            // late.
            store.valueArrived();
            apply(store, std::move(value));
        },
        [](DashboardIntelStore &store, const rx::Completion<realtime::ClientError> &completion) {
            // A subscription that ends without an error is left closed and is not retried.
            if (completion.isFailure())
                store.scheduleRetry();
        });
}

template<class T>
void DashboardIntelStore::open(const char *function, backend::BackendArgs args, std::string key,
                               std::function<void(DashboardIntelStore &, T)> apply)
{
    m_feeds.keep(watch<T>(function, std::move(args), std::move(key), std::move(apply)));
}

void DashboardIntelStore::closeFeeds()
{
    // The values already delivered stay, so readers keep the last data while the feeds are down.
    // Daily spend is cancelled by itself because m_feeds does not hold it, and clearing the flag
    // lets the next start open everything again.
    m_feeds.reset();
    m_dailySpendSubscription.cancel();
    m_isSubscribed = false;
}

void DashboardIntelStore::start()
{
    // Without a backend the store stays unsubscribed, so a later start can still open the feeds.
    if (!m_feeds.backend())
        return;
    if (m_isSubscribed) {
        // After the month rolled over, the chart must show the new month's spending, not the
        // last month's: move the daily spend along and make sure the new month has budgets.
        const std::string month = currentMonthKey();
        // No timer watches for the month's end: the change is noticed when start is called again.
        // Within the same month such a call does nothing.
        if (month != m_dailySpendMonth) {
            // The old month's points go at once, so the chart is empty and not wrong until the new
            // month's first value arrives.
            if (!m_dailySpend.empty()) {
                m_dailySpend.clear();
                Q_EMIT dailySpendChanged();
            }
            ensureCurrentMonthBudgets();
            subscribeDailySpend(month);
        }
        return;
    }
    // Set before the feeds open, so that a start called from one of their signals does not open
    // them a second time.
    m_isSubscribed = true;
    m_feeds.reset();
    ensureCurrentMonthBudgets();
    open<std::vector<DashboardInsight>>("insights:getDashboardInsights", {}, "dashboard.insights",
                                        keepIn(&DashboardIntelStore::m_insights, &DashboardIntelStore::insightsChanged));
    open<records::UpcomingRecurringPage>("insights:getUpcomingRecurring", {}, "dashboard.upcomingRecurring",
                                keepIn(&DashboardIntelStore::m_upcoming, &DashboardIntelStore::upcomingChanged));
    subscribeDailySpend(currentMonthKey());
    open<std::optional<BudgetDraft>>("budgetDerivation:getBudgetDraft", {}, "dashboard.budgetDraft",
                                     keepIn(&DashboardIntelStore::m_budgetDraft, &DashboardIntelStore::budgetDraftChanged));
}

void DashboardIntelStore::subscribeDailySpend(const std::string &month)
{
    m_dailySpendMonth = month;
    // Each subscription takes the next number and its callback remembers it. If the first has 1
    // and the new month's has 2, a value still under way for 1 no longer matches and is dropped.
    const std::uint64_t dailyGeneration = ++m_dailySpendGeneration;
    auto apply = [dailyGeneration](DashboardIntelStore &store, std::vector<DailySpendPoint> value) {
        // A late value of the month before must not land in the new month's chart.
        if (store.m_dailySpendGeneration != dailyGeneration || store.m_dailySpend == value)
            return;
        store.m_dailySpend = std::move(value);
        Q_EMIT store.dailySpendChanged();
    };
    m_dailySpendSubscription = watch<std::vector<DailySpendPoint>>("analytics:getDailyCumulativeSpend",
                                                                   backend::BackendArgs().set("month", month),
                                                                   dailySpendKeyPrefix + month, std::move(apply));
}

void DashboardIntelStore::restart()
{
    // The retry state is reset first, so a start asked for by hand is not held to earlier
    // failures. closeFeeds must come before start, which would otherwise return early as already
    // subscribed.
    m_retry.reset();
    closeFeeds();
    setHasFailed(false);
    start();
}

void DashboardIntelStore::ensureCurrentMonthBudgets()
{
    // Needs a backend, which start has checked. The wait may outlast both the store and the
    // backend, so the callback holds guarded pointers and tests them before sending.
    QPointer<DashboardIntelStore> self(this);
    QPointer<backend::BackendCalls> backend = m_feeds.backend();
    auto send = std::make_shared<rx::Cancellable>();
    // Sent once connected, whatever the wait says; its error is ignored and it goes again at
    // the next start.
    m_calls.add(backend->waitUntilConnected().subscribe(
        [self, backend, send](bool) {
            // A filled send means the mutation has gone out already, so further values from the
            // wait do not repeat it.
            if (!self || !backend || !send->isEmpty())
                return;
            *send = self->m_writes.mutation(*backend, "budgets:ensureCurrentMonthBudgets").subscribe([](std::string) {});
        }));
    // The mutation begins later, inside the callback, so m_calls gets this entry to cancel
    // whatever send holds by then.
    m_calls.add(rx::Cancellable([send] { send->cancel(); }));
}

void DashboardIntelStore::valueArrived()
{
    // A value from one feed is enough to clear the failure for the whole store.
    m_retry.forgetFailures();
    setHasFailed(false);
}

void DashboardIntelStore::scheduleRetry()
{
    setHasFailed(true);
    // The loop is the store's own, so the store is there when the retry runs.
    const bool scheduled = m_retry.schedule(*m_timers, [this] {
        // start returns early while m_isSubscribed is set, so the feeds are closed first. Unlike
        // restart, this leaves m_retry alone, and the count of failures goes on until a value
        // arrives.
        closeFeeds();
        setHasFailed(false);
        start();
    });
    // hasFailed stays true in this case, until a value arrives or restart is called.
    if (!scheduled)
        qCInfo(lcDashboard) << "insights subscriptions keep failing; waiting for a restart";
}

void DashboardIntelStore::applyBudgetDraft(std::function<void(std::optional<BudgetDraftApplyResult>)> done)
{
    // One apply at a time: a second call while the first runs gets an empty result at once, as
    // does a call without a draft or a backend.
    if (!m_budgetDraft || m_isApplyingDraft || !m_feeds.backend()) {
        if (done)
            done(std::nullopt);
        return;
    }
    setApplying(true);
    QPointer<DashboardIntelStore> self(this);
    // The value and the completion come in separate callbacks, so the first leaves the result here
    // for the second to hand to done.
    auto result = std::make_shared<std::optional<BudgetDraftApplyResult>>();
    m_calls.add(m_writes
                    .mutation<BudgetDraftApplyResult>(*m_feeds.backend(), "budgetDerivation:applyBudgetDraft",
                                                      backend::BackendArgs().set("draftId", m_budgetDraft->id).set("acceptPending", true))
                    .subscribe([result](BudgetDraftApplyResult value) { *result = std::move(value); },
                               [self, result, done](rx::Completion<realtime::ClientError> completion) {
                                   // When the store is gone done is not called, so a caller must
                                   // not count on it for its own cleanup.
                                   if (!self)
                                       return;
                                   if (completion.isFailure())
                                       self->setDraftError(completion.error());
                                   // The error and the applying state are settled before done
                                   // runs, so done can read both or start another apply.
                                   self->setApplying(false);
                                   if (done)
                                       done(completion.isFailure() ? std::nullopt : *result);
                               }));
}

void DashboardIntelStore::dismissBudgetDraft(std::function<void(bool)> done)
{
    // Without a draft or a backend done hears false immediately, within this call.
    if (!m_budgetDraft || !m_feeds.backend()) {
        if (done)
            done(false);
        return;
    }
    sendDraftChange("budgetDerivation:dismissBudgetDraft", backend::BackendArgs().set("draftId", m_budgetDraft->id),
                    std::move(done));
}

void DashboardIntelStore::updateDraftLine(const BudgetDraftLine &line, bool skip, std::function<void(bool)> done)
{
    if (!m_budgetDraft || !m_feeds.backend()) {
        if (done)
            done(false);
        return;
    }
    // The line is named by its category and scope together, within the draft. Nothing here stops a
    // second change from being sent while one is under way.
    sendDraftChange("budgetDerivation:updateDraftLine",
                    backend::BackendArgs()
                        .set("draftId", m_budgetDraft->id)
                        .set("categoryId", line.categoryId)
                        .set("scope", line.scope)
                        .set("action", skip ? "skip" : "accept"),
                    std::move(done));
}

void DashboardIntelStore::sendDraftChange(const char *function, backend::BackendArgs args, std::function<void(bool)> done)
{
    // The callers have checked the backend, which is dereferenced here. The reply's text is
    // ignored: success means that the call completed without an error.
    QPointer<DashboardIntelStore> self(this);
    m_calls.add(m_writes.mutation(*m_feeds.backend(), function, std::move(args))
                    .subscribe([](std::string) {},
                               [self, done = std::move(done)](rx::Completion<realtime::ClientError> completion) {
                                   if (self && completion.isFailure())
                                       self->setDraftError(completion.error());
                                   if (self && done)
                                       done(!completion.isFailure());
                               }));
}

void DashboardIntelStore::clearDraftError()
{
    if (!m_draftErrorMessage)
        return;
    m_draftErrorMessage.reset();
    Q_EMIT draftErrorMessageChanged();
}

void DashboardIntelStore::setDraftError(const realtime::ClientError &error)
{
    // The message stays after a later success and goes when clearDraftError is called. The signal
    // is sent even if the same text is set again.
    m_draftErrorMessage = backend::userFacingErrorMessage(error, QCoreApplication::translate("Dashboard", errorFallback).toStdString());
    Q_EMIT draftErrorMessageChanged();
}

void DashboardIntelStore::setHasFailed(bool value)
{
    // valueArrived calls this for each delivered value, so without the check every value would
    // send a signal.
    if (m_hasFailed == value)
        return;
    m_hasFailed = value;
    Q_EMIT hasFailedChanged();
}

void DashboardIntelStore::setApplying(bool value)
{
    if (m_isApplyingDraft == value)
        return;
    m_isApplyingDraft = value;
    Q_EMIT isApplyingDraftChanged();
}

} // namespace fenlark::dashboard
