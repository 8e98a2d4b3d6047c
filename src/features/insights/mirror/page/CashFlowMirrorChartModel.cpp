/*
 * Turns cash-flow buckets into the rows, scale, points and tooltip values of a mirrored chart,
 * with income above the zero line and spending below. New buckets go through rebuild(), which
 * takes the drawn state as the start and the new rows as the goal; relayout() then blends the two
 * by the progress and rebuilds the plot. Drawing reads the blended values in m_shown, while tones,
 * labels and tooltip texts read the final rows. relayout() must follow any change to rows, size or
 * progress, because it keeps m_shown and the plot in step with the rows.
 */
#include "features/insights/mirror/page/CashFlowMirrorChartModel.h"

#include "features/insights/mirror/rules/CashFlowMirrorTexts.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace fenlark::insights {

namespace {

constexpr double kChartHalfCent = 0.005;

// Supplies tr() with its own translation context for the free-standing tooltip words, so
// translations are looked up under this name and not under the model's class.
struct ChartTr
{
    Q_DECLARE_TR_FUNCTIONS(CashFlowMirrorChart)
};

double lerp(double from, double to, double t) { return from + (to - from) * t; }

} // namespace

CashFlowMirrorChartModel::CashFlowMirrorChartModel(QObject *parent)
    : QObject(parent)
{
}

void CashFlowMirrorChartModel::setOptions(Options options)
{
    m_options = std::move(options);
    m_model = MirrorChartModel::build(m_buckets, m_options.trimLeadingEmpty, m_options.periodNoun);
    m_to = shownNow();
    // With start and goal equal, the blend gives the new values whatever the progress is, so the
    // columns do not move when options change.
    m_from = m_to;
    relayout();
    Q_EMIT rowsChanged();
}

void CashFlowMirrorChartModel::setBuckets(std::vector<CashFlowBucket> buckets)
{
    if (buckets == m_buckets)
        return;
    m_buckets = std::move(buckets);
    rebuild();
}

void CashFlowMirrorChartModel::rebuild()
{
    // Has to be read before the build below replaces the rows.
    const bool hadRows = !m_model.rows.empty();
    // Start from what is drawn now, so a change during a move carries on from where it is.
    std::vector<Shown> from = m_shown;
    // The scale as drawn, which during a move lies between the old and the new one.
    const double fromLo = m_plot.lo;
    const double fromHi = m_plot.hi;
    m_model = MirrorChartModel::build(m_buckets, m_options.trimLeadingEmpty, m_options.periodNoun);
    m_to = shownNow();
    m_toLo = m_model.ticks.empty() ? 0 : m_model.ticks.front();
    m_toHi = m_model.ticks.empty() ? 0 : m_model.ticks.back();
    if (hadRows) {
        // Columns that are new grow from the zero line.
        from.resize(m_to.size());
        m_from = std::move(from);
        m_fromLo = fromLo;
        m_fromHi = fromHi;
        // Progress 0 makes the relayout() below reproduce the values and scale last drawn for the
        // columns that remain, so the move starts without a jump.
        m_progress = 0;
    } else {
        // With no rows before, there is nothing to move from, so the first data appears in its
        // final state.
        m_from = m_to;
        m_fromLo = m_toLo;
        m_fromHi = m_toHi;
        m_progress = 1;
    }
    if (m_hover && m_hover->index >= int(m_model.rows.size()))
        m_hover.reset();
    relayout();
    Q_EMIT rowsChanged();
    Q_EMIT hoverChanged();
    // Emitted last, when the start, the goal and the first frame are all in place.
    if (m_progress < 1)
        Q_EMIT transitionStarted();
}

std::vector<CashFlowMirrorChartModel::Shown> CashFlowMirrorChartModel::shownNow() const
{
    std::vector<Shown> shown;
    shown.reserve(m_model.rows.size());
    for (const MirrorRow &row : m_model.rows)
        shown.push_back({row.income, row.spend, row.net});
    return shown;
}

