/*
 * Turns one trend window into a chart of two series, the current and the comparison range.
 * `setChart` derives rows, label step and value scale from the input, and the getters work out
 * points, labels and tooltip from these on each read. The size and font setters change only
 * m_band, which maps values to pixels. The pointer is reduced to one row index, -1 for none, and
 * the cumulative flag decides whether hovering marks a point on the current series or a band.
 */
#include "features/insights/trends/page/TrendComparisonChartModel.h"

#include "features/insights/rules/TrendLabels.h"
#include "platform/charts/ChartPaths.h"
#include "ui/MoneyText.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace fenlark::insights {

namespace {

QString axisLabel(double value) { return ui::MoneyText::trendAxisAmountLabel(value); }

} // namespace

// Copies the points and names both series by their day ranges. `referenceValue` is not filled in
// here; a caller that wants the reference line sets it before passing the input to `setChart`.
TrendComparisonChartInput TrendComparisonChartInput::forWindow(const TrendWindowData &data, const ResolvedTrendWindow &window,
                                                               TrendMetric metric, QDate today)
{
    TrendComparisonChartInput input;
    input.points = data.points;
    input.metric = metric;
    input.cumulative = window.cumulative;
    input.currentName = dayRangeLabel(data.range.startDate, data.range.endDate, today);
    input.comparisonName = dayRangeLabel(data.range.comparisonStartDate, data.range.comparisonEndDate, today);
    return input;
}

TrendComparisonChartModel::TrendComparisonChartModel(QObject *parent)
    : QObject(parent)
    , m_band(axisLabel, trendChartTicks({}))
{
}

void TrendComparisonChartModel::setChart(TrendComparisonChartInput input)
{
    // An equal input ends here, so setting the same chart again emits no signals.
    if (input == m_chart)
        return;
    // The input is moved away here, so the steps below read m_chart. The rows come next because
    // both the label step and the tick range are taken from them.
    m_chart = std::move(input);
    m_rows = trendChartRows(m_chart.points, m_chart.metric, m_chart.cumulative);
    m_labelStep = trendLabelStep(int(m_rows.size()));
    // The scale first: what the chart's change tells (the reference line) reads it.
    m_band.setData(int(m_rows.size()), trendChartTicks(trendValueRange(m_rows)));
    relayout();
    Q_EMIT chartChanged();
}

void TrendComparisonChartModel::setWidth(qreal width)
{
    // The band reports whether the value changed; if not, no signal is sent.
    if (!m_band.setWidth(width))
        return;
    Q_EMIT inputsChanged();
    relayout();
}

void TrendComparisonChartModel::setHeight(qreal height)
{
    if (!m_band.setHeight(height))
        return;
    Q_EMIT inputsChanged();
    relayout();
}

void TrendComparisonChartModel::setLabelFont(const QFont &font)
{
    if (!m_band.setLabelFont(font))
        return;
    Q_EMIT inputsChanged();
    relayout();
}

void TrendComparisonChartModel::relayout()
{
    // Nothing is computed here: the signals make bindings read the getters again. Hover is
    // included because the tooltip's place depends on the same mapping as the plot.
    Q_EMIT geometryChanged();
    Q_EMIT hoverChanged();
}

QString TrendComparisonChartModel::accessibilityLabel() const
{
    return tr("%1 compared with %2").arg(m_chart.currentName, m_chart.comparisonName);
}

bool TrendComparisonChartModel::showsReference() const
{
    const std::optional<double> &value = m_chart.referenceValue;
    // The line must lie inside the scale and above zero: with a top of 500, a value of 500 is
    // shown, while 0 and 501 are not.
    return value && *value > 0 && *value <= m_band.frame().yMax();
}

QList<QPointF> TrendComparisonChartModel::pointsOf(bool current) const
{
    QList<QPointF> points;
    for (const TrendChartRow &row : m_rows) {
        const std::optional<double> &value = current ? row.current : row.comparison;
        // Gaps and non-finite values are skipped, so the list can be shorter than the rows. The x
        // value is the row's own index, not the position in the list, which keeps later points in
        // place.
        if (value && std::isfinite(*value))
            points.append(QPointF(row.index, *value));
    }
    return points;
}

charts::PlotValues TrendComparisonChartModel::plotValues() const
{
    return charts::PlotValues::of(m_band.frame(), m_band.tickText());
}

