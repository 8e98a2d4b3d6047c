#pragma once

#include "features/dashboard/burndown/BurnDownGeometry.h"
#include "ui/page/SectionObject.h"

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
    Q_PROPERTY(QList<QPointF> linePoints MEMBER linePoints)
    // From nothing on the 1st to the whole budget on the month's last day.
    Q_PROPERTY(QList<QPointF> pacePoints MEMBER pacePoints)
    Q_PROPERTY(qreal last MEMBER last)
    Q_PROPERTY(bool hasBudget MEMBER hasBudget)
    Q_PROPERTY(bool overBudget MEMBER overBudget)
    Q_PROPERTY(qreal topValue MEMBER topValue)
    Q_PROPERTY(qreal dayDomainMax MEMBER dayDomainMax)
    Q_PROPERTY(qreal todayX MEMBER todayX)
    Q_PROPERTY(qreal crossX MEMBER crossX)
    Q_PROPERTY(qreal dotY MEMBER dotY)
    Q_PROPERTY(qreal badgeRight MEMBER badgeRight)
    Q_PROPERTY(qreal badgeTop MEMBER badgeTop)
    Q_PROPERTY(QString overText MEMBER overText)
    Q_PROPERTY(QString startLabel MEMBER startLabel)
    Q_PROPERTY(QString endLabel MEMBER endLabel)
    Q_PROPERTY(bool todayIsLastDay MEMBER todayIsLastDay)
    Q_PROPERTY(qreal todayLabelX MEMBER todayLabelX)
    Q_PROPERTY(bool crossingLabelShown MEMBER crossingLabelShown)
    Q_PROPERTY(qreal crossingLabelX MEMBER crossingLabelX)
    Q_PROPERTY(QString crossingLabel MEMBER crossingLabel)
    Q_PROPERTY(QString budgetLegend MEMBER budgetLegend)
    Q_PROPERTY(QString accessibilityLabel MEMBER accessibilityLabel)

public:
    QList<QPointF> linePoints;
    QList<QPointF> pacePoints;
    qreal last = 0;
    bool hasBudget = false;
    bool overBudget = false;
    qreal topValue = 0;
    qreal dayDomainMax = 0;
    qreal todayX = 0;
    qreal crossX = 0;
    qreal dotY = 0;
    qreal badgeRight = 0;
    qreal badgeTop = 0;
    QString overText;
    QString startLabel;
    QString endLabel;
    bool todayIsLastDay = false;
    qreal todayLabelX = 0;
    bool crossingLabelShown = false;
    qreal crossingLabelX = 0;
    QString crossingLabel;
    QString budgetLegend;
    QString accessibilityLabel;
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
    Q_PROPERTY(QString monthShort READ monthShort WRITE setMonthShort NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY inputsChanged FINAL)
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
    QString monthShort() const { return m_monthShort; }
    void setMonthShort(const QString &month);
    qreal width() const { return m_width; }
    void setWidth(qreal width);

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
