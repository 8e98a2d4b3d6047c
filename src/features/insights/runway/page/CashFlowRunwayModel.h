#pragma once

#include "features/insights/records/CashFlowDashboards.h"
#include "features/insights/runway/page/RunwayChartModel.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::insights {

// The "Checking runway" section: three figures (checking today, safe to spend, projected at the
// month's end), the runway chart once there are two points to draw, and the legend counting the
// recurring series behind the projection. Main thread only.
class CashFlowRunwayModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the this-month section's model")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    // {label (upper case), spoken (label and amount), amount, positive} in order.
    Q_PROPERTY(QVariantList figures READ figures NOTIFY changed FINAL)
    Q_PROPERTY(QString endLabel READ endLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool showsChart READ showsChart NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::insights::RunwayChartModel *chart READ chart CONSTANT FINAL)
    Q_PROPERTY(QString actualKey READ actualKey CONSTANT FINAL)
    Q_PROPERTY(QString projectedKey READ projectedKey NOTIFY changed FINAL)

public:
    struct Figure
    {
        QString label;
        double value = 0;
        bool positive = false;
    };

    explicit CashFlowRunwayModel(QObject *parent = nullptr);

    void setIntel(std::optional<CashFlowIntel> intel);

    QString title() const;
    QVariantList figures() const;
    std::vector<Figure> figureList() const;
    QString endLabel() const { return m_endLabel; }
    bool showsChart() const { return m_intel && m_intel->points.size() >= 2; }
    RunwayChartModel *chart() const { return m_chart; }
    QString actualKey() const;
    QString projectedKey() const;

    // "yyyy-MM-dd" of the month's last day; the day count is checked before it becomes a whole
    // day, and one that is not finite or not a day of a month is read from the month key instead.
    static QString monthEnd(const QString &month, double daysInMonth);

Q_SIGNALS:
    void changed();

private:
    std::optional<CashFlowIntel> m_intel;
    QString m_endLabel;
    RunwayChartModel *m_chart;
};

} // namespace fenlark::insights
