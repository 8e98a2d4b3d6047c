#pragma once

#include "features/insights/records/AnalyticsDashboardPayload.h"
#include "features/insights/records/TrendComparisons.h"
#include "features/insights/rules/MonthAnalytics.h"
#include "features/insights/rules/TrendWindows.h"
#include "features/insights/trends/page/TrendChangesModel.h"
#include "features/insights/trends/page/TrendComparisonChartModel.h"
#include "features/insights/trends/rules/TrendsHeroRules.h"
#include "platform/listmodel/KeyedListModel.h"
#include "ui/page/PageTone.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>

namespace fenlark::insights {

struct TrendWindowPillRow;
struct TrendStatRow;

// What the trends tab reads of the analytics feed, with the day it shows.
struct TrendsTabInput
{
    std::string dayKey; // "yyyy-MM-dd"
    std::optional<AnalyticsDashboardPayload> dashboard;
    std::optional<TrendComparisons> trends;
};

// The trends tab's view state (window, basis, metric) and what follows from it over the feed's
// values: the placeholder while the dashboard or the comparisons are missing, the hero's texts
// and stat cells for the selected window, and the change sections fed that window. The choices
// survive new feed values; the tab makes a new model when it is made again. Main thread only.
class TrendsTabModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the analytics page")
    Q_PROPERTY(int windowId READ windowId NOTIFY choiceChanged FINAL)
    Q_PROPERTY(int basis READ basis NOTIFY choiceChanged FINAL)
    Q_PROPERTY(bool basisAllowed READ basisAllowed NOTIFY choiceChanged FINAL)
    Q_PROPERTY(int basisSelection READ basisSelection NOTIFY choiceChanged FINAL)
    Q_PROPERTY(QVariantList basisOptions READ basisOptions NOTIFY choiceChanged FINAL)
    Q_PROPERTY(int metric READ metric NOTIFY choiceChanged FINAL)
    Q_PROPERTY(QVariantList metricOptions READ metricOptions CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *windowPills READ windowPills CONSTANT FINAL)
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY choiceChanged FINAL)
    Q_PROPERTY(bool twoColumns READ twoColumns WRITE setTwoColumns NOTIFY twoColumnsChanged FINAL)
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY changed FINAL)
    Q_PROPERTY(int skeletonColumns READ skeletonColumns NOTIFY twoColumnsChanged FINAL)
    Q_PROPERTY(QVariantList skeletonCells READ skeletonCells NOTIFY twoColumnsChanged FINAL)
    Q_PROPERTY(bool hasHero READ hasHero NOTIFY changed FINAL)
    Q_PROPERTY(QString heroHeader READ heroHeader NOTIFY changed FINAL)
    Q_PROPERTY(QString heroAccessibleLabel READ heroAccessibleLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed FINAL)
    Q_PROPERTY(QString metricLine READ metricLine NOTIFY changed FINAL)
    Q_PROPERTY(QString changeText READ changeText NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::ui::tone::PageTone changeTone READ changeTone NOTIFY changed FINAL)
    Q_PROPERTY(QString wasLine READ wasLine NOTIFY changed FINAL)
    Q_PROPERTY(QString currentRangeLabel READ currentRangeLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString comparisonRangeLabel READ comparisonRangeLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString caption READ caption NOTIFY changed FINAL)
    Q_PROPERTY(bool cumulative READ cumulative NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *statCells READ statCells CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::TrendComparisonChartModel *chart READ chart CONSTANT FINAL)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::insights::TrendChangesModel *changes READ changes CONSTANT FINAL)