void CashFlowMirrorChartModel::relayout()
{
    const double t = std::clamp<double>(m_progress, 0, 1);
    m_shown.resize(m_to.size());
    for (std::size_t i = 0; i < m_to.size(); ++i) {
        const Shown from = i < m_from.size() ? m_from[i] : Shown{};
        m_shown[i] = {lerp(from.income, m_to[i].income, t), lerp(from.spend, m_to[i].spend, t),
                      lerp(from.net, m_to[i].net, t)};
    }
    // Computed again here because setOptions() comes straight to this method after building new
    // rows, without setting the goal of the scale itself.
    m_toLo = m_model.ticks.empty() ? 0 : m_model.ticks.front();
    m_toHi = m_model.ticks.empty() ? 0 : m_model.ticks.back();
    // At the end the goal is taken directly, since from + (to - from) can miss it by a rounding
    // error and the scale's ends should equal the outer ticks.
    const double lo = t >= 1 ? m_toLo : lerp(m_fromLo, m_toLo, t);
    const double hi = t >= 1 ? m_toHi : lerp(m_fromHi, m_toHi, t);
    m_plot = mirror::MirrorPlot(QSizeF(m_width, m_options.height), int(m_model.rows.size()), lo, hi);
    Q_EMIT geometryChanged();
    Q_EMIT hoverChanged();
}

void CashFlowMirrorChartModel::setSelectedKey(std::optional<QString> key)
{
    if (key == m_selectedKey)
        return;
    m_selectedKey = std::move(key);
    // Selection moves no column, but it decides which bars barPoints() returns as strong, so the
    // points must be read again.
    Q_EMIT geometryChanged();
}

void CashFlowMirrorChartModel::setSelectable(bool selectable)
{
    if (selectable == m_selectable)
        return;
    m_selectable = selectable;
    Q_EMIT rowsChanged();
}

void CashFlowMirrorChartModel::setWidth(qreal width)
{
    if (width == m_width)
        return;
    m_width = width;
    relayout();
}

void CashFlowMirrorChartModel::setTooltipWidth(qreal width)
{
    if (width == m_tooltipSize.width())
        return;
    m_tooltipSize.setWidth(width);
    // The tooltip's origin is worked out from its size, so a newly measured size changes where it
    // sits.
    Q_EMIT hoverChanged();
}

void CashFlowMirrorChartModel::setTooltipHeight(qreal height)
{
    if (height == m_tooltipSize.height())
        return;
    m_tooltipSize.setHeight(height);
    Q_EMIT hoverChanged();
}

void CashFlowMirrorChartModel::setProgress(qreal progress)
{
    progress = std::clamp<qreal>(progress, 0, 1);
    if (progress == m_progress)
        return;
    m_progress = progress;
    relayout();
}

bool CashFlowMirrorChartModel::isEmpty() const
{
    // Also true when there are no rows at all. The comparison is with exact zero, so a single cent
    // on either side makes the chart count as not empty.
    return std::all_of(m_model.rows.begin(), m_model.rows.end(),
                       [](const MirrorRow &row) { return row.income == 0 && row.spend == 0; });
}

bool CashFlowMirrorChartModel::showsOverspentLegend() const
{
    // Needs a net of at least half a cent below zero: -0.01 shows the legend entry, -0.004 does
    // not.
    return std::any_of(m_model.rows.begin(), m_model.rows.end(),
                       [](const MirrorRow &row) { return !(row.net > 0) && std::abs(row.net) >= kChartHalfCent; });
}

CashFlowMirrorChartModel::Tone CashFlowMirrorChartModel::netTone() const
{
    switch (m_model.netUniformSign) {
    case MirrorNetSign::Positive:
        return Tone::Positive;
    case MirrorNetSign::Negative:
        return Tone::Negative;
    case MirrorNetSign::Zero:
        break;
    }
    return Tone::Zero;
}

