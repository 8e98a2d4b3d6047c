/*
 * Keeps the cash-flow page's three feeds open and publishes what they bring. A month switch
 * replaces the dashboards feed alone, while the intel and upcoming feeds run on regardless of the
 * month. Replies pass through an apply method that updates the state and signals the change;
 * failures go through one shared retry path that calls the feed's subscribe method again. The
 * presence of `m_dashboards` doubles as the mark that the store has started, so subscribing must
 * fill it even when there is no backend.
 */
#include "features/insights/store/CashFlowStore.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "features/insights/rules/MonthKeys.h"
#include "features/insights/store/InsightsPeriod.h"
#include "features/insights/store/LocalDay.h"
#include "platform/core/Clock.h"
#include "platform/realtime/QtTimerSource.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::insights {

namespace {

using ClientError = realtime::ClientError;

// One element of the request's "ranges" list. The preset is a label of this store's own making,
// such as "month:2025-03", by which the reply's dashboards are told apart.
backend::BackendArgs rangeArguments(const std::string &preset, const CashFlowResolvedRange &range)
{
    backend::BackendArgs args;
    args.set("preset", preset)
        .set("startDate", range.startDate)
        .set("endDate", range.endDate)
        .set("comparisonStartDate", range.comparisonStartDate)
        .set("comparisonEndDate", range.comparisonEndDate);
    return args;
}

// The pointer leads into the response, so it holds only as long as the response does; null when no
// dashboard bears the preset.
const CashFlowDashboard *firstWithPreset(const CashFlowDashboardsResponse &response, std::string_view preset)
{
    const auto found = std::find_if(response.dashboards.begin(), response.dashboards.end(),
                                    [preset](const CashFlowDashboard &d) { return d.preset.view() == preset; });
    return found == response.dashboards.end() ? nullptr : &*found;
}

} // namespace

QString cashFlowFailureMessage(const ClientError &error)
{
    const QString fallback = QCoreApplication::translate("CashFlowStore", "Please try again.");
    return QString::fromStdString(backend::userFacingErrorMessage(error, fallback.toStdString()));
}

CashFlowStore::CashFlowStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_backend(dependencies.backend)
    , m_timers(dependencies.timers)
    , m_period(dependencies.period)
    , m_now(dependencies.now ? std::move(dependencies.now) : Clock([] { return platform::systemClock()->timePoint(); }))
    , m_feeds(backend::callsOf(dependencies.backend))
{
    // From here on `m_timers` is what the retries are scheduled on, whether lent or the store's
    // own.
    m_timers = realtime::lentOrQtTimers(m_timers, m_ownTimers);
    // Needs `m_now` in place. The month and range are set here so that both read sensibly before
    // the store starts.
    m_month = monthKeyOf(today());
    m_range = resolveCashFlowMonthRange(m_month, today());
}

CashFlowStore::~CashFlowStore() = default;

QDate CashFlowStore::today() const
{
    return localDayOf(m_now());
}

QUuid CashFlowStore::snapshotGeneration() const
{
    // A null id once the session is gone, so a reply requested under a real generation no longer
    // matches and is dropped.
    return m_backend ? m_backend->snapshotGeneration() : QUuid();
}

bool CashFlowStore::isMonthPending() const
{
    // Without a dashboard nothing is pending in this sense: the page is loading or failed, not
    // showing older figures.
    return m_dashboard && m_dashboardMonth != m_month;
}

std::optional<QString> CashFlowStore::blockingLoadError() const
{
    return m_dashboard ? std::nullopt : m_loadError;
}

std::optional<std::string> CashFlowStore::selectedBucketKey() const
{
    // The choice is checked against the dashboard on each read and not erased when its bucket is
    // missing, so it counts again if a later dashboard of the same month brings the bucket back.
    if (!m_userSelectedBucketKey || !m_dashboard)
        return std::nullopt;
    const auto &buckets = m_dashboard->buckets;
    const bool present = std::any_of(buckets.begin(), buckets.end(),
                                     [&](const CashFlowBucket &b) { return b.key.view() == *m_userSelectedBucketKey; });
    return present ? m_userSelectedBucketKey : std::nullopt;
}