public:
    enum Window {
        Mtd = int(TrendWindowId::Mtd),
        LastMonth = int(TrendWindowId::LastMonth),
        FourWeeks = int(TrendWindowId::FourWeeks),
        TwelveWeeks = int(TrendWindowId::TwelveWeeks),
        Ytd = int(TrendWindowId::Ytd),
        TwelveMonths = int(TrendWindowId::TwelveMonths)
    };
    Q_ENUM(Window)
    enum Basis { Prior = int(TrendBasis::Prior), Year = int(TrendBasis::Year) };
    Q_ENUM(Basis)
    enum Metric { Spend = int(TrendMetric::Spend), Income = int(TrendMetric::Income), Net = int(TrendMetric::Net) };
    Q_ENUM(Metric)

    // `today`: the current date for the month view and for range days that do not read; none:
    // the system's.
    explicit TrendsTabModel(std::function<QDate()> today = {}, QObject *parent = nullptr);

    void setInput(TrendsTabInput input);

    int windowId() const { return int(m_windowId); }
    int basis() const { return int(m_basis); }
    bool basisAllowed() const { return supportsPriorBasis(m_windowId); }
    // The basis the toggle shows: "Last year" alone where the window has no choice.
    int basisSelection() const { return int(basisAllowed() ? m_basis : TrendBasis::Year); }
    QVariantList basisOptions() const;
    int metric() const { return int(m_metric); }
    QVariantList metricOptions() const;
    listmodel::KeyedListModel *windowPills() const;
    QString selectedKey() const { return QString::fromStdString(trendWindowKey(m_windowId, m_basis)); }
    bool twoColumns() const { return m_twoColumns; }
    void setTwoColumns(bool twoColumns);
    bool showsSkeleton() const { return !m_input.dashboard || !m_input.trends; }
    int skeletonColumns() const { return m_twoColumns ? 3 : 2; }
    // One entry per cell of the placeholder grid, true for a card: exactly four cards.
    QVariantList skeletonCells() const;

    bool hasHero() const { return m_hero.has_value(); }
    QString heroHeader() const { return m_hero ? m_hero->header : QString(); }
    QString heroAccessibleLabel() const { return m_hero ? m_hero->accessibleLabel : QString(); }
    QString amountText() const { return m_hero ? m_hero->amountText : QString(); }
    QString metricLine() const { return m_hero ? m_hero->metricLine : QString(); }
    QString changeText() const { return m_hero ? m_hero->changeText : QString(); }
    ui::PageTone changeTone() const { return m_hero ? m_hero->changeTone : ui::PageTone::Muted; }
    QString wasLine() const { return m_hero ? m_hero->wasLine : QString(); }
    QString currentRangeLabel() const { return m_hero ? m_hero->currentRangeLabel : QString(); }
    QString comparisonRangeLabel() const { return m_hero ? m_hero->comparisonRangeLabel : QString(); }
    QString caption() const { return m_hero ? m_hero->caption : QString(); }
    bool cumulative() const { return m_selectedWindow && m_selectedWindow->cumulative; }
    listmodel::KeyedListModel *statCells() const;
    // The hero's chart: the selected window for the metric; nothing without a hero.
    TrendComparisonChartModel *chart() const { return m_chart; }
    bool hasChanges() const { return m_selectedData.has_value(); }
    TrendChangesModel *changes() const { return m_changes; }

    // For the sections drawn beside the hero: the selected window's data and resolved window,
    // the month-to-date window whatever the basis, and the month view.
    const std::optional<TrendWindowData> &selectedData() const { return m_selectedData; }
    const std::optional<ResolvedTrendWindow> &selectedWindow() const { return m_selectedWindow; }
    const std::optional<TrendWindowData> &monthToDateData() const { return m_monthToDate; }
    const std::optional<MonthAnalytics> &monthAnalytics() const { return m_analytics; }

    // A window pill, the basis toggle (ignored where the window has no choice) and the metric
    // toggle; unknown values do nothing.
    Q_INVOKABLE void chooseWindow(int windowId);
    Q_INVOKABLE void chooseBasis(int basis);
    Q_INVOKABLE void chooseMetric(int metric);

Q_SIGNALS:
    void changed();
    void choiceChanged();
    void twoColumnsChanged();

private:
    void rebuild();

    std::function<QDate()> m_today;
    TrendsTabInput m_input;
    TrendWindowId m_windowId = TrendWindowId::Mtd;
    TrendBasis m_basis = TrendBasis::Prior;
    TrendMetric m_metric = TrendMetric::Spend;
    bool m_twoColumns = true;
    std::optional<MonthAnalytics> m_analytics;
    std::optional<TrendWindowData> m_selectedData;
    std::optional<ResolvedTrendWindow> m_selectedWindow;
    std::optional<TrendWindowData> m_monthToDate;
    std::optional<TrendsHeroTexts> m_hero;
    listmodel::KeyedList<TrendWindowPillRow> *m_windowPills;
    listmodel::KeyedList<TrendStatRow> *m_statCells;
    TrendComparisonChartModel *m_chart;
    TrendChangesModel *m_changes;
};

} // namespace fenlark::insights
