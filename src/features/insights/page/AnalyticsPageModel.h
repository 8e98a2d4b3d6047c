#pragma once

#include "features/insights/page/AnalyticsOverviewModel.h"
#include "features/insights/page/AnalyticsPageRules.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace fenlark::backend {
class BackendCalls;
}

namespace fenlark::investments {
class InvestmentValues;
}

namespace fenlark::platform {
class DayClock;
}

namespace fenlark::insights {

class AnalyticsFeed;
class AnalyticsPageServices;
class AnalyticsStore;
class InsightsPeriod;
class KnownMonthsFeeder;
class PlanVsActualChartModel;
class TrendsTabFeed;

// The analytics page: its tab, the width of its content column and whether that holds two
// columns, the overview (fed from the store, the feed's net worth and the connection) with its
// plan-versus-actual chart, and the header's loading note and token. Shown, it starts the
// household's store on the period's month, takes a link's request for the trends and starts its
// own feed for today; from then on a new month goes to the store, a new tab or day to the feed,
// and a connection that comes back reloads a failed store and re-arms the feed's failures. It
// keeps the period's known months equal to the store's. Main thread only.
class AnalyticsPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the analytics page")
    Q_MOC_INCLUDE("features/insights/page/AnalyticsFeed.h")
    Q_MOC_INCLUDE("features/insights/chart/page/PlanVsActualChartModel.h")
    Q_MOC_INCLUDE("features/insights/store/AnalyticsStore.h")
    Q_MOC_INCLUDE("features/insights/store/InsightsPeriod.h")
    Q_MOC_INCLUDE("features/insights/trends/page/TrendsTabFeed.h")
    Q_PROPERTY(fenlark::insights::tab::AnalyticsTab tab READ tab WRITE setTab NOTIFY tabChanged FINAL)
    Q_PROPERTY(QVariantList tabOptions READ tabOptions CONSTANT FINAL)
    Q_PROPERTY(QString tabsAccessibleLabel READ tabsAccessibleLabel CONSTANT FINAL)
    Q_PROPERTY(qreal contentWidth READ contentWidth WRITE setContentWidth NOTIFY contentWidthChanged FINAL)
    Q_PROPERTY(bool twoColumns READ twoColumns NOTIFY twoColumnsChanged FINAL)
    Q_PROPERTY(fenlark::insights::AnalyticsOverviewModel *overviewModel READ overviewModel CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::PlanVsActualChartModel *planVsActual READ planVsActual CONSTANT FINAL)
    Q_PROPERTY(QString monthName READ monthName NOTIFY monthNameChanged FINAL)
    Q_PROPERTY(bool showsPendingMonth READ showsPendingMonth NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString pendingMonth READ pendingMonthText NOTIFY headerChanged FINAL)
    Q_PROPERTY(QVariant headerToken READ headerTokenValue NOTIFY headerChanged FINAL)
    Q_PROPERTY(QString dayKey READ dayKeyText NOTIFY dayKeyChanged FINAL)
    Q_PROPERTY(fenlark::insights::InsightsPeriod *period READ period CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::AnalyticsStore *store READ store CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::AnalyticsFeed *feed READ feed CONSTANT FINAL)

public:
    struct Dependencies
    {
        AnalyticsPageServices *services = nullptr;
        // The household's store; none: the overview stays on its placeholder.
        AnalyticsStore *store = nullptr;
        InsightsPeriod *period = nullptr;
        // Today, moving on at midnight; none: one of the page's own on the system clock.
        platform::DayClock *dayClock = nullptr;
        // The household's investment values, started with their history while the page shows;
        // none: the "Investments" figure stays out.
        investments::InvestmentValues *investments = nullptr;
        backend::BackendCalls *calls = nullptr;
    };

    explicit AnalyticsPageModel(Dependencies dependencies, QObject *parent = nullptr);
    ~AnalyticsPageModel() override;

    // The adapter calls it when anything the services give changed.
    void servicesChanged();

    AnalyticsTab tab() const { return m_tab; }
    void setTab(AnalyticsTab tab);
    QVariantList tabOptions() const;
    QString tabsAccessibleLabel() const;
    qreal contentWidth() const { return m_contentWidth; }
    void setContentWidth(qreal width);
    bool twoColumns() const { return showsTwoColumns(m_contentWidth); }

    AnalyticsOverviewModel *overviewModel() const { return m_overview; }
    PlanVsActualChartModel *planVsActual() const { return m_planVsActual; }
    AnalyticsOverviewModel::State overview() const { return m_overview->state(); }
    bool dimmed() const { return m_overview->dimmed(); }
    bool historyPending() const { return m_overview->historyPending(); }
    // The selected month's name, for the header's navigator.
    QString monthName() const;

    std::optional<QString> pendingMonth() const;
    bool showsPendingMonth() const { return pendingMonth().has_value(); }
    QString pendingMonthText() const { return pendingMonth().value_or(QString()); }
    AnalyticsHeaderToken headerToken() const { return {m_tab, pendingMonth()}; }
    QVariant headerTokenValue() const { return QVariant::fromValue(headerToken()); }

    const std::string &dayKey() const { return m_dayKey; }
    QString dayKeyText() const { return QString::fromStdString(m_dayKey); }
    InsightsPeriod *period() const { return m_period; }
    AnalyticsStore *store() const { return m_store; }
    AnalyticsFeed *feed() const { return m_feed; }
    bool isShown() const { return m_shown; }

    // The page came on screen (starts the store and the feed, takes a request for the trends)
    // or went.
    Q_INVOKABLE void setShown(bool shown);
    // "Try again" under the failure.
    Q_INVOKABLE void retry();
    // A watch item or a slice: its side panel; an id the facade does not know opens the
    // categories section. An empty id does nothing.
    Q_INVOKABLE void openCategory(const QString &categoryId);
    Q_INVOKABLE void openCategories();
    Q_INVOKABLE void openAccounts();
    Q_INVOKABLE void openInvestments();

    // The trends tab's sections over the feed and today, in step with the page's columns, their
    // category rows opening as the overview's do; owned by `owner` (the tab's view), so a tab
    // made again starts on its first choices.
    Q_INVOKABLE fenlark::insights::TrendsTabFeed *makeTrendsTab(QObject *owner);

Q_SIGNALS:
    void tabChanged();
    void contentWidthChanged();
    void twoColumnsChanged();
    void monthNameChanged();
    void headerChanged();
    void dayKeyChanged();

private:
    void consumePendingTrends();
    void startFeed();
    void dayChanged();
    void storeChanged();
    void monthChanged();
    void feedOverview();
    void publishHeader();

    AnalyticsPageServices *m_services = nullptr;
    QPointer<AnalyticsStore> m_store;
    QPointer<investments::InvestmentValues> m_investments;
    QPointer<backend::BackendCalls> m_calls;
    QPointer<InsightsPeriod> m_period;
    platform::DayClock *m_dayClock = nullptr;
    AnalyticsFeed *m_feed = nullptr;
    AnalyticsOverviewModel *m_overview = nullptr;
    PlanVsActualChartModel *m_planVsActual = nullptr;
    KnownMonthsFeeder *m_knownMonths = nullptr;

    AnalyticsTab m_tab = AnalyticsTab::Overview;
    qreal m_contentWidth = kInitialContentWidth;
    std::string m_dayKey;
    bool m_shown = false;
    bool m_connected = false;
    // What the header showed last, to tell only of changes.
    AnalyticsHeaderToken m_lastToken;
};

} // namespace fenlark::insights