void CashFlowStore::start(const std::optional<std::string> &month)
{
    const std::string target = month ? *month : (m_period ? m_period->monthKey() : monthKeyOf(today()));
    // Decided by the dashboards feed, so a store opened by reload() counts as started and only
    // switches month here.
    if (hasStarted()) {
        setMonth(target);
        return;
    }
    m_month = target;
    Q_EMIT monthChanged();
    subscribeDashboards();
    subscribeIntel();
    subscribeUpcoming();
}

void CashFlowStore::setMonth(const std::string &month)
{
    if (month == m_month)
        return;
    m_month = month;
    Q_EMIT monthChanged();
    // Bucket keys belong to the dashboard they were picked on, so the choice ends with the month,
    // before any other dashboard is shown.
    setUserSelectedBucket(std::nullopt);
    if (const auto cached = m_loadedMonths.find(month); cached != m_loadedMonths.end()) {
        const auto six = m_loadedSixMonths.find(month);
        // A month kept without its six months passes none, which removes the six months of the
        // month just left. When the month is not kept at all, the old dashboards stay and
        // isMonthPending() turns true.
        showDashboards(cached->second, month,
                       six == m_loadedSixMonths.end() ? std::nullopt : std::optional<CashFlowDashboard>(six->second));
    }
    // Before the start only the month changes; the feed opens with start() or reload().
    if (hasStarted())
        subscribeDashboards();
}

void CashFlowStore::reload()
{
    m_dashboards.reset();
    m_intelFeed.reset();
    m_upcomingFeed.reset();
    // Re-openings still waiting are called off, or one could fire later and replace the feed
    // opened below. The `hasFailed` marks stay, so an intel or upcoming feed that had failed still
    // opens without its snapshot. Months received and the dashboards on screen are kept too.
    m_intelRetry.loop.cancel();
    m_upcomingRetry.loop.cancel();
    m_dashboardsRetry.loop.cancel();
    subscribeDashboards();
    subscribeIntel();
    subscribeUpcoming();
}

void CashFlowStore::selectBucket(const std::string &key)
{
    if (!m_dashboard)
        return;
    const auto &buckets = m_dashboard->buckets;
    // A key the shown dashboard does not have is ignored and leaves the present choice as it is.
    if (std::none_of(buckets.begin(), buckets.end(), [&](const CashFlowBucket &b) { return b.key.view() == key; }))
        return;
    // Compared with the effective choice, not the stored one, so picking toggles off only a bucket
    // that is really on the dashboard.
    setUserSelectedBucket(selectedBucketKey() == key ? std::nullopt : std::optional<std::string>(key));
}

// Opens the dashboards feed for the current month, replacing the one before. `afterFailure` is set
// by the retry alone: it keeps the count of failures, so the waits go on growing, whereas a start,
// switch or reload begins a new count.
void CashFlowStore::subscribeDashboards(bool afterFailure)
{
    m_dashboards.reset();
    if (!afterFailure)
        m_dashboardsRetry.loop.cancel();
    // The month and generation are copied into the callbacks, so a late reply is judged by what it
    // was asked for and not by what the store shows by then.
    const std::string month = m_month;
    const QUuid generation = snapshotGeneration();
    const QDate day = today();
    // Worked out anew at each opening because the range of the month in progress grows with the
    // day.
    m_range = resolveCashFlowMonthRange(month, day);
    const CashFlowResolvedRange six = resolveCashFlowSixMonthRange(month, day);
    const std::string monthPreset = "month:" + month;
    const std::string sixPreset = "six:" + month;
    backend::BackendArgs args;
    // Both ranges travel in one request, so the month and its six months arrive in the same
    // response.
    args.setRaw("ranges", "[" + rangeArguments(monthPreset, m_range).toJson() + "," +
                              rangeArguments(sixPreset, six).toJson() + "]");
    setLoadError(std::nullopt);

    backend::BackendCalls *calls = m_feeds.backend();
    if (!calls) {
        // An empty handle still marks the store as started, so later month changes go through
        // setMonth().
        m_dashboards.emplace();
        return;
    }
    // A re-opening after a failure asks the backend alone: the snapshot is already on screen.
    auto values = afterFailure ? calls->liveQuery<CashFlowDashboardsResponse>(kDashboards, std::move(args))
                               : calls->cachedLiveQuery<CashFlowDashboardsResponse>(
                                     kDashboards, std::move(args), "cashflow.month." + month + "." + m_range.endDate);
    // The end date is part of the snapshot's key: on 12 March 2025 it is
    // "cashflow.month.2025-03.2025-03-12", and a day later another one, so a snapshot of the
    // shorter range is not taken for today's.
    m_dashboards = m_feeds.watch(
        *this, std::move(values),
        [month, generation](CashFlowStore &self, CashFlowDashboardsResponse response) {
            self.applyDashboards(std::move(response), month, generation);
        },
        [month](CashFlowStore &self, const rx::Completion<ClientError> &completion) { self.dashboardsEnded(completion, month); });
}