CashFlowMirrorChartModel::Tone CashFlowMirrorChartModel::toneOf(double net)
{
    // A net that is not a number fails the comparison and gets the zero tone.
    if (!(std::abs(net) >= kChartHalfCent))
        return Tone::Zero;
    return net > 0 ? Tone::Positive : Tone::Negative;
}

qreal CashFlowMirrorChartModel::symbolSize(qreal diameter)
{
    // The size is the area of a circle, not its width: a diameter of 6 gives about 28.3.
    return std::numbers::pi * diameter * diameter / 4;
}

charts::PlotValues CashFlowMirrorChartModel::plotValues() const
{
    charts::PlotValues values = charts::PlotValues::of(m_plot.frame);
    // The marks are drawn in the chart's points with y upwards, and so is the grid: one dashed
    // line per tick, a point that is not finite breaking the path between them.
    const double gap = std::numeric_limits<double>::quiet_NaN();
    for (double tick : m_model.ticks) {
        const double y = m_plot.y(tick);
        values.yTicks.push_back(tick);
        values.tickLabels.push_back(QVariantMap{{QStringLiteral("value"), tick},
                                                {QStringLiteral("y"), y},
                                                {QStringLiteral("label"), mirror::axisTickText(tick)}});
        // The break goes before each line but the first, so five ticks give ten end points and
        // four breaks.
        if (!values.gridLines.isEmpty())
            values.gridLines.push_back({gap, gap});
        values.gridLines.push_back(data(mirror::kLeftMargin, y));
        values.gridLines.push_back(data(mirror::kLeftMargin + m_plot.plotWidth, y));
    }
    return values;
}

QVariantList CashFlowMirrorChartModel::columnLabels() const
{
    QVariantList list;
    const int n = int(m_model.rows.size());
    const int stride = mirror::labelStride(n);
    // With 12 rows and a stride of 3, columns 0, 3, 6 and 9 get labels. The stride must be at
    // least 1 for the loop to end.
    for (int i = 0; i < n; i += stride) {
        const MirrorRow &row = m_model.rows[std::size_t(i)];
        list.push_back(QVariantMap{{QStringLiteral("x"), m_plot.columnCentre(i)},
                                   {QStringLiteral("label"), m_options.tickLabel ? m_options.tickLabel(row) : row.label}});
    }
    return list;
}

bool CashFlowMirrorChartModel::isStrong(int index) const
{
    // Without a selection every column is strong; with a key that matches no row, none is. The
    // index must be a valid row, which holds for callers looping over m_shown because relayout()
    // gives it the same length.
    return !m_selectedKey || *m_selectedKey == m_model.rows[std::size_t(index)].key;
}

QList<QPointF> CashFlowMirrorChartModel::barPoints(bool income, bool strong) const
{
    QList<QPointF> points;
    const double y0 = m_plot.zeroY();
    for (int i = 0; i < int(m_shown.size()); ++i) {
        if (isStrong(i) != strong)
            continue;
        const Shown &row = m_shown[std::size_t(i)];
        // A spend of 0 stays on the zero line rather than at a negative zero.
        const double y = income ? m_plot.y(row.income) : m_plot.y(row.spend == 0 ? 0 : -row.spend);
        // Plot y grows downwards, so an income bar ends above the zero line at a smaller y and a
        // spending bar below it at a larger one. Either way h is the bar's length.
        const double h = income ? y0 - y : y - y0;
        // Bars without length are left out, so the strong and faint lists together can be shorter
        // than the rows.
        if (h > 0)
            points.push_back(data(m_plot.columnCentre(i), y));
    }
    return points;
}

QList<QPointF> CashFlowMirrorChartModel::netPoints() const
{
    QList<QPointF> points;
    for (int i = 0; i < int(m_shown.size()); ++i)
        points.push_back(data(m_plot.columnCentre(i), m_plot.y(m_shown[std::size_t(i)].net)));
    return points;
}

