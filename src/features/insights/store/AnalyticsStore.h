#pragma once

#include "backend/facade/Backoff.h"
#include "backend/facade/StoreFeeds.h"
#include "features/insights/records/AnalyticsDashboardPayload.h"
#include "features/insights/rules/AnalyticsDerived.h"
#include "platform/realtime/ClientError.h"
#include "platform/realtime/ClientOptions.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::insights {

class InsightsPeriod;

// What the analytics pages draw: the month the figures describe, the figures, and whether they
// stand in for a newly selected month that has not arrived yet.
struct AnalyticsPresentation
{
    std::string displayedMonth;
    AnalyticsDerived derived;
    bool isRefreshing = false;

    bool operator==(const AnalyticsPresentation &) const = default;

    // Today's month with no data at all.
    static AnalyticsPresentation initial(QDate today);
};

// The one line a failed dashboard shows: a sign-in that is still coming back has its own
// words; any other failure reads as the app's one mapping of backend errors gives it.
QString analyticsFailureMessage(const realtime::ClientError &error);
// Whether the backend refused the call for want of a sign-in: its refusal code, never its wording.
bool isUnauthenticatedFailure(const realtime::ClientError &error);

// The analytics dashboard of the month the insights period selects, live from the offline
// snapshot first. Every month received under the facade's current snapshot generation is kept,
// so going back to it shows it at once; a month not received yet keeps the previous figures on
// screen, marked refreshing, until it comes. A failure for lack of a sign-in is retried five
// times, every other failure shows its text until a reload or a change of month. One per
// household; main thread only.
class AnalyticsStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page stores")
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorMessageChanged FINAL)
    Q_PROPERTY(QString displayedMonth READ displayedMonthText NOTIFY presentationChanged FINAL)
    Q_PROPERTY(bool isRefreshing READ isRefreshing NOTIFY presentationChanged FINAL)

public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr const char *kDashboard = "analytics:getAnalyticsDashboard";
    static constexpr const char *kSnapshotPrefix = "analytics.dashboard.";
    static constexpr int kHistoryMonths = 10;
    static constexpr int kTrendMonths = 8;
    // Retries of a failure for lack of a sign-in in a row, after 2, 4, 8, 16 and 16 seconds.
    static constexpr backend::Backoff::Rule authRetryRule{std::chrono::seconds(2), std::chrono::seconds(16), 5};

    struct Dependencies
    {
        // The facade; none: nothing is requested (renders, tests).
        backend::BackendSession *backend = nullptr;
        // The retries' timers; none: Qt's.
        realtime::TimerSource *timers = nullptr;
        // The month a load without one follows; none: today's month.
        InsightsPeriod *period = nullptr;
        // Today, for the month in progress and its day; none: the system clock.
        Clock now = {};
    };

    // A dashboard with where it came from.
    struct Delivery;

    explicit AnalyticsStore(Dependencies dependencies, QObject *parent = nullptr);
    ~AnalyticsStore() override;

    // Starts on the month given, else on the period's; once started, switches to it.
    void load(const std::optional<std::string> &month = std::nullopt);
    // Shows a month received before at once and follows it.
    void changeMonth(const std::string &month);
    // Forgets every month and failure and starts again on the period's month.
    Q_INVOKABLE void reload();
    // The months with data (available, in the history, and today's), oldest first.
    std::vector<std::string> knownMonths() const;
    Q_INVOKABLE QStringList knownMonthList() const;

    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    bool hasError() const { return m_errorMessage.has_value(); }
    const std::string &selectedMonth() const { return m_selectedMonth; }
    const AnalyticsPresentation &presentation() const { return m_presentation; }
    QString displayedMonthText() const { return QString::fromStdString(m_presentation.displayedMonth); }
    bool isRefreshing() const { return m_presentation.isRefreshing; }
    const std::optional<std::vector<AnalyticsHistoricalPoint>> &history() const { return m_history; }
    const std::optional<AnalyticsTrendAnalysis> &trend() const { return m_trend; }
    const std::optional<std::vector<records::CategoryBudgetBreakdownItem>> &breakdown() const { return m_breakdown; }
    const std::vector<records::Text> &availableMonths() const { return m_availableMonths; }
    const std::optional<AnalyticsDashboardPayload> &lastAppliedPayload() const { return m_lastAppliedPayload; }
    const std::map<std::string, AnalyticsDashboardPayload> &loadedMonths() const { return m_loadedMonths; }
    // Today's month's figures whichever month is shown, for what reads the month in progress (the
    // sidebar's line); none until they have come.
    const std::optional<AnalyticsDerived> &currentMonth() const { return m_currentMonth; }
    bool hasStarted() const { return m_hasStarted; }
    bool hasSubscription() const { return m_feeds.isOpen(); }
    int authRetryAttempts() const { return m_authRetry.attempts(); }
    bool hasPendingAuthRetry() const { return m_authRetry.isPending(); }

Q_SIGNALS:
    void errorMessageChanged();
    void presentationChanged();
    void currentMonthChanged();

private:

    QDate today() const;
    std::string todayMonth() const;
    QUuid snapshotGeneration() const;
    void subscribe();
    // Follows today's month apart while another one is shown.
    void followCurrentMonth();
    void setCurrentMonth(std::optional<AnalyticsDerived> derived);
    AnalyticsDerived derivedOf(const AnalyticsDashboardPayload &payload) const;
    void receive(Delivery delivery, const QUuid &generation);
    void apply(const AnalyticsDashboardPayload &payload);
    void clearRefreshing();
    void handleCompletion(const rx::Completion<realtime::ClientError> &completion, const QUuid &generation,
                          const std::string &month);
    void handleFailure(const realtime::ClientError &error);
    void setErrorMessage(std::optional<QString> message);
    void setPresentation(AnalyticsPresentation presentation);

    QPointer<backend::BackendSession> m_backend;
    std::shared_ptr<realtime::TimerSource> m_ownTimers;
    realtime::TimerSource *m_timers = nullptr;
    QPointer<InsightsPeriod> m_period;
    Clock m_now;
    // Computed once, so every reload returns to the same figures.
    AnalyticsPresentation m_initial;

    std::optional<QString> m_errorMessage;
    std::string m_selectedMonth;
    AnalyticsPresentation m_presentation;
    std::optional<std::vector<AnalyticsHistoricalPoint>> m_history;
    std::optional<AnalyticsTrendAnalysis> m_trend;
    std::optional<std::vector<records::CategoryBudgetBreakdownItem>> m_breakdown;
    std::vector<records::Text> m_availableMonths;
    std::optional<AnalyticsDashboardPayload> m_lastAppliedPayload;
    std::map<std::string, AnalyticsDashboardPayload> m_loadedMonths;
    std::optional<QUuid> m_cacheGeneration;
    backend::StoreFeeds m_feeds;
    backend::StoreFeeds m_currentFeeds;
    std::string m_currentFeedMonth;
    std::optional<AnalyticsDerived> m_currentMonth;
    std::string m_currentMonthKey; // the month m_currentMonth is of
    bool m_hasStarted = false;
    backend::Backoff m_authRetry{authRetryRule};
};

} // namespace fenlark::insights