void CashFlowStore::applyDashboards(CashFlowDashboardsResponse response, const std::string &month, const QUuid &generation)
{
    // Checked before anything is stored: a reply from an older generation would otherwise put
    // emptied data back into `m_loadedMonths`.
    if (month != m_month || generation != snapshotGeneration())
        return;
    const CashFlowDashboard *monthDashboard = firstWithPreset(response, "month:" + month);
    // A response without the month's own dashboard changes nothing, not even the failure count;
    // one lacking just the six months is still accepted.
    if (!monthDashboard)
        return;
    const CashFlowDashboard *six = firstWithPreset(response, "six:" + month);
    m_dashboardsRetry.loop.forgetFailures();
    m_dashboardsRetry.hasFailed = false;
    setLoadError(std::nullopt);
    m_loadedMonths.insert_or_assign(month, *monthDashboard);
    if (six)
        m_loadedSixMonths.insert_or_assign(month, *six);
    else
        m_loadedSixMonths.erase(month);
    showDashboards(*monthDashboard, month, six ? std::optional<CashFlowDashboard>(*six) : std::nullopt);
}

void CashFlowStore::dashboardsEnded(const rx::Completion<ClientError> &completion, const std::string &month)
{
    // An ordinary end is no failure and leaves state and retries alone, as does the end of a feed
    // for a month already left.
    if (month != m_month || !completion.isFailure())
        return;
    setLoadError(cashFlowFailureMessage(completion.error()));
    // With a dashboard on screen the failure shows nowhere, so the page would stop following
    // the data for good: it is re-opened by itself instead.
    if (m_dashboard) {
        m_dashboardsRetry.hasFailed = true;
        // With no dashboard on screen nothing is scheduled: the error text stays until a reload, a
        // month change or a return to a month.
        scheduleRetry(&CashFlowStore::m_dashboardsRetry, &CashFlowStore::retryDashboards);
    }
}

void CashFlowStore::retryDashboards()
{
    subscribeDashboards(true);
}

// Serves both as the first opening and as the retry's target. It takes no argument, so `hasFailed`
// tells it which of the two it is.
void CashFlowStore::subscribeIntel()
{
    m_intelFeed.reset();
    backend::BackendCalls *calls = m_feeds.backend();
    if (!calls)
        return;
    // After a failure the remembered intel is not delivered again.
    auto values = m_intelRetry.hasFailed ? calls->liveQuery<CashFlowIntel>(kIntel)
                                         : calls->cachedLiveQuery<CashFlowIntel>(kIntel, {}, kIntelSnapshot);
    m_intelFeed = m_feeds.watch(*this, std::move(values), &CashFlowStore::applyIntel,
                                [](CashFlowStore &self, const rx::Completion<ClientError> &completion) {
                                    if (!completion.isFailure())
                                        return;
                                    // Set before the re-opening is scheduled, since the subscribe
                                    // method reads it to leave the snapshot out.
                                    self.m_intelRetry.hasFailed = true;
                                    // The old intel is withdrawn, not left to age on the page; the
                                    // signal goes out only if there was any, so repeated failures
                                    // stay quiet.
                                    if (self.m_intel) {
                                        self.m_intel.reset();
                                        Q_EMIT self.intelChanged();
                                    }
                                    self.scheduleRetry(&CashFlowStore::m_intelRetry, &CashFlowStore::subscribeIntel);
                                });
}

