#pragma once

#include "backend/facade/StoreFeeds.h"
#include "backend/records/NetWorthHistory.h"
#include "features/insights/records/AnalyticsDashboardPayload.h"
#include "features/insights/records/CashFlowDashboards.h"
#include "features/insights/records/TrendComparisons.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace fenlark::insights {

// The analytics page's own feeds for one day: the net worth of the last three months from the
// first start, and, once the page asks for its trends, the trend group: the dashboard of the
// day's month, the comparisons of the ten trend windows and the dashboards of the five
// over-time ranges. Each is live from its snapshot first; a failed one keeps its last value and
// is retried under the facade's named retry service, whose counts it never resets. One per page
// shown; main thread only.
class AnalyticsFeed : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the analytics page")
    Q_PROPERTY(bool hasFailures READ hasFailures NOTIFY failuresChanged FINAL)

public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    enum class Feed { NetWorth, Dashboard, Trends, OverTime };
    static constexpr std::array<const char *, 4> feedNames{"netWorth", "dashboard", "trends", "overTime"};
    static constexpr const char *kRetryPrefix = "macAnalytics.";

    struct Dependencies
    {
        // Today, for the labels of windows whose day key does not read; none: the system clock.
        Clock now = {};
    };

    explicit AnalyticsFeed(QObject *parent = nullptr);
    explicit AnalyticsFeed(Dependencies dependencies, QObject *parent = nullptr);
    ~AnalyticsFeed() override;

    // Binds the backend (held weakly) and follows the day key ("yyyy-MM-dd"): a new day arms the
    // net worth again; the trend group is armed when trends are asked for and it is not armed
    // for this day yet.
    void start(backend::BackendCalls *backend, const std::string &dayKey, bool includeTrends);
    // Arms again every feed that failed (the trend group only once trends were asked for).
    Q_INVOKABLE void retryFailed();

    const std::optional<records::NetWorthHistory> &netWorth() const { return m_netWorth; }
    const std::optional<AnalyticsDashboardPayload> &currentDashboard() const { return m_currentDashboard; }
    const std::optional<TrendComparisons> &trends() const { return m_trends; }
    // By each dashboard's preset.
    const std::optional<std::map<std::string, CashFlowDashboard>> &overTime() const { return m_overTime; }

    const std::string &dayKey() const { return m_dayKey; }
    bool wantsTrends() const { return m_wantsTrends; }
    // The day the trend group was last armed for; none before it was.
    const std::optional<std::string> &trendsDayKey() const { return m_trendsDayKey; }
    bool isSubscribed(Feed feed) const;
    bool hasFailed(Feed feed) const { return m_failed.count(feed) > 0; }
    bool hasFailures() const { return !m_failed.empty(); }

Q_SIGNALS:
    void netWorthChanged();
    void currentDashboardChanged();
    void trendsChanged();
    void overTimeChanged();
    void failuresChanged();

private:
    void subscribeNetWorth();
    void subscribeTrendGroup();
    void feedEnded(Feed feed, const rx::Completion<realtime::ClientError> &completion);
    void runRetry(Feed feed);
    void setFailed(Feed feed, bool failed);
    backend::BackendCalls *calls() const;

    Clock m_now;
    // One per feed: replacing or removing a feed cancels the subscription it held and retires
    // what that subscription still delivers.
    std::array<backend::StoreFeeds, 4> m_feeds;
    std::set<Feed> m_failed;
    std::string m_dayKey;
    bool m_wantsTrends = false;
    std::optional<std::string> m_trendsDayKey;
    std::optional<records::NetWorthHistory> m_netWorth;
    std::optional<AnalyticsDashboardPayload> m_currentDashboard;
    std::optional<TrendComparisons> m_trends;
    std::optional<std::map<std::string, CashFlowDashboard>> m_overTime;
};

} // namespace fenlark::insights
