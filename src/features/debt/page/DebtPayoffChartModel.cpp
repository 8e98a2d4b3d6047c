/*
 * Turns one debt simulation into the points, ticks and texts that the payoff chart draws. apply
 * replaces all of it in one pass and then signals, while setHoverIndex only moves the hovered
 * index; the hover getters work out their texts and marks from that index and the current points
 * on each read. Balances and debt counts share one vertical axis, so counts are multiplied by
 * m_scale wherever they are drawn and left unscaled wherever they are shown as text.
 */
#include "features/debt/page/DebtPayoffChartModel.h"

#include "platform/charts/NiceTicks.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fenlark::debt {

namespace {

struct ChartTr
{
    Q_DECLARE_TR_FUNCTIONS(DebtPayoffChart)
};

constexpr int kTickCount = 5;
constexpr int kMostMonthLabels = 8;

} // namespace

DebtPayoffChartModel::DebtPayoffChartModel(QObject *parent)
    : QObject(parent)
{
    // An empty simulation fills every field, so the getters have consistent values before the
    // first real one arrives.
    apply(DebtSimulation{}, QString());
}

void DebtPayoffChartModel::apply(const DebtSimulation &simulation, const QString &strategyLabel)
{
    m_points = debtChartPoints(simulation);
    double topBalance = 0;
    int topDebts = 0;
    for (const DebtChartPoint &p : m_points) {
        topBalance = std::max(topBalance, p.remainingBalance);
        topDebts = std::max(topDebts, p.remainingDebts);
    }
    const std::vector<double> balanceTicks = charts::niceAxisTicksFromZero(kTickCount, topBalance);
    const std::vector<int> debtTicks = charts::integerAxisTicksFromZero(topDebts, kTickCount);
    m_frame.setYTicks(balanceTicks);
    // Indexes run from 0 to size - 1; the lower bound of 1 keeps the domain from having zero width
    // when there is a single point.
    m_frame.setXDomain(0, std::max(int(m_points.size()) - 1, 1));
    // Needs the ticks set above, as yMax comes from them. If the money axis ends at 20000 and the
    // last count tick is 4, the scale is 5000 and 3 open debts are drawn at 15000. The bound of 1
    // prevents a division by zero when no debts are open.
    m_scale = m_frame.yMax() / std::max(debtTicks.back(), 1);

    m_balance.clear();
    m_debts.clear();
    for (const DebtChartPoint &p : m_points) {
        m_balance << QPointF(p.index, p.remainingBalance);
        m_debts << QPointF(p.index, p.remainingDebts * m_scale);
    }
    m_balanceTicks.clear();
    for (double value : balanceTicks)
        m_balanceTicks << QVariantMap{{QStringLiteral("value"), value}, {QStringLiteral("label"), ui::MoneyText::full(value)}};
    m_debtTicks.clear();
    for (int tick : debtTicks)
        m_debtTicks << QVariantMap{{QStringLiteral("value"), tick * m_scale}, {QStringLiteral("label"), QString::number(tick)}};
    m_monthTicks.clear();
    const int count = pointCount();
    // Rounds the division up so that there are never more than eight labels: 25 points give (25 +
    // 7) / 8 = 4, which labels 0, 4, 8 and so on to 24, seven in all.
    const int step = count <= kMostMonthLabels ? 1 : (count + kMostMonthLabels - 1) / kMostMonthLabels;
    for (int x = 0; x < count; x += step)
        m_monthTicks << QVariantMap{{QStringLiteral("x"), x}, {QStringLiteral("label"), m_points[std::size_t(x)].label}};

    m_title = ChartTr::tr("PAYOFF TIMELINE — %1").arg(strategyLabel.toUpper());
    // Needs at least one point, also for the empty simulation from the constructor.
    const double start = m_points.front().remainingBalance;
    m_startText = ui::MoneyText::full(start);
    m_interestText = ui::MoneyText::full(simulation.totalInterestPaid);
    // Qt's plural argument is an int, so the 64-bit month count is clamped, not cut to its low
    // bits.
    const int months = int(std::clamp<std::int64_t>(simulation.totalMonthsToPay, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
    m_timelineText = ChartTr::tr("%n months", nullptr, months);
    m_accessibleName = ChartTr::tr("Remaining balance falls from %1 to zero over %n months, with %2 in projected interest.",
                                   nullptr, months)
                           .arg(m_startText, m_interestText);
    // A shorter simulation can leave the hovered month past the end; an index still in range is
    // kept.
    if (m_hoverIndex >= count)
        m_hoverIndex = -1;
    Q_EMIT changed();
    // Sent even when the index stayed the same, since the read-out now comes from new points.
    Q_EMIT hoverChanged();
}

const DebtChartPoint *DebtPayoffChartModel::hovered() const
{
    if (m_hoverIndex < 0 || m_hoverIndex >= pointCount())
        return nullptr;
    return &m_points[std::size_t(m_hoverIndex)];
}

void DebtPayoffChartModel::setHoverIndex(int index)
{
    // Any negative index becomes -1 and one past the end becomes the last point; with no points
    // that is -1 as well.
    const int clamped = index < 0 ? -1 : std::min(index, pointCount() - 1);
    if (clamped == m_hoverIndex)
        return;
    m_hoverIndex = clamped;
    Q_EMIT hoverChanged();
}

charts::HoverValues DebtPayoffChartModel::hoverValues() const
{
    charts::HoverValues hover;
    hover.index = m_hoverIndex;
    if (const DebtChartPoint *p = hovered()) {
        hover.shown = true;
        // Index 0 is the state before any payment month, so it gets a title of its own; the others
        // use the label without its first character.
        hover.title = p->index == 0 ? ChartTr::tr("Starting balance") : ChartTr::tr("Month %1").arg(p->label.mid(1));
        hover.text = ChartTr::tr("Remaining balance : %1").arg(ui::MoneyText::full(p->remainingBalance));
        hover.points = {QPointF(p->index, p->remainingBalance)};
    }
    return hover;
}

QString DebtPayoffChartModel::hoverDebtsText() const
{
    const DebtChartPoint *p = hovered();
    return p ? ChartTr::tr("Debts remaining : %1").arg(p->remainingDebts) : QString();
}

QList<QPointF> DebtPayoffChartModel::hoverDebtMarks() const
{
    const DebtChartPoint *p = hovered();
    return p ? QList<QPointF>{QPointF(p->index, p->remainingDebts * m_scale)} : QList<QPointF>();
}

} // namespace fenlark::debt