void CashFlowStore::applyIntel(CashFlowIntel intel)
{
    // Done before the comparison, so a value equal to the one shown also ends the run of failures,
    // though it signals nothing.
    m_intelRetry.hasFailed = false;
    m_intelRetry.loop.forgetFailures();
    if (m_intel == intel)
        return;
    m_intelRetry.loop.cancel();
    m_intel = std::move(intel);
    Q_EMIT intelChanged();
}

void CashFlowStore::subscribeUpcoming()
{
    m_upcomingFeed.reset();
    backend::BackendCalls *calls = m_feeds.backend();
    if (!calls)
        return;
    backend::BackendArgs args;
    // The argument and the snapshot's name both stand for 14 days, so a change of `kUpcomingDays`
    // needs a new `kUpcomingSnapshot` name as well, or figures for the old span would be shown
    // first.
    args.set("days", kUpcomingDays);
    auto values = m_upcomingRetry.hasFailed
                      ? calls->liveQuery<records::UpcomingRecurringPage>(kUpcoming, std::move(args))
                      : calls->cachedLiveQuery<records::UpcomingRecurringPage>(kUpcoming, std::move(args), kUpcomingSnapshot);
    // A failure is retried like the intel's: cleared alone, "Still to come" would wait for a
    // reload that nothing asks for while a dashboard shows.
    m_upcomingFeed = m_feeds.watch(*this, std::move(values), &CashFlowStore::applyUpcoming,
                                   [](CashFlowStore &self, const rx::Completion<ClientError> &completion) {
                                       if (!completion.isFailure())
                                           return;
                                       self.m_upcomingRetry.hasFailed = true;
                                       if (self.m_upcoming) {
                                           // Cleared before the signal, so whoever reads the store
                                           // in response already finds no items.
                                           self.m_upcoming.reset();
                                           Q_EMIT self.upcomingChanged();
                                       }
                                       self.scheduleRetry(&CashFlowStore::m_upcomingRetry, &CashFlowStore::subscribeUpcoming);
                                   });
}

void CashFlowStore::applyUpcoming(records::UpcomingRecurringPage page)
{
    // As with the intel, an unchanged page still clears the failure state.
    m_upcomingRetry.hasFailed = false;
    m_upcomingRetry.loop.forgetFailures();
    if (m_upcoming == page)
        return;
    m_upcomingRetry.loop.cancel();
    m_upcoming = std::move(page);
    Q_EMIT upcomingChanged();
}

// Takes the retry and the method to call as member pointers, so the three feeds share one path
// while each keeps its own count and timer.
void CashFlowStore::scheduleRetry(Retry CashFlowStore::*retry, void (CashFlowStore::*reopen)())
{
    // The loops are the store's own, so the store is there when they run.
    (this->*retry).loop.schedule(*m_timers, [this, reopen] { (this->*reopen)(); });
}

void CashFlowStore::showDashboards(std::optional<CashFlowDashboard> month, std::optional<std::string> dashboardMonth,
                                   std::optional<CashFlowDashboard> six)
{
    // The three are replaced before the first signal, so a listener does not see a month key
    // beside another month's dashboard. They come by value, which leaves the kept months in the
    // maps untouched.
    m_dashboard = std::move(month);
    m_dashboardMonth = std::move(dashboardMonth);
    m_sixMonthDashboard = std::move(six);
    Q_EMIT dashboardChanged();
    // The error blocks the page only while no dashboard shows.
    Q_EMIT loadErrorChanged();
}

void CashFlowStore::setLoadError(std::optional<QString> error)
{
    // An equal text is not signalled again. The blocking error can change without this method,
    // when a dashboard appears, which is why showDashboards() signals it too.
    if (m_loadError == error)
        return;
    m_loadError = std::move(error);
    Q_EMIT loadErrorChanged();
}

void CashFlowStore::setUserSelectedBucket(std::optional<std::string> key)
{
    // Compares the stored choice, so a month switch with nothing picked sends no signal.
    if (m_userSelectedBucketKey == key)
        return;
    m_userSelectedBucketKey = std::move(key);
    Q_EMIT selectedBucketChanged();
}

} // namespace fenlark::insights
