#pragma once

#include "features/dashboard/burndown/rules/BurnDownGeometry.h"
#include "platform/charts/PlotValues.h"
#include "ui/page/SectionObject.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace fenlark::dashboard {

struct BurnDownChartValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QList<QPointF>, linePoints);
    // From nothing on the 1st to the whole budget on the month's last day.
    FENLARK_VALUE(QList<QPointF>, pacePoints);
    FENLARK_VALUE(qreal, last);
    FENLARK_VALUE(bool, hasBudget);
    FENLARK_VALUE(bool, overBudget);
    // The plot box: days 1 to the month's last across, nothing to the top value up.
    FENLARK_VALUE(fenlark::charts::PlotValues, frame);
    FENLARK_VALUE(qreal, todayX);
    FENLARK_VALUE(qreal, crossX);
    FENLARK_VALUE(qreal, dotY);
    FENLARK_VALUE(qreal, badgeRight);
    FENLARK_VALUE(qreal, badgeTop);
    FENLARK_VALUE(QString, overText);
    FENLARK_VALUE(QString, startLabel);
    FENLARK_VALUE(QString, endLabel);
    FENLARK_VALUE(bool, todayIsLastDay);
    FENLARK_VALUE(qreal, todayLabelX);
    FENLARK_VALUE(bool, crossingLabelShown);
    FENLARK_VALUE(qreal, crossingLabelX);
    FENLARK_VALUE(QString, crossingLabel);
    FENLARK_VALUE(QString, budgetLegend);
    FENLARK_VALUE(QString, accessibilityLabel);
    bool operator==(const BurnDownChartValues &) const = default;
};

// Everything BurnDownChart.qml draws, computed from its plain inputs: the daily points (a
// list of Qt.point(day, amount) or {day, amount}, from the 1st to today), the budget, today's
// day, the days of the month, the short month name and the plot width. The chart makes it, so
// it is a QML element and not a page's section; its values are a section's all the same.
class BurnDownChartModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<BurnDownChartModel, BurnDownChartValues>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal budget READ budget WRITE setBudget NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int day READ day WRITE setDay NOTIFY inputsChanged FINAL)
    Q_PROPERTY(int daysInMonth READ daysInMonth WRITE setDaysInMonth NOTIFY inputsChanged FINAL)
    // "yyyy-MM": the month the days belong to.
    Q_PROPERTY(QString monthKey READ monthKey WRITE setMonthKey NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY inputsChanged FINAL)
    // The day labels' font (the emphasised one, the wider), which they are measured in so that
    // the crossing label keeps clear of the others.
    Q_PROPERTY(QFont labelFont READ labelFont WRITE setLabelFont NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::dashboard::BurnDownChartValues values READ values NOTIFY changed FINAL)

public:
    explicit BurnDownChartModel(QObject *parent = nullptr);

    QVariantList points() const { return m_pointsInput; }
    void setPoints(const QVariantList &points);
    qreal budget() const { return m_budget; }
    void setBudget(qreal budget);
    int day() const { return m_day; }
    void setDay(int day);
    int daysInMonth() const { return m_daysInMonth; }
    void setDaysInMonth(int days);
    QString monthKey() const { return m_monthKey; }
    void setMonthKey(const QString &month);
    qreal width() const { return m_width; }
    void setWidth(qreal width);
    QFont labelFont() const { return m_labelFont; }
    void setLabelFont(const QFont &font);

    const burndown::BurnDownGeometry &geometry() const { return m_geometry; }

    // Process-wide: whether a chart has started its reveal since launch. A chart starts revealed
    // when one has, so only the first chart shown after launch plays it.
    Q_INVOKABLE bool revealPlayed() const;
    Q_INVOKABLE void markRevealPlayed();

Q_SIGNALS:
    void inputsChanged();

private:
    void recompute();
    void update();
    QString startLabel() const;
    QString endLabel() const;
    QString crossingLabel(int day) const;
    // "Mar 5": the day of the month the chart draws.
    QString dayText(int day) const;

    QVariantList m_pointsInput;
    QList<QPointF> m_points;
    qreal m_budget = 0;
    int m_day = 1;
    int m_daysInMonth = 30;
    QString m_monthKey;
    qreal m_width = 0;
    QFont m_labelFont;
    burndown::BurnDownGeometry m_geometry;
};

} // namespace fenlark::dashboard
