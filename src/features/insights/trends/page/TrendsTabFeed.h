#pragma once

#include "features/insights/records/AnalyticsDashboardPayload.h"
#include "features/insights/records/CashFlowDashboards.h"
#include "features/insights/records/TrendComparisons.h"

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace fenlark::insights {

class TrendSignalsModel;
class TrendsOverTimeModel;
class TrendsTabModel;

// What the trends tab reads of the analytics feed, with the day it shows.
struct TrendsTabFeedInput
{
    std::string dayKey; // "yyyy-MM-dd"
    std::optional<AnalyticsDashboardPayload> dashboard;
    std::optional<TrendComparisons> trends;
    std::optional<std::map<std::string, CashFlowDashboard>> overTime;
};

// The trends tab's sections over the feed's values: the tab's choices with its hero and change
// sections, the over-time section and this month's signals with the running total. Every section's state is its own and starts afresh with a new one of these: the tab's
// view makes one each time it is made. Main thread only.
class TrendsTabFeed : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the analytics page")
    Q_MOC_INCLUDE("features/insights/trends/page/TrendSignalsModel.h")
    Q_MOC_INCLUDE("features/insights/trends/page/TrendsOverTimeModel.h")
    Q_MOC_INCLUDE("features/insights/trends/page/TrendsTabModel.h")
    Q_PROPERTY(fenlark::insights::TrendsTabModel *tab READ tab CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::TrendsOverTimeModel *overTime READ overTime CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::TrendSignalsModel *thisMonth READ thisMonth CONSTANT FINAL)

public:
    // `today`: the current date for the month view and for day keys that do not read.
    explicit TrendsTabFeed(std::function<QDate()> today, QObject *parent = nullptr);

    void setInput(TrendsTabFeedInput input);
    void setTwoColumns(bool twoColumns);

    TrendsTabModel *tab() const { return m_tab; }
    TrendsOverTimeModel *overTime() const { return m_overTime; }
    TrendSignalsModel *thisMonth() const { return m_thisMonth; }

Q_SIGNALS:
    // A category row of any section, or the categories page from this month's signals.
    void categoryOpened(const QString &categoryId);
    void categoriesOpened();

private:
    void feedSections();

    std::function<QDate()> m_today;
    std::string m_dayKey;
    std::optional<std::string> m_previousMonth;
    TrendsTabModel *m_tab;
    TrendsOverTimeModel *m_overTime;
    TrendSignalsModel *m_thisMonth;
};

} // namespace fenlark::insights
