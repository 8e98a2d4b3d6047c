/*
 * Holds the months of the plan-versus-actual chart and derives bars, bands, labels, legend and
 * read-out from them. Data, size and font pass into the shared band frame, which remakes its
 * layout at once; the signals sent afterwards make the view read the properties again. Most of
 * these are computed on reading from the stored months, bars and bands. The hovered month is kept
 * as an index into the months, with -1 for none, and must go through the band table before it can
 * serve as a position.
 */
#include "features/insights/chart/page/PlanVsActualChartModel.h"

#include "backend/records/QtText.h"
#include "ui/MoneyText.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace fenlark::insights {

namespace {

QString axisLabel(double value) { return ui::MoneyText::full(value); }

} // namespace

// Ticks 0 to 4 stand in until the first setVariance, so the frame has labels to measure and a
// scale before any data.
PlanVsActualChartModel::PlanVsActualChartModel(QObject *parent)
    : QObject(parent)
    , m_band(axisLabel, {0, 1, 2, 3, 4})
{
}

void PlanVsActualChartModel::setVariance(std::vector<AnalyticsMonthlyComparison> months)
{
    // Equal months send no signals, so a repeated delivery does not redraw the chart.
    if (months == m_months)
        return;
    // Bars, bands and frame are all remade before the first signal, because a listener may read
    // any of them at once and they index into each other.
    m_months = std::move(months);
    m_bars = chart::planBars(m_months);
    m_bands = chart::planBands(m_months);
    // The count is of distinct labels, not of months: months with the same label share a band.
    m_band.setData(int(m_bands.labels.size()), chart::planTicks(m_months));
    Q_EMIT monthsChanged();
    relayout();
    // A hovered month that is gone leaves nothing hovered; one still there shows its new totals.
    if (m_hoverIndex >= int(m_months.size()))
        setHoverIndex(-1);
    else
        Q_EMIT hoverChanged();
}

void PlanVsActualChartModel::setLabelFont(const QFont &font)
{
    if (!m_band.setLabelFont(font))
        return;
    Q_EMIT inputsChanged();
    relayout();
}

void PlanVsActualChartModel::setWidth(qreal width)
{
    if (!m_band.setWidth(width))
        return;
    Q_EMIT inputsChanged();
    relayout();
}

void PlanVsActualChartModel::setHeight(qreal height)
{
    if (!m_band.setHeight(height))
        return;
    Q_EMIT inputsChanged();
    relayout();
}


void PlanVsActualChartModel::setReadoutWidth(qreal width)
{
    // The card's size moves only the card, so this setter and the next send hoverChanged but leave
    // the bars' geometry alone.
    if (m_readoutSize.width() == width)
        return;
    m_readoutSize.setWidth(width);
    Q_EMIT inputsChanged();
    Q_EMIT hoverChanged();
}

void PlanVsActualChartModel::setReadoutHeight(qreal height)
{
    if (m_readoutSize.height() == height)
        return;
    m_readoutSize.setHeight(height);
    Q_EMIT inputsChanged();
    Q_EMIT hoverChanged();
}

// Only sends signals: m_band has already remade its layout. Hover goes along because the highlight
// and the read-out's place depend on the plot and scale.
void PlanVsActualChartModel::relayout()
{
    Q_EMIT geometryChanged();
    Q_EMIT hoverChanged();
}

QVariantList PlanVsActualChartModel::legend() const
{
    QVariantList keys;
    for (const chart::PlanLegendKey &key : chart::planLegend(m_months))
        keys.append(QVariantMap{{QStringLiteral("label"), key.label}, {QStringLiteral("tone"), QVariant::fromValue(Tone(key.tone))}});
    return keys;
}

QVariantList PlanVsActualChartModel::xLabels() const
{
    QVariantList labels;
    // These x values are chart coordinates, unlike those of pointsOf, which are band indexes for
    // the frame's domain.
    for (std::size_t band = 0; band < m_bands.labels.size(); ++band)
        labels.append(QVariantMap{{QStringLiteral("label"), m_bands.labels[band]},
                                  {QStringLiteral("x"), m_band.layout().bandCentre(int(band))}});
    return labels;
}

