/*
 * Loads the analytics dashboard of a selected month through a live query, derives the figures to
 * present and announces changes by signals. load() starts it; month changes and sign-in retries
 * come back through subscribe(), which replaces the feed. Values run through receive() to apply(),
 * failures through handleCompletion() to handleFailure(). While another month is selected, a
 * second feed follows today's month, so the current month's figures don't hang on the selection.
 * Received payloads are kept per month, and values are checked against the backend's snapshot
 * generation before they count.
 */
#include "features/insights/store/AnalyticsStore.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "features/insights/store/InsightsPeriod.h"
#include "features/insights/store/LocalDay.h"
#include "platform/core/Clock.h"
#include "platform/reactive/Factories.h"
#include "platform/realtime/QtTimerSource.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

namespace fenlark::insights {

// A dashboard and where it came from: only a live value tells that the sign-in works again.
struct AnalyticsStore::Delivery
{
    AnalyticsDashboardPayload payload;
    bool isLive = false;
};

namespace {

using Delivery = AnalyticsStore::Delivery;
using ClientError = realtime::ClientError;

constexpr std::string_view kUnauthenticated = "UNAUTHENTICATED";

// The facade's snapshot-first query, each value marked by its origin.
rx::Publisher<Delivery, ClientError> snapshotFirstDashboards(backend::BackendSession &facade, backend::BackendArgs args,
                                                              std::string key)
{
    // Built first, while `key` is still whole: it is copied here and moved away below. The values
    // still come the other way round, the remembered one before the live ones.
    auto live = facade.keptLiveQuery<AnalyticsDashboardPayload>(AnalyticsStore::kDashboard, std::move(args), key)
                    .map([](AnalyticsDashboardPayload payload) { return Delivery{std::move(payload), true}; });
    return facade.rememberedValue<AnalyticsDashboardPayload>(std::move(key))
        .map([](AnalyticsDashboardPayload payload) { return Delivery{std::move(payload), false}; })
        .append(live);
}

} // namespace

AnalyticsPresentation AnalyticsPresentation::initial(QDate today)
{
    return AnalyticsPresentation{monthKeyOf(today), AnalyticsDerived::empty(today), false};
}

bool isUnauthenticatedFailure(const ClientError &error)
{
    // Decides two things: whether handleFailure() tries again, and which message shows once it no
    // longer does.
    return backend::refusalCode(error) == kUnauthenticated;
}

QString analyticsFailureMessage(const ClientError &error)
{
    if (isUnauthenticatedFailure(error))
        return QCoreApplication::translate("AnalyticsStore", "Still reconnecting to your account. Try again in a moment.");
    const QString fallback = QCoreApplication::translate("AnalyticsStore", "Couldn't load analytics. Try again.");
    return QString::fromStdString(backend::userFacingErrorMessage(error, fallback.toStdString()));
}

AnalyticsStore::AnalyticsStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_backend(dependencies.backend)
    , m_timers(dependencies.timers)
    , m_period(dependencies.period)
    , m_now(dependencies.now ? std::move(dependencies.now) : Clock([] { return platform::systemClock()->timePoint(); }))
    , m_feeds(backend::callsOf(dependencies.backend))
    , m_currentFeeds(backend::callsOf(dependencies.backend))
{
    // Settled before anything can subscribe, because handleFailure() dereferences m_timers without
    // a check.
    m_timers = realtime::lentOrQtTimers(m_timers, m_ownTimers);
    m_initial = AnalyticsPresentation::initial(today());
    m_selectedMonth = todayMonth();
    // The initial presentation is also kept in m_initial, so that reload() can put it back.
    m_presentation = m_initial;
}

AnalyticsStore::~AnalyticsStore() = default;

QDate AnalyticsStore::today() const
{
    return localDayOf(m_now());
}

std::string AnalyticsStore::todayMonth() const
{
    return monthKeyOf(today());
}

QUuid AnalyticsStore::snapshotGeneration() const
{
    return m_backend ? m_backend->snapshotGeneration() : QUuid();
}

void AnalyticsStore::load(const std::optional<std::string> &month)
{
    // A month passed in wins, then the period's, then today's. reload() passes none, so it lands
    // on the period's or today's month even if another was selected.
    const std::string target = month ? *month : (m_period ? m_period->monthKey() : todayMonth());
    // Only the first call subscribes directly. A later one is a month change, and does nothing
    // when the month is the same.
    if (m_hasStarted) {
        changeMonth(target);
        return;
    }
    m_selectedMonth = target;
    m_hasStarted = true;
    subscribe();
}

void AnalyticsStore::changeMonth(const std::string &month)
{
    if (month == m_selectedMonth)
        return;
    m_selectedMonth = month;
    setErrorMessage(std::nullopt);
    const QUuid generation = snapshotGeneration();
    // Kept months belong to one generation. They are dropped before the lookup, so a month from an
    // earlier generation is never shown from here.
    if (m_cacheGeneration != generation) {
        m_loadedMonths.clear();
        m_cacheGeneration = generation;
    }
    if (const auto cached = m_loadedMonths.find(month); cached != m_loadedMonths.end()) {
        // A copy, because apply() emits signals: a handler that calls reload() would empty the map
        // under a reference.
        const AnalyticsDashboardPayload payload = cached->second;
        apply(payload);
    } else if (m_history && !m_presentation.isRefreshing) {
        // The former month's figures stay up, marked as refreshing, until the new ones arrive.
        // Before the first payload there is nothing to keep up, so nothing is marked.
        AnalyticsPresentation refreshing = m_presentation;
        refreshing.isRefreshing = true;
        setPresentation(std::move(refreshing));
    }
    // Also needed after a kept month was applied: the kept payload fills the page at once, the
    // feed brings what changed since.
    subscribe();
}

void AnalyticsStore::reload()
{
    setErrorMessage(std::nullopt);
    m_authRetry.reset();
    // The feeds go before the state they write to is cleared.
    m_feeds.reset();
    m_currentFeeds.reset();
    m_currentFeedMonth.clear();
    m_currentMonthKey.clear();
    setCurrentMonth(std::nullopt);
    m_history.reset();
    m_trend.reset();
    m_breakdown.reset();
    m_lastAppliedPayload.reset();
    m_availableMonths.clear();
    m_loadedMonths.clear();
    setPresentation(m_initial);
    // Makes load() take its first-time path. Otherwise it would go to changeMonth(), which returns
    // early for an unchanged month and would leave no feed open.
    m_hasStarted = false;
    load();
}

std::vector<std::string> AnalyticsStore::knownMonths() const
{
    // The set merges months named by both sources and returns them in key order.
    std::set<std::string> months;
    for (const auto &month : m_availableMonths)
        months.insert(std::string(month));
    if (m_history)
        for (const auto &point : *m_history)
            months.insert(std::string(point.month));
    // Today's month is added whatever was loaded, so the list is never empty.
    months.insert(todayMonth());
    return {months.begin(), months.end()};
}

QStringList AnalyticsStore::knownMonthList() const
{
    QStringList out;
    for (const auto &month : knownMonths())
        out.push_back(QString::fromStdString(month));
    return out;
}

void AnalyticsStore::subscribe()
{
    m_feeds.reset();
    if (!m_backend)
        return;
    followCurrentMonth();
    // Month and generation are captured by value, so a late completion can be told from one that
    // belongs to the present selection.
    const std::string month = m_selectedMonth;
    const QUuid generation = snapshotGeneration();
    backend::BackendArgs args;
    args.set("month", month).set("historyMonths", double(kHistoryMonths)).set("trendMonths", double(kTrendMonths));
    // Only today's month is asked for as of a day; other months go without one.
    if (month == todayMonth())
        args.set("asOfDay", double(today().day()));
    // The generation is the facade's, not the feeds': a value of a subscription opened before
    // the facade last emptied its data belongs to no one.
    m_feeds.keep(
        *this, snapshotFirstDashboards(*m_backend, std::move(args), kSnapshotPrefix + month),
        [generation](AnalyticsStore &self, Delivery delivery) { self.receive(std::move(delivery), generation); },
        [generation, month](AnalyticsStore &self, const rx::Completion<ClientError> &completion) {
            self.handleCompletion(completion, generation, month);
        });
}

void AnalyticsStore::followCurrentMonth()
{
    const std::string today = todayMonth();
    if (m_selectedMonth == today) {
        // The shown month's feed is today's.
        m_currentFeeds.reset();
        m_currentFeedMonth.clear();
        // A kept payload gives today's figures at once; without one they come with the first
        // payload that apply() takes.
        if (const auto kept = m_loadedMonths.find(today); kept != m_loadedMonths.end()) {
            m_currentMonthKey = today;
            setCurrentMonth(derivedOf(kept->second));
        }
        return;
    }
    // Moving between other months keeps this feed: with June as today's month, going from May to
    // April doesn't reopen June's.
    if (m_currentFeedMonth == today && m_currentFeeds.isOpen())
        return;
    m_currentFeeds.reset();
    m_currentFeedMonth = today;
    // Figures already held for today's month stay until the feed delivers; those of a month that
    // has since ended are cleared.
    if (m_currentMonthKey != today)
        setCurrentMonth(std::nullopt);
    const QUuid generation = snapshotGeneration();
    backend::BackendArgs args;
    args.set("month", today).set("historyMonths", double(kHistoryMonths)).set("trendMonths", double(kTrendMonths));
    args.set("asOfDay", double(this->today().day()));
    m_currentFeeds.keep(
        *this, snapshotFirstDashboards(*m_backend, std::move(args), kSnapshotPrefix + today),
        [generation, today](AnalyticsStore &self, Delivery delivery) {
            if (generation != self.snapshotGeneration() || std::string_view(delivery.payload.selectedMonth) != today)
                return;
            // This payload feeds the current month only; m_loadedMonths is filled by receive()
            // alone.
            self.m_currentMonthKey = today;
            self.setCurrentMonth(self.derivedOf(delivery.payload));
        },
        [](AnalyticsStore &, const rx::Completion<ClientError> &) {});
}

void AnalyticsStore::setCurrentMonth(std::optional<AnalyticsDerived> derived)
{
    if (m_currentMonth == derived)
        return;
    m_currentMonth = std::move(derived);
    Q_EMIT currentMonthChanged();
}

AnalyticsDerived AnalyticsStore::derivedOf(const AnalyticsDashboardPayload &payload) const
{
    // An empty previous month is passed on as none.
    const std::string previous(payload.previousMonth);
    return AnalyticsDerived::make(payload.history, payload.paceBaseline, payload.breakdown, payload.trend,
                                  std::string(payload.selectedMonth),
                                  previous.empty() ? std::nullopt : std::optional<std::string>(previous), today());
}

void AnalyticsStore::receive(Delivery delivery, const QUuid &generation)
{
    if (generation != snapshotGeneration())
        return;
    const AnalyticsDashboardPayload &payload = delivery.payload;
    if (std::string_view(payload.selectedMonth) != m_selectedMonth)
        return;
    // Repeated from changeMonth(), since the generation can move on while the month stays
    // selected.
    if (m_cacheGeneration != generation) {
        m_loadedMonths.clear();
        m_cacheGeneration = generation;
    }
    m_loadedMonths[std::string(payload.selectedMonth)] = payload;
    // A snapshot comes first on every subscription, also while the sign-in is still refused:
    // counting it as a success would retry the refusal for ever.
    if (delivery.isLive) {
        m_authRetry.reset();
    }
    apply(payload);
}

void AnalyticsStore::apply(const AnalyticsDashboardPayload &payload)
{
    // A live value equal to the snapshot before it derives and signals nothing anew. The flag
    // still has to go: after moving from May to an unloaded April and back, May is the last
    // applied payload and its figures are still up, but marked as refreshing.
    if (m_lastAppliedPayload && *m_lastAppliedPayload == payload) {
        clearRefreshing();
        return;
    }
    AnalyticsDerived derived = derivedOf(payload);
    if (std::string_view(payload.selectedMonth) == todayMonth()) {
        m_currentMonthKey = todayMonth();
        // Passes a copy, because `derived` is moved into the presentation below.
        setCurrentMonth(derived);
    }
    m_history = payload.history;
    m_trend = payload.trend;
    m_breakdown = payload.breakdown;
    m_availableMonths = payload.availableMonths;
    m_lastAppliedPayload = payload;
    // Set last, so that handlers of presentationChanged find the history, trend and breakdown of
    // the same payload.
    setPresentation(AnalyticsPresentation{std::string(payload.selectedMonth), std::move(derived), false});
}

void AnalyticsStore::clearRefreshing()
{
    if (!m_presentation.isRefreshing)
        return;
    AnalyticsPresentation settled = m_presentation;
    settled.isRefreshing = false;
    setPresentation(std::move(settled));
}

void AnalyticsStore::handleCompletion(const rx::Completion<ClientError> &completion, const QUuid &generation,
                                      const std::string &month)
{
    // A normal end needs no action, and a failure from an earlier generation or a month no longer
    // selected must not put its message on the present one.
    if (!completion.isFailure() || generation != snapshotGeneration() || month != m_selectedMonth)
        return;
    handleFailure(completion.error());
}

void AnalyticsStore::handleFailure(const ClientError &error)
{
    // Comes before the retry, so the page doesn't stay marked as refreshing while that waits; the
    // figures shown remain.
    clearRefreshing();
    // The loop is the store's own, so the store is there when it runs; once it has run out,
    // the refusal shows.
    if (isUnauthenticatedFailure(error) && m_authRetry.schedule(*m_timers, [this] { subscribe(); }))
        return;
    setErrorMessage(analyticsFailureMessage(error));
}

void AnalyticsStore::setErrorMessage(std::optional<QString> message)
{
    if (m_errorMessage == message)
        return;
    m_errorMessage = std::move(message);
    Q_EMIT errorMessageChanged();
}

void AnalyticsStore::setPresentation(AnalyticsPresentation presentation)
{
    // Equal values emit nothing, so callers may set the presentation without comparing first.
    if (m_presentation == presentation)
        return;
    m_presentation = std::move(presentation);
    Q_EMIT presentationChanged();
}

} // namespace fenlark::insights
