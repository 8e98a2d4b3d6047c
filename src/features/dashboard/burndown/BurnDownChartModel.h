#pragma once

#include "features/dashboard/burndown/BurnDownGeometry.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace fenlark::dashboard {

// Everything BurnDownChart.qml draws, computed from its plain inputs: the daily points (a
// list of Qt.point(day, amount) or {day, amount}, from the 1st to today), the budget, today's
// day, the days of the month, the short month name and the plot width.
class BurnDownChartModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal budget READ budget WRITE setBudget NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int day READ day WRITE setDay NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int daysInMonth READ daysInMonth WRITE setDaysInMonth NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString monthShort READ monthShort WRITE setMonthShort NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY inputsChanged FINAL)

    Q_PROPERTY(QList<QPointF> linePoints READ linePoints NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QList<QPointF> pacePoints READ pacePoints NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal last READ last NOTIFY geometryChanged FINAL)
    Q_PROPERTY(bool hasBudget READ hasBudget NOTIFY geometryChanged FINAL)
    Q_PROPERTY(bool overBudget READ overBudget NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal topValue READ topValue NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal dayDomainMax READ dayDomainMax NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal todayX READ todayX NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal crossX READ crossX NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal dotY READ dotY NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal badgeRight READ badgeRight NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal badgeTop READ badgeTop NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QString overText READ overText NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QString startLabel READ startLabel NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QString endLabel READ endLabel NOTIFY geometryChanged FINAL)
    Q_PROPERTY(bool todayIsLastDay READ todayIsLastDay NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal todayLabelX READ todayLabelX NOTIFY geometryChanged FINAL)
    Q_PROPERTY(bool crossingLabelShown READ crossingLabelShown NOTIFY geometryChanged FINAL)
    Q_PROPERTY(qreal crossingLabelX READ crossingLabelX NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QString crossingLabel READ crossingLabel NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QString budgetLegend READ budgetLegend NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QString accessibilityLabel READ accessibilityLabel NOTIFY geometryChanged FINAL)

public:
    using QObject::QObject;

    QVariantList points() const { return m_pointsInput; }
    void setPoints(const QVariantList &points);
    qreal budget() const { return m_budget; }
    void setBudget(qreal budget);
    int day() const { return m_day; }
    void setDay(int day);
    int daysInMonth() const { return m_daysInMonth; }
    void setDaysInMonth(int days);
    QString monthShort() const { return m_monthShort; }
    void setMonthShort(const QString &month);
    qreal width() const { return m_width; }
    void setWidth(qreal width);

    const burndown::BurnDownGeometry &geometry() const { return m_geometry; }
    QList<QPointF> linePoints() const { return m_points; }
    QList<QPointF> pacePoints() const;
    qreal last() const { return m_geometry.last; }
    bool hasBudget() const { return m_budget > 0; }
    bool overBudget() const { return m_geometry.overBudget; }
    qreal topValue() const { return m_geometry.topValue; }
    qreal dayDomainMax() const { return m_geometry.dayDomainMax; }
    qreal todayX() const { return m_geometry.todayX; }
    qreal crossX() const { return m_geometry.crossX; }
    qreal dotY() const { return m_geometry.dotY; }
    qreal badgeRight() const { return m_geometry.badgeRight; }
    qreal badgeTop() const { return m_geometry.badgeTop; }
    QString overText() const;
    QString startLabel() const;
    QString endLabel() const;
    bool todayIsLastDay() const { return m_geometry.todayIsLastDay; }
    qreal todayLabelX() const { return m_width * m_geometry.todayFraction; }
    bool crossingLabelShown() const { return m_geometry.crossingLabelFraction.has_value(); }
    qreal crossingLabelX() const { return m_width * m_geometry.crossingLabelFraction.value_or(0); }
    QString crossingLabel() const;
    QString budgetLegend() const;
    QString accessibilityLabel() const;

    // Process-wide: whether a chart has started its reveal since launch. A chart starts revealed
    // when one has, so only the first chart shown after launch plays it.
    Q_INVOKABLE bool revealPlayed() const;
    Q_INVOKABLE void markRevealPlayed();

Q_SIGNALS:
    void inputsChanged();
    void geometryChanged();

private:
    void recompute();

    QVariantList m_pointsInput;
    QList<QPointF> m_points;
    qreal m_budget = 0;
    int m_day = 1;
    int m_daysInMonth = 30;
    QString m_monthShort;
    qreal m_width = 0;
    burndown::BurnDownGeometry m_geometry;
};

} // namespace fenlark::dashboard