QList<QPointF> PlanVsActualChartModel::pointsOf(Tone tone) const
{
    QList<QPointF> points;
    for (const chart::PlanBar &bar : m_bars) {
        // The cast holds because each Tone takes its number from the PlanTone of the same name.
        if (Tone(bar.tone) != tone)
            continue;
        // Bars start at zero: a negative total has nothing to show above the axis.
        const double value = std::isfinite(bar.value) ? std::clamp(bar.value, 0.0, m_band.frame().yMax()) : 0.0;
        // A point is (band index, value) in the frame's units. A value that is not finite is drawn
        // as 0, and one above the scale stops at its top.
        points.append(QPointF(m_bands.bandOfMonth[std::size_t(bar.index)], value));
    }
    return points;
}

charts::HoverValues PlanVsActualChartModel::hoverValues() const
{
    charts::HoverValues hover;
    hover.index = m_hoverIndex;
    if (m_hoverIndex < 0)
        return hover;
    hover.shown = true;
    hover.title = tr("Period: %1").arg(chart::monthBandLabel(m_months[std::size_t(m_hoverIndex)]));
    // The point sits at the top of the scale over the month's band, whatever the month's totals
    // are.
    hover.points = {QPointF(m_bands.bandOfMonth[std::size_t(m_hoverIndex)], m_band.frame().yMax())};
    return hover;
}

QString PlanVsActualChartModel::readoutBudget() const
{
    return m_hoverIndex < 0 ? QString() : ui::MoneyText::full(m_months[std::size_t(m_hoverIndex)].totalBudgeted);
}

QString PlanVsActualChartModel::readoutActual() const
{
    return m_hoverIndex < 0 ? QString() : ui::MoneyText::full(m_months[std::size_t(m_hoverIndex)].totalActual);
}

PlanVsActualChartModel::Tone PlanVsActualChartModel::readoutActualTone() const
{
    if (m_hoverIndex < 0)
        return Tone::NoBudget;
    const AnalyticsMonthlyComparison &month = m_months[std::size_t(m_hoverIndex)];
    // The same rule colours the bars, so the read-out and the bar cannot disagree.
    return Tone(chart::actualTone(month.totalBudgeted, month.totalActual));
}

QRectF PlanVsActualChartModel::readoutRect() const
{
    if (m_hoverIndex < 0)
        return {};
    // The month's index is turned into its band first, as the two differ once months share a
    // label.
    const double centre = m_band.layout().bandCentre(m_bands.bandOfMonth[std::size_t(m_hoverIndex)]);
    return chart::planReadoutRect(centre, m_readoutSize, m_band.layout().plot, m_band.input().size, kReadoutSpacing);
}

QString PlanVsActualChartModel::title() const { return tr("Plan vs actual \u00B7 by month"); }
QString PlanVsActualChartModel::emptyText() const { return tr("Set budgets to see how you track against plan."); }
QString PlanVsActualChartModel::accessibilityLabel() const { return tr("Budget variance history chart"); }
QString PlanVsActualChartModel::budgetSeries() const { return tr("Budget"); }
QString PlanVsActualChartModel::actualSeries() const { return tr("Actual spending"); }

void PlanVsActualChartModel::hoverAt(qreal x)
{
    // Not laid out yet: no plot to read the pointer against.
    if (!(m_band.input().size.width() > 0) || !(m_band.input().size.height() > 0))
        return;
    // A position that matches no month becomes -1, which clears the hover.
    setHoverIndex(chart::planHoverIndex(x, m_band.layout().plot, int(m_months.size())).value_or(-1));
}

void PlanVsActualChartModel::endHover()
{
    setHoverIndex(-1);
}

void PlanVsActualChartModel::setHoverIndex(int index)
{
    // Pointer moves within one month end here, so hoverChanged is sent only when another month, or
    // none, is hovered.
    if (index == m_hoverIndex)
        return;
    m_hoverIndex = index;
    Q_EMIT hoverChanged();
}

} // namespace fenlark::insights
