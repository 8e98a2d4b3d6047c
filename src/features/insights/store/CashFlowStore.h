#pragma once

#include "backend/facade/Backoff.h"
#include "backend/facade/StoreFeeds.h"
#include "backend/records/UpcomingRecurringPage.h"
#include "features/insights/records/CashFlowDashboards.h"
#include "features/insights/store/CashFlowRanges.h"
#include "platform/realtime/ClientError.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::insights {

class InsightsPeriod;

// The text a failed dashboards load shows: the app's one reading of backend errors.
QString cashFlowFailureMessage(const realtime::ClientError &error);

// The cash-flow page's data, live from the offline snapshot first: the month's dashboard and
// the six months ending with it (one request), the month in progress' intel and the recurring
// items of the next 14 days. Every month received stays in memory, so going back to it shows
// it at once; a month not received yet keeps the previous dashboards on screen, pending, until
// it comes. Replies for a month left or from before the facade emptied its data are dropped.
// A failed intel or upcoming feed is cleared and re-opened after 2, 4, ... 60 seconds, without
// its snapshot, until a value comes; a failed dashboards feed shows its text when there is
// nothing else to show, and is re-opened the same way while a dashboard stays on screen. One
// per household; main thread only.
class CashFlowStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page stores")
    Q_PROPERTY(QString month READ monthText NOTIFY monthChanged FINAL)
    Q_PROPERTY(bool hasDashboard READ hasDashboard NOTIFY dashboardChanged FINAL)
    Q_PROPERTY(QString blockingLoadError READ blockingLoadErrorText NOTIFY loadErrorChanged FINAL)

public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr const char *kDashboards = "analytics:getCashFlowDashboards";
    static constexpr const char *kIntel = "insights:getCashFlowIntel";
    static constexpr const char *kUpcoming = "insights:getUpcomingRecurring";
    static constexpr const char *kIntelSnapshot = "cashflow.intel";
    static constexpr const char *kUpcomingSnapshot = "cashflow.upcoming14";
    static constexpr int kUpcomingDays = 14;

    struct Dependencies
    {
        // The facade; none: nothing is requested (renders, tests).
        backend::BackendSession *backend = nullptr;
        // The retries' timers; none: Qt's.
        realtime::TimerSource *timers = nullptr;
        // The month a start without one takes; none: today's month.
        InsightsPeriod *period = nullptr;
        // Today, for the month in progress and the ranges; none: the system clock.
        Clock now = {};
    };

    explicit CashFlowStore(Dependencies dependencies, QObject *parent = nullptr);
    ~CashFlowStore() override;

    // Opens the three feeds on the month given, else on the period's; once started, a month
    // switch.
    void start(const std::optional<std::string> &month = std::nullopt);
    // Shows a month received before at once and asks for the month's dashboards.
    void setMonth(const std::string &month);
    // Opens the three feeds again (starting the store on its month if it has not started).
    Q_INVOKABLE void reload();
    // Picks a bucket of the dashboard shown; picking the picked one again clears the choice.
    void selectBucket(const std::string &key);

    const std::string &month() const { return m_month; }
    QString monthText() const { return QString::fromStdString(m_month); }
    const std::optional<CashFlowDashboard> &dashboard() const { return m_dashboard; }
    bool hasDashboard() const { return m_dashboard.has_value(); }
    const std::optional<std::string> &dashboardMonth() const { return m_dashboardMonth; }
    const std::optional<CashFlowDashboard> &sixMonthDashboard() const { return m_sixMonthDashboard; }
    const std::optional<CashFlowIntel> &intel() const { return m_intel; }
    const std::optional<records::UpcomingRecurringPage> &upcoming() const { return m_upcoming; }
    const std::optional<QString> &loadError() const { return m_loadError; }
    const std::optional<std::string> &userSelectedBucketKey() const { return m_userSelectedBucketKey; }
    const CashFlowResolvedRange &range() const { return m_range; }

    // A dashboard of another month than the one asked for is on screen.
    bool isMonthPending() const;
    // The failure text when there is no dashboard to show instead.
    std::optional<QString> blockingLoadError() const;
    QString blockingLoadErrorText() const { return blockingLoadError().value_or(QString()); }
    // The user's bucket while the dashboard shown has it.
    std::optional<std::string> selectedBucketKey() const;

    bool hasStarted() const { return m_dashboards.has_value(); }
    const std::map<std::string, CashFlowDashboard> &loadedMonths() const { return m_loadedMonths; }
    const std::map<std::string, CashFlowDashboard> &loadedSixMonths() const { return m_loadedSixMonths; }
    int intelRetryAttempts() const { return m_intelRetry.loop.attempts(); }
    int upcomingRetryAttempts() const { return m_upcomingRetry.loop.attempts(); }
    int dashboardsRetryAttempts() const { return m_dashboardsRetry.loop.attempts(); }

Q_SIGNALS:
    void monthChanged();
    // The dashboard, its month and the six months, together.
    void dashboardChanged();
    void intelChanged();
    void upcomingChanged();
    void loadErrorChanged();
    void selectedBucketChanged();

private:
    // One feed's failures in a row and the re-opening due after the last one, min(2^n, 60)
    // seconds after the n-th.
    struct Retry
    {
        backend::Backoff loop;
        bool hasFailed = false;
    };

    QDate today() const;
    QUuid snapshotGeneration() const;
    void subscribeDashboards(bool afterFailure = false);
    void subscribeIntel();
    void subscribeUpcoming();
    void applyDashboards(CashFlowDashboardsResponse response, const std::string &month, const QUuid &generation);
    void dashboardsEnded(const rx::Completion<realtime::ClientError> &completion, const std::string &month);
    void applyIntel(CashFlowIntel intel);
    void applyUpcoming(records::UpcomingRecurringPage page);
    void scheduleRetry(Retry CashFlowStore::*retry, void (CashFlowStore::*reopen)());
    void retryDashboards();
    void showDashboards(std::optional<CashFlowDashboard> month, std::optional<std::string> dashboardMonth,
                        std::optional<CashFlowDashboard> six);
    void setLoadError(std::optional<QString> error);
    void setUserSelectedBucket(std::optional<std::string> key);

    QPointer<backend::BackendSession> m_backend;
    std::shared_ptr<realtime::TimerSource> m_ownTimers;
    realtime::TimerSource *m_timers = nullptr;
    QPointer<InsightsPeriod> m_period;
    Clock m_now;
    backend::StoreFeeds m_feeds;

    std::string m_month;
    std::optional<CashFlowDashboard> m_dashboard;
    std::optional<std::string> m_dashboardMonth;
    std::optional<CashFlowDashboard> m_sixMonthDashboard;
    std::optional<CashFlowIntel> m_intel;
    std::optional<records::UpcomingRecurringPage> m_upcoming;
    std::optional<QString> m_loadError;
    std::optional<std::string> m_userSelectedBucketKey;

    // Present once started, even without a facade.
    std::optional<rx::Cancellable> m_dashboards;
    std::optional<rx::Cancellable> m_intelFeed;
    std::optional<rx::Cancellable> m_upcomingFeed;
    Retry m_dashboardsRetry;
    Retry m_intelRetry;
    Retry m_upcomingRetry;
    std::map<std::string, CashFlowDashboard> m_loadedMonths;
    std::map<std::string, CashFlowDashboard> m_loadedSixMonths;
    CashFlowResolvedRange m_range;
};

} // namespace fenlark::insights
