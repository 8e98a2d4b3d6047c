#pragma once

#include "backend/records/BackendConnectionState.h"
#include "backend/records/UpcomingRecurringPage.h"
#include "features/insights/records/CashFlowDashboards.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

namespace fenlark::platform {
class DayClock;
}

namespace fenlark::insights {

class AnalyticsStore;
class CashFlowFlowSectionModel;
class CashFlowHeroModel;
class CashFlowPageServices;
class CashFlowSixMonthsModel;
class CashFlowThisMonthModel;
class CashFlowWeekByWeekModel;
class CashFlowStore;
class InsightsPeriod;
class KnownMonthsFeeder;

// The header rebuilds its actions only when the pending flag or the month asked for changed.
struct CashFlowHeaderToken
{
    bool pending = false;
    QString month;

    bool operator==(const CashFlowHeaderToken &) const = default;
};

// The path that opens the categories page on one category; the id is percent-encoded, so one
// holding "&", "#" or "=" opens that category and nothing else.
QString categoryLinkPath(const QString &categoryId);

// The cash-flow page: which body it shows (the sections, the error block, the skeleton), the
// month it names and whether that is today's, one or two columns from the window's width, the
// header's loading note and token, which sections appear, the six-month bar picked in a month,
// and the records the sections read. Shown, it starts the household's store on the period's
// month; from then on a new month goes to the store, and a connection that comes back reloads
// a store that has nothing to show for a failure. It keeps the period's known months equal to
// the analytics store's. It owns the sections' models and hands each the store's records on every
// change; their actions come back here (a week to the store, a category or Recurring to the
// navigator, a six-month bar to the pick). Main thread only.
class CashFlowPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cash-flow page")
    Q_MOC_INCLUDE("features/insights/cashflow/page/CashFlowHeroModel.h")
    Q_MOC_INCLUDE("features/insights/store/InsightsPeriod.h")
    Q_MOC_INCLUDE("features/insights/flow/page/CashFlowFlowSectionModel.h")
    Q_MOC_INCLUDE("features/insights/mirror/page/CashFlowWeekByWeekModel.h")
    Q_MOC_INCLUDE("features/insights/mirror/page/CashFlowSixMonthsModel.h")
    Q_MOC_INCLUDE("features/insights/runway/page/CashFlowThisMonthModel.h")
    Q_PROPERTY(Body body READ body NOTIFY changed FINAL)
    Q_PROPERTY(QString displayMonth READ displayMonthText NOTIFY changed FINAL)
    Q_PROPERTY(bool isCurrentMonth READ isCurrentMonth NOTIFY changed FINAL)
    Q_PROPERTY(QString monthName READ monthName NOTIFY changed FINAL)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY changed FINAL)
    Q_PROPERTY(bool isTwoColumn READ isTwoColumn NOTIFY changed FINAL)
    Q_PROPERTY(bool pending READ pending NOTIFY changed FINAL)
    Q_PROPERTY(qreal sectionsOpacity READ sectionsOpacity NOTIFY changed FINAL)
    Q_PROPERTY(QVariant headerToken READ headerTokenValue NOTIFY changed FINAL)
    Q_PROPERTY(QString loadingMonthName READ loadingMonthName NOTIFY changed FINAL)
    Q_PROPERTY(bool showsHistoryPendingNote READ showsHistoryPendingNote NOTIFY changed FINAL)
    Q_PROPERTY(bool showsThisMonth READ showsThisMonth NOTIFY changed FINAL)
    Q_PROPERTY(bool showsSixMonths READ showsSixMonths NOTIFY changed FINAL)
    Q_PROPERTY(QString pickedSixMonthKey READ pickedSixMonthKeyText NOTIFY changed FINAL)
    Q_PROPERTY(QString errorTitle READ errorTitle CONSTANT FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed FINAL)
    Q_PROPERTY(QString retryLabel READ retryLabel CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::InsightsPeriod *period READ period CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::CashFlowHeroModel *hero READ hero CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::CashFlowFlowSectionModel *flow READ flow CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::CashFlowWeekByWeekModel *weekByWeek READ weekByWeek CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::CashFlowSixMonthsModel *sixMonths READ sixMonths CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::CashFlowThisMonthModel *thisMonth READ thisMonth CONSTANT FINAL)