QVariantList TrendComparisonChartModel::xLabels() const
{
    QVariantList labels;
    for (const TrendChartRow &row : m_rows) {
        // With a step of 5, rows 0, 5 and 10 get labels. The step must not be zero, or the
        // remainder is undefined.
        if (row.index % m_labelStep != 0)
            continue;
        labels.append(QVariantMap{{QStringLiteral("label"), row.axis}, {QStringLiteral("x"), m_band.frame().mapX(row.index)}});
    }
    return labels;
}

QList<QPointF> TrendComparisonChartModel::hoverBand() const
{
    if (!hoverShown() || m_chart.cumulative)
        return {};
    // A single point at the top of the scale stands for the band over the hovered row; cumulative
    // charts use `hoverPoint` instead.
    return {QPointF(m_hoverIndex, m_band.frame().yMax())};
}

QList<QPointF> TrendComparisonChartModel::hoverPoint() const
{
    if (!hoverShown() || !m_chart.cumulative)
        return {};
    // The row is read without a bounds check, so `hoverShown` must be true only for an index
    // within m_rows. A row without a current value gives no point, though its tooltip can still be
    // shown.
    const std::optional<double> &current = m_rows[std::size_t(m_hoverIndex)].current;
    if (!current)
        return {};
    return {QPointF(m_hoverIndex, *current)};
}

std::optional<TrendTooltip> TrendComparisonChartModel::tooltip() const
{
    if (!hoverShown())
        return std::nullopt;
    return trendTooltip(m_rows[std::size_t(m_hoverIndex)], m_chart.cumulative, m_chart.currentName, m_chart.comparisonName);
}

charts::HoverValues TrendComparisonChartModel::hoverValues() const
{
    charts::HoverValues hover;
    hover.index = m_hoverIndex;
    hover.shown = hoverShown();
    if (const std::optional<TrendTooltip> card = tooltip())
        hover.title = card->title;
    hover.points = hoverPoint();
    return hover;
}

QVariantList TrendComparisonChartModel::tooltipLines() const
{
    QVariantList lines;
    if (const std::optional<TrendTooltip> card = tooltip()) {
        for (const TrendTooltipLine &line : card->lines)
            lines.append(QVariantMap{{QStringLiteral("name"), line.name},
                                     {QStringLiteral("amount"), line.amount},
                                     {QStringLiteral("isDifference"), line.isDifference}});
    }
    return lines;
}

QPointF TrendComparisonChartModel::annotationValue() const
{
    // Without a hover the index is -1; raising it to 0 keeps the anchor on the first row rather
    // than left of it.
    return {double(std::max(m_hoverIndex, 0)), m_band.frame().yMax()};
}

QRectF TrendComparisonChartModel::tooltipRect(QSizeF size) const
{
    const QPointF value = annotationValue();
    // The anchor is the top of the scale above the hovered row, in pixels. The card is asked for
    // above it on cumulative charts and below it on the others, within the frame's bounds.
    const QPointF anchor(m_band.frame().mapX(value.x()), m_band.frame().mapY(value.y()));
    return charts::annotationRect(anchor, size, m_band.frame().bounds(),
                                  m_chart.cumulative ? charts::AnnotationPosition::Top : charts::AnnotationPosition::Below,
                                  annotationSpacing());
}

QString TrendComparisonChartModel::emptyText() const { return tr("No activity in this window yet."); }

void TrendComparisonChartModel::hoverAt(qreal x)
{
    // Not laid out yet: no plot to read the pointer against.
    if (!(m_band.input().size.width() > 0) || !(m_band.input().size.height() > 0))
        return;
    const QRectF &plot = m_band.layout().plot;
    // The pointer is made relative to the plot: with the plot starting at 40, an x of 100 is
    // looked up as 60. When no row matches, -1 ends the hover.
    setHoverIndex(trendHoverRow(x - plot.left(), plot.width(), int(m_rows.size())).value_or(-1));
}

void TrendComparisonChartModel::endHover()
{
    setHoverIndex(-1);
}

void TrendComparisonChartModel::setHoverIndex(int index)
{
    // Moving the pointer within one row emits nothing; the signal goes out only when the row
    // changes or the hover ends.
    if (index == m_hoverIndex)
        return;
    m_hoverIndex = index;
    Q_EMIT hoverChanged();
}

} // namespace fenlark::insights
