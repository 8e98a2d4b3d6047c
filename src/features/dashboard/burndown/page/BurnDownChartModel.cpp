/*
 * Turns the chart's inputs into the values its view draws. A setter ignores an equal value,
 * otherwise stores it, emits inputsChanged and calls recompute, which measures the day labels,
 * asks burnDownGeometry for the layout and ends in update. There the geometry and the texts are
 * packed into one BurnDownChartValues and handed to set. The reveal flag stands apart: it is
 * shared across the process and touches no geometry.
 */
#include "features/dashboard/burndown/page/BurnDownChartModel.h"

#include "ui/DateText.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <QFontMetricsF>
#include <QVariantMap>

#include <cmath>

namespace fenlark::dashboard {

namespace {

// Read and written on the main thread only, like every view.
bool g_revealPlayed = false;

std::optional<QPointF> pointFrom(const QVariant &value)
{
    // A map is kept out of the direct conversion so that {day, amount} is read by its keys below.
    if (value.canConvert<QPointF>() && value.typeId() != QMetaType::QVariantMap)
        return value.toPointF();
    const QVariantMap map = value.toMap();
    if (map.contains(QStringLiteral("day")) && map.contains(QStringLiteral("amount")))
        return QPointF(map.value(QStringLiteral("day")).toDouble(), map.value(QStringLiteral("amount")).toDouble());
    // An entry of neither form gives nothing and setPoints drops it, so m_points can be shorter
    // than the list that was set.
    return std::nullopt;
}

QString chartMoney(double amount)
{
    return ui::MoneyText::full(amount);
}

} // namespace

BurnDownChartModel::BurnDownChartModel(QObject *parent)
    : SectionObject(parent)
{
    recompute();
}

void BurnDownChartModel::setPoints(const QVariantList &points)
{
    // The raw list is what is compared and kept, since points() hands it back as it came.
    if (points == m_pointsInput)
        return;
    m_pointsInput = points;
    m_points.clear();
    m_points.reserve(points.size());
    for (const QVariant &value : points) {
        if (const std::optional<QPointF> point = pointFrom(value))
            m_points.append(*point);
    }
    // Sent before recompute, so a slot run directly by it reads the new input but still the old
    // geometry.
    Q_EMIT inputsChanged();
    recompute();
}

void BurnDownChartModel::setBudget(qreal budget)
{
    if (budget == m_budget)
        return;
    m_budget = budget;
    Q_EMIT inputsChanged();
    recompute();
}

void BurnDownChartModel::setDay(int day)
{
    if (day == m_day)
        return;
    m_day = day;
    Q_EMIT inputsChanged();
    recompute();
}

void BurnDownChartModel::setDaysInMonth(int days)
{
    if (days == m_daysInMonth)
        return;
    m_daysInMonth = days;
    Q_EMIT inputsChanged();
    recompute();
}

void BurnDownChartModel::setMonthKey(const QString &month)
{
    if (month == m_monthKey)
        return;
    m_monthKey = month;
    Q_EMIT inputsChanged();
    recompute();
}

QString BurnDownChartModel::dayText(int day) const
{
    // Day 1 is the month's first date itself, hence the minus one: day 5 adds four days. A key
    // without a valid date yields an empty label, which then measures zero wide.
    const QDate first = ui::DateText::monthOfKey(m_monthKey);
    return first.isValid() ? ui::DateText::day(first.addDays(day - 1)) : QString();
}

void BurnDownChartModel::setWidth(qreal width)
{
    if (width == m_width)
        return;
    m_width = width;
    Q_EMIT inputsChanged();
    recompute();
}

void BurnDownChartModel::setLabelFont(const QFont &font)
{
    if (font == m_labelFont)
        return;
    m_labelFont = font;
    Q_EMIT inputsChanged();
    recompute();
}

QString BurnDownChartModel::startLabel() const
{
    return dayText(1);
}

QString BurnDownChartModel::endLabel() const
{
    return dayText(m_daysInMonth);
}

QString BurnDownChartModel::crossingLabel(int day) const
{
    return QCoreApplication::translate("BurnDownChart", "crossed budget \u00B7 %1").arg(dayText(day));
}

void BurnDownChartModel::recompute()
{
    const QFontMetricsF metrics(m_labelFont);
    // input.points is a span over m_points, not a copy, so the list must stay untouched until both
    // passes are done.
    burndown::BurnDownInput input{m_points, m_budget, m_day, m_daysInMonth, m_width};
    input.startLabelWidth = metrics.horizontalAdvance(startLabel());
    // The view draws the same "today" its QML marks, and at the month's end "today · Mar 31".
    const QString today = QCoreApplication::translate("BurnDownChart", "today");
    input.todayLabelWidth = metrics.horizontalAdvance(today);
    input.endLabelWidth = metrics.horizontalAdvance(m_day >= m_daysInMonth ? today + QStringLiteral(" \u00B7 ") + endLabel()
                                                                           : endLabel());
    m_geometry = burndown::burnDownGeometry(input);
    // The crossing's text names its day, which the first pass finds.
    if (m_geometry.crossingDay) {
        input.crossingLabelWidth = metrics.horizontalAdvance(crossingLabel(*m_geometry.crossingDay));
        // Only the label's width differs in this second pass, and it affects crossingLabelFraction
        // alone, so the crossing day it was measured for stays the same.
        m_geometry = burndown::burnDownGeometry(input);
    }
    update();
}

void BurnDownChartModel::update()
{
    const burndown::BurnDownGeometry &g = m_geometry;
    BurnDownChartValues values;
    values.linePoints = m_points;
    // Two points make the straight line: with 31 days and a budget of 310 it runs from (1, 0) to
    // (31, 310).
    values.pacePoints = {QPointF(1, 0), QPointF(g.dayDomainMax, m_budget)};
    values.last = g.last;
    values.hasBudget = m_budget > 0;
    values.overBudget = g.overBudget;
    values.frame = charts::PlotValues::of(g.frame);
    values.todayX = g.todayX;
    values.crossX = g.crossX;
    values.dotY = g.dotY;
    values.badgeRight = g.badgeRight;
    values.badgeTop = g.badgeTop;
    values.overText = QCoreApplication::translate("BurnDownChart", "%1 over").arg(ui::MoneyText::wholeMagnitude(g.last - m_budget));
    values.startLabel = startLabel();
    values.endLabel = endLabel();
    values.todayIsLastDay = g.todayIsLastDay;
    // Uses the clamped fraction, not todayX: on the 1st with a width of 300 the label goes to 30
    // while todayX is 0.
    values.todayLabelX = m_width * g.todayFraction;
    values.crossingLabelShown = g.crossingLabelFraction.has_value();
    // A hidden label gets 0 here, so crossingLabelShown has to be read before the position.
    values.crossingLabelX = m_width * g.crossingLabelFraction.value_or(0);
    if (g.crossingDay)
        values.crossingLabel = crossingLabel(*g.crossingDay);
    values.budgetLegend = QCoreApplication::translate("BurnDownChart", "Budget %1").arg(ui::MoneyText::wholeMagnitude(m_budget));
    values.accessibilityLabel = m_budget > 0
        ? QCoreApplication::translate("BurnDownChart", "Cumulative spend %1 against %2 budget").arg(chartMoney(g.last), chartMoney(m_budget))
        : QCoreApplication::translate("BurnDownChart", "Cumulative spend %1 this month").arg(chartMoney(g.last));
    set(std::move(values));
}

void BurnDownChartModel::markRevealPlayed()
{
    // Nothing sets it back, so it holds until the process ends.
    g_revealPlayed = true;
}

bool BurnDownChartModel::revealPlayed() const
{
    return g_revealPlayed;
}

} // namespace fenlark::dashboard