QList<QPointF> CashFlowMirrorChartModel::dots(Tone tone) const
{
    QList<QPointF> points;
    for (int i = 0; i < int(m_shown.size()); ++i) {
        // The tone comes from the final net and the position from the moving one, so a dot does
        // not change colour as it crosses zero on its way. The hovered column is skipped here
        // because hoverValues() supplies its point.
        if (i == hoverIndex() || toneOf(m_model.rows[std::size_t(i)].net) != tone)
            continue;
        points.push_back(data(m_plot.columnCentre(i), m_plot.y(m_shown[std::size_t(i)].net)));
    }
    return points;
}

charts::HoverValues CashFlowMirrorChartModel::hoverValues() const
{
    charts::HoverValues hover;
    hover.index = hoverIndex();
    if (const MirrorRow *row = hoveredRow()) {
        const int i = m_hover->index;
        hover.shown = true;
        hover.title = m_options.fullLabel ? m_options.fullLabel(*row) : row->label;
        hover.points = {data(m_plot.columnCentre(i), m_plot.y(m_shown[std::size_t(i)].net))};
    }
    return hover;
}

CashFlowMirrorChartModel::Tone CashFlowMirrorChartModel::hoverTone() const
{
    const MirrorRow *row = hoveredRow();
    return row ? toneOf(row->net) : Tone::Zero;
}

const MirrorRow *CashFlowMirrorChartModel::hoveredRow() const
{
    // The range is checked on each read because setOptions() can shorten the rows while a hover is
    // still held.
    if (!m_hover || m_hover->index >= int(m_model.rows.size()))
        return nullptr;
    return &m_model.rows[std::size_t(m_hover->index)];
}

QString CashFlowMirrorChartModel::tooltipIncome() const
{
    const MirrorRow *row = hoveredRow();
    return row ? ui::MoneyText::full(row->income) : QString();
}

QString CashFlowMirrorChartModel::tooltipSpend() const
{
    const MirrorRow *row = hoveredRow();
    return row ? ui::MoneyText::full(row->spend) : QString();
}

QString CashFlowMirrorChartModel::tooltipNetLabel() const
{
    const MirrorRow *row = hoveredRow();
    if (!row)
        return {};
    return row->net > 0 || std::abs(row->net) < kChartHalfCent ? ChartTr::tr("Net") : ChartTr::tr("Overspent");
}

QString CashFlowMirrorChartModel::tooltipNet() const
{
    const MirrorRow *row = hoveredRow();
    return row ? mirror::netMoneyText(row->net) : QString();
}

QPointF CashFlowMirrorChartModel::tooltipOrigin() const
{
    if (!m_hover)
        return {};
    return mirror::tooltipOrigin(m_hover->point, m_tooltipSize, QSizeF(m_width, m_options.height));
}

void CashFlowMirrorChartModel::hoverAt(qreal x, qreal y)
{
    const std::optional<int> index = m_plot.columnAt(x);
    // Points below the plot's bottom edge, such as those over the month labels, end the hover even
    // when x lies in a column.
    if (index && y <= m_plot.bottom)
        m_hover = Hover{*index, QPointF(x, y)};
    else
        m_hover.reset();
    // Emitted even when the column stays the same, because the tooltip's origin follows the
    // pointer itself.
    Q_EMIT hoverChanged();
}

void CashFlowMirrorChartModel::endHover()
{
    if (!m_hover)
        return;
    m_hover.reset();
    Q_EMIT hoverChanged();
}

void CashFlowMirrorChartModel::clickAt(qreal x)
{
    if (!m_selectable)
        return;
    if (const std::optional<int> index = m_plot.columnAt(x))
        Q_EMIT picked(m_model.rows[std::size_t(*index)].key);
}

} // namespace fenlark::insights
