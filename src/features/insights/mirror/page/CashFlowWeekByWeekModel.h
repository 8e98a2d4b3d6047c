#pragma once

#include "features/insights/mirror/page/CashFlowMirrorChartModel.h"
#include "features/insights/mirror/page/CashFlowPeriodCategoriesModel.h"
#include "features/insights/records/CashFlowDashboards.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace fenlark::insights {

struct WeekPillRow;

// "Week by week": the month's weekly buckets as a mirror chart, a pill per week and, under
// them, the chosen week's spending categories or a line saying why there are none. The section
// keeps no choice of its own: a pill or a bar asks for a week through bucketPicked, and the owner
// passes the chosen key back with the weeks. Main thread only.
class CashFlowWeekByWeekModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cash-flow page")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY changed FINAL)
    Q_PROPERTY(QString pillsLabel READ pillsLabel CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::CashFlowMirrorChartModel *chart READ chart CONSTANT FINAL)
    // Roles: key, label, isSelected.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *pills READ pills CONSTANT FINAL)
    Q_PROPERTY(Detail detail READ detail NOTIFY changed FINAL)
    Q_PROPERTY(QString detailText READ detailText NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::insights::CashFlowPeriodCategoriesModel *categories READ categories CONSTANT FINAL)

public:
    // What shows under the pills: nothing (no weeks), the hint to pick a week, the chosen
    // week's categories, or the line that it had no spending.
    enum class Detail { None, Hint, Categories, NoSpending };
    Q_ENUM(Detail)

    explicit CashFlowWeekByWeekModel(QObject *parent = nullptr);

    // The month's weeks in display order, the month's date range text and the chosen week.
    void setWeeks(std::vector<CashFlowBucket> buckets, QString rangeText, std::optional<QString> selectedKey);

    QString title() const;
    QString rangeText() const { return m_rangeText; }
    QString pillsLabel() const;
    CashFlowMirrorChartModel *chart() const { return m_chart; }
    listmodel::KeyedListModel *pills() const;
    Detail detail() const { return m_detail; }
    QString detailText() const;
    CashFlowPeriodCategoriesModel *categories() const { return m_categories; }
    // The chosen week: the first bucket with the selected key; none without a key or a match.
    const CashFlowBucket *chosenWeek() const;

    // A pill was chosen.
    Q_INVOKABLE void select(const QString &key);

Q_SIGNALS:
    void changed();
    void bucketPicked(const QString &key);
    void categoryOpened(const QString &categoryId);

private:
    std::vector<CashFlowBucket> m_buckets;
    QString m_rangeText;
    std::optional<QString> m_selectedKey;
    Detail m_detail = Detail::None;
    CashFlowMirrorChartModel *m_chart;
    listmodel::KeyedList<WeekPillRow> *m_pills;
    CashFlowPeriodCategoriesModel *m_categories;
};

} // namespace fenlark::insights