public:
    enum class Body { Empty, Sections, Error, Skeleton };
    Q_ENUM(Body)

    static constexpr qreal kInitialWindowWidth = 1440;
    static constexpr qreal kTwoColumnWidth = 1280;

    struct Dependencies
    {
        CashFlowPageServices *services = nullptr;
        // The household's store; none: the page draws nothing.
        CashFlowStore *store = nullptr;
        InsightsPeriod *period = nullptr;
        // Whose known months the period offers; none: the period keeps its own.
        AnalyticsStore *analytics = nullptr;
        // Today, moving on at midnight; none: one of the page's own on the system clock.
        platform::DayClock *dayClock = nullptr;
    };

    explicit CashFlowPageModel(Dependencies dependencies, QObject *parent = nullptr);
    ~CashFlowPageModel() override;

    // The adapter calls it when the connection, the recurring series or the categories changed.
    void servicesChanged();

    Body body() const;
    // The dashboard's month, else the month asked for.
    std::string displayMonth() const;
    QString displayMonthText() const { return QString::fromStdString(displayMonth()); }
    std::string todayKey() const;
    bool isCurrentMonth() const { return displayMonth() == todayKey(); }
    // "June" of the month shown; a key that is not "yyyy-MM" as it is.
    QString monthName() const;
    qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);
    bool isTwoColumn() const { return m_windowWidth >= kTwoColumnWidth; }
    // Another month's dashboard stands in while the month asked for loads.
    bool pending() const;
    qreal sectionsOpacity() const { return pending() ? 0.5 : 1.0; }
    CashFlowHeaderToken headerToken() const;
    QVariant headerTokenValue() const { return QVariant::fromValue(headerToken()); }
    // The loading note and the skeleton name the month asked for; the hero the month shown.
    QString loadingMonthName() const;
    bool showsHistoryPendingNote() const;
    bool showsThisMonth() const { return isCurrentMonth(); }
    bool showsSixMonths() const { return sixMonthDashboard() != nullptr; }
    // The bar picked while this month was shown; none in any other month.
    std::optional<QString> pickedSixMonthKey() const;
    QString pickedSixMonthKeyText() const { return pickedSixMonthKey().value_or(QString()); }
    QString errorTitle() const;
    QString errorText() const;
    QString retryLabel() const;

    // The shared month the header's navigator steps.
    InsightsPeriod *period() const { return m_period; }
    // The sections, fed from the store on every change.
    CashFlowHeroModel *hero() const { return m_hero; }
    CashFlowFlowSectionModel *flow() const { return m_flow; }
    CashFlowWeekByWeekModel *weekByWeek() const { return m_weekByWeek; }
    CashFlowSixMonthsModel *sixMonths() const { return m_sixMonths; }
    CashFlowThisMonthModel *thisMonth() const { return m_thisMonth; }

    // What the sections read; null or none while the store has none.
    const CashFlowDashboard *dashboard() const;
    const CashFlowDashboard *sixMonthDashboard() const;
    const std::optional<CashFlowIntel> &intel() const;
    const std::optional<records::UpcomingRecurringPage> &upcoming() const;
    std::optional<std::string> selectedBucketKey() const;
    // The hero's typical month: the kept history's mean, for the current month only.
    std::optional<double> typicalKept() const;
    CashFlowStore *store() const { return m_store; }
    bool isShown() const { return m_shown; }

    // The page came on screen (starts the store on the period's month) or went.
    Q_INVOKABLE void setShown(bool shown);
    // "Try again" under the failure.
    Q_INVOKABLE void retry();
    // A week tapped: picks it, or clears the pick when it was the picked one.
    Q_INVOKABLE void selectBucket(const QString &key);
    // A six-month bar tapped: picks it for the month shown, or clears the pick when it was the
    // picked one; an empty key clears it.
    Q_INVOKABLE void tapSixMonth(const QString &key);
    Q_INVOKABLE void openCategory(const QString &categoryId);
    Q_INVOKABLE void openRecurring();

Q_SIGNALS:
    void changed();

private:
    struct SixMonthPick
    {
        std::string month;
        QString key;
    };

    void periodMonthChanged();
    // The store or the day moved on: the sections get their records anew.
    void storeChanged();
    void feedSections();
    void feedThisMonth();
    void pickSixMonth(const std::optional<QString> &key);

    CashFlowPageServices *m_services = nullptr;
    QPointer<CashFlowStore> m_store;
    QPointer<InsightsPeriod> m_period;
    platform::DayClock *m_dayClock = nullptr;
    KnownMonthsFeeder *m_knownMonths = nullptr;
    CashFlowHeroModel *m_hero = nullptr;
    CashFlowFlowSectionModel *m_flow = nullptr;
    CashFlowWeekByWeekModel *m_weekByWeek = nullptr;
    CashFlowSixMonthsModel *m_sixMonths = nullptr;
    CashFlowThisMonthModel *m_thisMonth = nullptr;
    qreal m_windowWidth = kInitialWindowWidth;
    std::optional<SixMonthPick> m_pickedSixMonth;
    std::optional<records::BackendConnectionState::Kind> m_connection;
    bool m_shown = false;
};

} // namespace fenlark::insights

Q_DECLARE_METATYPE(fenlark::insights::CashFlowHeaderToken)
