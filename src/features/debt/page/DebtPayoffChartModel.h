#pragma once

#include "features/debt/records/DebtSimulation.h"
#include "features/debt/rules/DebtChartPoints.h"
#include "platform/charts/HoverValues.h"
#include "platform/charts/PlotFrame.h"
#include "platform/charts/PlotValues.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::debt {

// What the payoff chart draws from one simulation: the remaining balance and, scaled onto the
// money axis so that its top tick meets the balance's, the debts still open; the two axes' and
// the months' labels; the three figures under it; and the read-out of the hovered month.
class DebtPayoffChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The debt page makes its chart.")
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed FINAL)
    Q_PROPERTY(QList<QPointF> balancePoints READ balancePoints NOTIFY changed FINAL)
    Q_PROPERTY(QList<QPointF> debtPoints READ debtPoints NOTIFY changed FINAL)
    Q_PROPERTY(int pointCount READ pointCount NOTIFY changed FINAL)
    // The domains from zero and the grid at the money axis' ticks.
    Q_PROPERTY(fenlark::charts::PlotValues frame READ plotValues NOTIFY changed FINAL)
    // {value, label} of the money axis (grid lines there), of the count axis (at the scaled
    // value) and {x, label} of the months.
    Q_PROPERTY(QVariantList balanceTicks READ balanceTicks NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList debtTicks READ debtTicks NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList monthTicks READ monthTicks NOTIFY changed FINAL)
    Q_PROPERTY(QString startText READ startText NOTIFY changed FINAL)
    Q_PROPERTY(QString interestText READ interestText NOTIFY changed FINAL)
    Q_PROPERTY(QString timelineText READ timelineText NOTIFY changed FINAL)
    // The hovered month; its text the remaining balance, its points the balance's mark.
    Q_PROPERTY(fenlark::charts::HoverValues hover READ hoverValues NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QString hoverDebtsText READ hoverDebtsText NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QList<QPointF> hoverDebtMarks READ hoverDebtMarks NOTIFY hoverChanged FINAL)

public:
    explicit DebtPayoffChartModel(QObject *parent = nullptr);

    void apply(const DebtSimulation &simulation, const QString &strategyLabel);

    const std::vector<DebtChartPoint> &points() const { return m_points; }
    double scale() const { return m_scale; }
    QString title() const { return m_title; }
    QString accessibleName() const { return m_accessibleName; }
    const QList<QPointF> &balancePoints() const { return m_balance; }
    const QList<QPointF> &debtPoints() const { return m_debts; }
    int pointCount() const { return int(m_points.size()); }
    charts::PlotValues plotValues() const { return charts::PlotValues::of(m_frame); }
    const QVariantList &balanceTicks() const { return m_balanceTicks; }
    const QVariantList &debtTicks() const { return m_debtTicks; }
    const QVariantList &monthTicks() const { return m_monthTicks; }
    QString startText() const { return m_startText; }
    QString interestText() const { return m_interestText; }
    QString timelineText() const { return m_timelineText; }

    charts::HoverValues hoverValues() const;
    QString hoverDebtsText() const;
    QList<QPointF> hoverDebtMarks() const;
    // The month under the pointer, -1 when it left; clamped to the points there are.
    Q_INVOKABLE void setHoverIndex(int index);

Q_SIGNALS:
    void changed();
    void hoverChanged();

private:
    const DebtChartPoint *hovered() const;

    std::vector<DebtChartPoint> m_points;
    double m_scale = 1;
    // From zero to the last money tick across the months.
    charts::PlotFrame m_frame;
    QString m_title;
    QString m_accessibleName;
    QList<QPointF> m_balance;
    QList<QPointF> m_debts;
    QVariantList m_balanceTicks;
    QVariantList m_debtTicks;
    QVariantList m_monthTicks;
    QString m_startText;
    QString m_interestText;
    QString m_timelineText;
    int m_hoverIndex = -1;
};

} // namespace fenlark::debt
