/*
 * Turns the inputs of a spending chart into its geometry and labels. A setter ignores an unchanged
 * value; otherwise it stores it and emits inputsChanged, and those that affect the shape then call
 * recompute, which renews m_geometry and emits geometryChanged. The labels read that stored
 * geometry. As recomputing happens per setter, the geometry mixes new and old inputs until the
 * last of several has been set.
 */
#include "features/dashboard/burndown/BurnDownChartModel.h"

#include "ui/MoneyText.h"

#include <QVariantMap>

#include <cmath>

namespace fenlark::dashboard {

namespace {

// Read and written on the main thread only, like every view.
bool g_revealPlayed = false;

// Accepts a point or a map with both keys: day 3 and amount 120 give (3, 120). Anything else gives
// none.
std::optional<QPointF> pointFrom(const QVariant &value)
{
    // Maps are kept out of the direct conversion so that their values are looked up by key.
    if (value.canConvert<QPointF>() && value.typeId() != QMetaType::QVariantMap)
        return value.toPointF();
    const QVariantMap map = value.toMap();
    if (map.contains(QStringLiteral("day")) && map.contains(QStringLiteral("amount")))
        return QPointF(map.value(QStringLiteral("day")).toDouble(), map.value(QStringLiteral("amount")).toDouble());
    return std::nullopt;
}

QString chartMoney(double amount)
{
    return ui::MoneyText::full(amount);
}

} // namespace

void BurnDownChartModel::setPoints(const QVariantList &points)
{
    // Compares the raw list, not the parsed points.
    if (points == m_pointsInput)
        return;
    m_pointsInput = points;
    m_points.clear();
    m_points.reserve(points.size());
    for (const QVariant &value : points) {
        // Entries that cannot be read are dropped, so m_points may be shorter than the input.
        if (const std::optional<QPointF> point = pointFrom(value))
            m_points.append(*point);
    }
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

// The month name enters only the labels, so nothing is recomputed, but geometryChanged is still
// emitted.
void BurnDownChartModel::setMonthShort(const QString &month)
{
    if (month == m_monthShort)
        return;
    m_monthShort = month;
    Q_EMIT inputsChanged();
    Q_EMIT geometryChanged();
}

void BurnDownChartModel::setWidth(qreal width)
{
    if (width == m_width)
        return;
    m_width = width;
    Q_EMIT inputsChanged();
    recompute();
}

void BurnDownChartModel::recompute()
{
    // The inputs are matched by position, so their order must follow the fields of the type
    // burnDownGeometry takes.
    m_geometry = burndown::burnDownGeometry({m_points, m_budget, m_day, m_daysInMonth, m_width});
    Q_EMIT geometryChanged();
}

QList<QPointF> BurnDownChartModel::pacePoints() const
{
    // From nothing on the 1st to the whole budget on the month's last day.
    return {QPointF(1, 0), QPointF(m_geometry.dayDomainMax, m_budget)};
}

// The magnitude carries no sign, so the text is true only when spending exceeds the budget: 1120
// against 1000 reads "$120 over".
QString BurnDownChartModel::overText() const
{
    return ui::MoneyText::wholeMagnitude(m_geometry.last - m_budget) + QStringLiteral(" over");
}

QString BurnDownChartModel::startLabel() const
{
    return m_monthShort + QStringLiteral(" 1");
}

QString BurnDownChartModel::endLabel() const
{
    return m_monthShort + QLatin1Char(' ') + QString::number(m_daysInMonth);
}

// Empty when the geometry has no crossing day; day 18 with "Mar" ends in "Mar 18".
QString BurnDownChartModel::crossingLabel() const
{
    if (!m_geometry.crossingDay)
        return {};
    return QStringLiteral("crossed budget \u00B7 ") + m_monthShort + QLatin1Char(' ')
        + QString::number(*m_geometry.crossingDay);
}

QString BurnDownChartModel::budgetLegend() const
{
    return QStringLiteral("Budget ") + ui::MoneyText::wholeMagnitude(m_budget);
}

QString BurnDownChartModel::accessibilityLabel() const
{
    // A budget of zero or less counts as none, and the label then speaks of the month alone.
    if (m_budget > 0) {
        return QStringLiteral("Cumulative spend ") + chartMoney(m_geometry.last) + QStringLiteral(" against ")
            + chartMoney(m_budget) + QStringLiteral(" budget");
    }
    return QStringLiteral("Cumulative spend ") + chartMoney(m_geometry.last) + QStringLiteral(" this month");
}

// The flag belongs to the process, not to this object, so a chart model built later also sees the
// reveal as played.
void BurnDownChartModel::markRevealPlayed()
{
    g_revealPlayed = true;
}

bool BurnDownChartModel::revealPlayed() const
{
    return g_revealPlayed;
}

} // namespace fenlark::dashboard
