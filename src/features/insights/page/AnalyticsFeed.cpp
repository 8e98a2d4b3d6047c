/*
 * Holds four live queries for one day key and the last value each delivered, with a change signal
 * per value. start decides what a new day or a first request for trends has to open, and the two
 * subscribe methods open it. A failure passes through feedEnded, which marks the feed and
 * schedules runRetry, while the value already received stays. Dashboard, trends and over-time are
 * opened as one group, so a retry for one of them reopens all three.
 */
#include "features/insights/page/AnalyticsFeed.h"

#include "features/insights/rules/OverTimeRanges.h"
#include "features/insights/rules/TrendWindows.h"
#include "features/insights/store/LocalDay.h"
#include "platform/core/AssignIfChanged.h"
#include "platform/core/Clock.h"

#include <QPointer>
#include <QString>

#include <utility>

namespace fenlark::insights {

namespace {

using ClientError = realtime::ClientError;

// The enumerator is the slot in both m_feeds and feedNames, so the enum and the names must keep
// the same order.
constexpr std::size_t index(AnalyticsFeed::Feed feed)
{
    return std::size_t(feed);
}

bool inTrendGroup(AnalyticsFeed::Feed feed)
{
    return feed != AnalyticsFeed::Feed::NetWorth;
}

// The day of the month a day key ends with; 1 when its last two characters are no number.
int dayOfMonthOf(const std::string &dayKey)
{
    // The size check stops size() - 2 from wrapping round on a key shorter than two characters;
    // such a key is read whole. "2025-06-09" gives 9.
    const QString tail = QString::fromStdString(dayKey.size() >= 2 ? dayKey.substr(dayKey.size() - 2) : dayKey);
    bool ok = false;
    const int day = tail.toInt(&ok);
    return ok ? day : 1;
}

// Joins the entries' own JSON with commas for setRaw; no entries give "[]".
std::string jsonList(const std::vector<backend::BackendArgs> &entries)
{
    std::string json = "[";
    for (std::size_t i = 0; i < entries.size(); ++i)
        json += (i ? "," : "") + entries[i].toJson();
    return json + "]";
}

} // namespace

AnalyticsFeed::AnalyticsFeed(QObject *parent)
    : AnalyticsFeed(Dependencies(), parent)
{
}

AnalyticsFeed::AnalyticsFeed(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_now(dependencies.now ? std::move(dependencies.now) : Clock([] { return platform::systemClock()->timePoint(); }))
{
}

AnalyticsFeed::~AnalyticsFeed() = default;

// start gives every slot the same backend, so the first can answer for all. Callers must check the
// result for null.
backend::BackendCalls *AnalyticsFeed::calls() const
{
    return m_feeds[0].backend();
}

bool AnalyticsFeed::isSubscribed(Feed feed) const
{
    return m_feeds[index(feed)].isOpen();
}

void AnalyticsFeed::start(backend::BackendCalls *backend, const std::string &dayKey, bool includeTrends)
{
    for (auto &feeds : m_feeds)
        feeds.setBackend(backend);
    // m_dayKey starts empty, so the first call with a real key takes this branch too. Without
    // includeTrends an open trend group stays on the earlier day, and m_trendsDayKey shows that it
    // lags.
    if (dayKey != m_dayKey) {
        m_dayKey = dayKey;
        subscribeNetWorth();
        if (includeTrends) {
            m_wantsTrends = true;
            subscribeTrendGroup();
        }
        return;
    }
    // On an unchanged day this reopens net worth only when its slot is closed, for example after
    // feedEnded reset it.
    if (!isSubscribed(Feed::NetWorth))
        subscribeNetWorth();
    // A day that changed while the trends were not shown left the trend group on the day
    // before: asking for trends now arms it for this day.
    if (includeTrends && (!m_wantsTrends || m_trendsDayKey != m_dayKey)) {
        m_wantsTrends = true;
        subscribeTrendGroup();
    }
}

void AnalyticsFeed::retryFailed()
{
    // Taking the whole set at once gives a single failuresChanged. The setFailed calls in the
    // subscribe methods then find nothing to clear and stay silent.
    const std::set<Feed> taken = std::exchange(m_failed, {});
    if (!taken.empty())
        Q_EMIT failuresChanged();
    if (taken.count(Feed::NetWorth))
        subscribeNetWorth();
    // One call serves the group, however many of its three feeds had failed.
    if (m_wantsTrends && (taken.count(Feed::Dashboard) || taken.count(Feed::Trends) || taken.count(Feed::OverTime)))
        subscribeTrendGroup();
}

void AnalyticsFeed::subscribeNetWorth()
{
    backend::BackendCalls *backend = calls();
    if (!backend)
        return;
    setFailed(Feed::NetWorth, false);
    backend::StoreFeeds &feeds = m_feeds[index(Feed::NetWorth)];
    feeds.reset();
    // The day is in the snapshot key as well as in the query, so a snapshot stored for another day
    // is not picked up for this one.
    feeds.keep(*this,
               backend->cachedLiveQuery<records::NetWorthHistory>("netWorthHistory:getNetWorthHistory",
                                                                 backend::BackendArgs().set("range", "3M").set("asOf", m_dayKey),
                                                                 "macAnalytics.netWorth3M." + m_dayKey),
               [](AnalyticsFeed &self, records::NetWorthHistory history) {
                   if (assignIfChanged(self.m_netWorth, std::move(history)))
                       Q_EMIT self.netWorthChanged();
               },
               [](AnalyticsFeed &self, const rx::Completion<ClientError> &completion) { self.feedEnded(Feed::NetWorth, completion); });
}

void AnalyticsFeed::subscribeTrendGroup()
{
    backend::BackendCalls *backend = calls();
    if (!backend)
        return;
    for (Feed feed : {Feed::Dashboard, Feed::Trends, Feed::OverTime})
        setFailed(feed, false);
    // Set only once a backend is known. A call without one leaves the day unrecorded, so the next
    // start that asks for trends tries again.
    m_trendsDayKey = m_dayKey;
    const std::string month = m_dayKey.substr(0, 7);

    backend::StoreFeeds &dashboard = m_feeds[index(Feed::Dashboard)];
    dashboard.reset();
    // The snapshot key holds just the month, so all days of June 2025 share
    // "analytics.dashboard.2025-06", while asOfDay still tells the query which day is meant.
    dashboard.keep(*this,
                   backend->cachedLiveQuery<AnalyticsDashboardPayload>(
                       "analytics:getAnalyticsDashboard",
                       backend::BackendArgs()
                           .set("month", month)
                           .set("historyMonths", 10.0)
                           .set("trendMonths", 8.0)
                           .set("asOfDay", double(dayOfMonthOf(m_dayKey))),
                       "analytics.dashboard." + month),
                   [month](AnalyticsFeed &self, AnalyticsDashboardPayload payload) {
                       // The month is captured by value because m_dayKey can move on while this
                       // subscription stays open. A payload for a different month is dropped.
                       if (std::string_view(payload.selectedMonth) != month)
                           return;
                       // A live answer equal to the snapshot before it causes no second signal.
                       if (self.m_currentDashboard && *self.m_currentDashboard == payload)
                           return;
                       self.m_currentDashboard = std::move(payload);
                       Q_EMIT self.currentDashboardChanged();
                   },
                   [](AnalyticsFeed &self, const rx::Completion<ClientError> &completion) {
                       self.feedEnded(Feed::Dashboard, completion);
                   });

    const QDate today = localDayOf(m_now());
    std::vector<backend::BackendArgs> windows;
    for (const ResolvedTrendWindow &window : resolveTrendWindows(m_dayKey, today))
        windows.push_back(window.requestEntry());
    backend::StoreFeeds &trends = m_feeds[index(Feed::Trends)];
    trends.reset();
    trends.keep(*this,
                backend->cachedLiveQuery<TrendComparisons>("trends:getTrendComparisons",
                                                           backend::BackendArgs().setRaw("windows", jsonList(windows)),
                                                           "macAnalytics.trends." + m_dayKey),
                [](AnalyticsFeed &self, TrendComparisons comparisons) {
                    // Only the windows are compared: an answer that differs elsewhere is neither
                    // stored nor signalled.
                    if (self.m_trends && self.m_trends->windows == comparisons.windows)
                        return;
                    self.m_trends = std::move(comparisons);
                    Q_EMIT self.trendsChanged();
                },
                [](AnalyticsFeed &self, const rx::Completion<ClientError> &completion) { self.feedEnded(Feed::Trends, completion); });

    std::vector<backend::BackendArgs> ranges;
    for (const OverTimeRange &range : OverTimeRange::presets(m_dayKey, today))
        ranges.push_back(range.requestEntry());
    backend::StoreFeeds &overTime = m_feeds[index(Feed::OverTime)];
    overTime.reset();
    overTime.keep(*this,
                  backend->cachedLiveQuery<CashFlowDashboardsResponse>("analytics:getCashFlowDashboards",
                                                                       backend::BackendArgs().setRaw("ranges", jsonList(ranges)),
                                                                       "macAnalytics.overTime." + m_dayKey),
                  [](AnalyticsFeed &self, CashFlowDashboardsResponse response) {
                      std::map<std::string, CashFlowDashboard> byPreset;
                      // The first dashboard of a preset stands.
                      for (CashFlowDashboard &dashboard : response.dashboards)
                          byPreset.try_emplace(std::string(dashboard.preset), std::move(dashboard));
                      // There is no comparison here: each response replaces the map and emits,
                      // even when nothing differs.
                      self.m_overTime = std::move(byPreset);
                      Q_EMIT self.overTimeChanged();
                  },
                  [](AnalyticsFeed &self, const rx::Completion<ClientError> &completion) {
                      self.feedEnded(Feed::OverTime, completion);
                  });
}

void AnalyticsFeed::feedEnded(Feed feed, const rx::Completion<ClientError> &completion)
{
    // A normal end is not retried and leaves the slot as it is.
    if (!completion.isFailure())
        return;
    m_feeds[index(feed)].reset();
    // Marked before the backend check, so the failure shows even when no retry can be scheduled.
    setFailed(feed, true);
    backend::BackendCalls *backend = calls();
    if (!backend)
        return;
    // The retry can come due after this object is destroyed; the QPointer is null by then and the
    // callback does nothing.
    QPointer<AnalyticsFeed> self(this);
    backend->scheduleSubscriptionRetry(std::string(kRetryPrefix) + feedNames[index(feed)], [self, feed] {
        if (self)
            self->runRetry(feed);
    });
}

void AnalyticsFeed::runRetry(Feed feed)
{
    // A start, another member's retry or `retryFailed` may have armed it again meanwhile.
    if (!m_failed.count(feed))
        return;
    setFailed(feed, false);
    // If the dashboard and the trends both failed, the first retry reopens the group and clears
    // both marks, and the second then returns at the check above.
    if (inTrendGroup(feed))
        subscribeTrendGroup();
    else
        subscribeNetWorth();
}

void AnalyticsFeed::setFailed(Feed feed, bool failed)
{
    // insert and erase report whether the set really changed, so repeating the same state emits
    // nothing.
    const bool changed = failed ? m_failed.insert(feed).second : m_failed.erase(feed) > 0;
    if (changed)
        Q_EMIT failuresChanged();
}

} // namespace fenlark::insights
