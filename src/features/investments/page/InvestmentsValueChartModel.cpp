/*
 * Turns a history of dated values into what a chart draws and reads out. setPoints stores the
 * records and a parallel list of (index, value) points, from which the axes, the date labels and
 * the hover are derived; setSize changes the pixel frame and, when the width moves to another
 * step, the labels. Pointer moves end in setHover, which holds one index into both lists, -1 for
 * none. Signals go out after the state they announce has changed.
 */
#include "features/investments/page/InvestmentsValueChartModel.h"

#include "backend/records/QtText.h"
#include "features/investments/rules/InvestmentDates.h"
#include "features/investments/rules/InvestmentValueChartRules.h"
#include "platform/charts/HoverLookup.h"
#include "platform/charts/NiceTicks.h"
#include "ui/MoneyText.h"
#include "ui/kit/FigureFormat.h"

#include <QVariantMap>

namespace fenlark::investments {

namespace {

// The room around the plot: the value labels on the trailing edge, the date labels below.
constexpr charts::PlotInsets kInsets{0, 8, 52, 20};
constexpr QSizeF kStartSize{480, 170};

} // namespace

InvestmentsValueChartModel::InvestmentsValueChartModel(QObject *parent)
    : QObject(parent)
    , m_frame(kStartSize, kInsets)
{
    // Gives the frame a domain and ticks before any points arrive.
    rebuildFrame();
}

void InvestmentsValueChartModel::setPoints(std::vector<InvestmentValuePoint> points)
{
    if (points == m_points)
        return;
    m_points = std::move(points);
    m_chartPoints.clear();
    m_chartPoints.reserve(qsizetype(m_points.size()));
    for (std::size_t i = 0; i < m_points.size(); ++i)
        m_chartPoints.append(QPointF(double(i), m_points[i].value));
    rebuildFrame();
    rebuildDateLabels();
    Q_EMIT pointsChanged();
    Q_EMIT frameChanged();
    // Until this runs the old index may lie beyond the new points, and slots of the signals above
    // can already read the hover. The bounds check in hoveredPoint covers that gap.
    setHover(-1);
}

void InvestmentsValueChartModel::setSize(QSizeF size)
{
    if (size == m_frame.size())
        return;
    charts::PlotFrame frame(size, kInsets);
    // The domain and ticks depend on the points, not the size, so they are carried over instead of
    // computed again.
    frame.setXDomain(m_frame.xMin(), m_frame.xMax());
    frame.setYTicks(m_frame.yTicks());
    m_frame = frame;
    Q_EMIT frameChanged();
    // Labels depend on the width only through this step; a resize within one step leaves them
    // alone.
    if (const int steps = chartWidthSteps(size.width()); steps != m_widthSteps) {
        m_widthSteps = steps;
        rebuildDateLabels();
    }
}

void InvestmentsValueChartModel::rebuildFrame()
{
    const qsizetype n = m_chartPoints.size();
    // Zero or one point would give a domain of no width; half a unit on each side puts index 0 in
    // the middle. Five points give 0 to 4.
    if (n < 2)
        m_frame.setXDomain(-0.5, 0.5);
    else
        m_frame.setXDomain(0, double(n - 1));
    std::vector<double> values;
    values.reserve(std::size_t(n));
    for (const auto &p : m_points)
        values.push_back(p.value);
    const auto [lower, upper] = charts::paddedValueDomain(values);
    const auto ticks = chartYTickValues(lower, upper);
    m_frame.setYTicks({ticks.begin(), ticks.end()});
}

void InvestmentsValueChartModel::rebuildDateLabels()
{
    QVariantList labels;
    const int last = m_points.size() >= 2 ? int(m_points.size()) - 1 : 0;
    // Each index is used on m_points without a check, so it must lie within the points.
    for (const int index : chartXTickIndices(int(m_points.size()), m_widthSteps))
        labels.append(QVariantMap{
            {QStringLiteral("x"), index},
            {QStringLiteral("label"), ui::kit::shortDate(records::qstr(m_points[std::size_t(index)].date.view()), false)},
            {QStringLiteral("anchor"), int(chartXLabelAnchor(double(index), last))}});
    if (labels == m_dateLabels)
        return;
    m_dateLabels = std::move(labels);
    Q_EMIT dateLabelsChanged();
}

QList<QPointF> InvestmentsValueChartModel::lonePoints() const
{
    return m_chartPoints.size() == 1 ? m_chartPoints : QList<QPointF>();
}

charts::PlotValues InvestmentsValueChartModel::plotValues() const
{
    return charts::PlotValues::of(m_frame, [](double v) { return ui::MoneyText::compact(v); });
}

const InvestmentValuePoint *InvestmentsValueChartModel::hoveredPoint() const
{
    // The pointer leads into m_points and is good only until setPoints replaces them.
    return m_hoverIndex >= 0 && std::size_t(m_hoverIndex) < m_points.size() ? &m_points[std::size_t(m_hoverIndex)] : nullptr;
}

charts::HoverValues InvestmentsValueChartModel::hoverValues() const
{
    charts::HoverValues hover;
    hover.index = m_hoverIndex;
    if (const auto *p = hoveredPoint()) {
        hover.shown = true;
        hover.title = formatPriceDate(p->date.view());
        hover.text = ui::MoneyText::full(p->value);
        // The index was checked against m_points; setPoints keeps m_chartPoints at the same
        // length.
        hover.points = {m_chartPoints[m_hoverIndex]};
    }
    return hover;
}

void InvestmentsValueChartModel::hoverAt(qreal x)
{
    if (m_points.empty() || m_frame.plot().width() <= 0)
        return;
    // A lone point sits in the middle of a domain of -0.5 ... 0.5; the lookup clamps to it.
    if (const auto index = charts::indexAtPixel(x, m_frame.xScale(), int(m_points.size())))
        setHover(*index);
}

void InvestmentsValueChartModel::endHover()
{
    setHover(-1);
}

void InvestmentsValueChartModel::setHover(int index)
{
    // Moving the pointer without reaching another point emits nothing.
    if (index == m_hoverIndex)
        return;
    m_hoverIndex = index;
    Q_EMIT hoverChanged();
}

} // namespace fenlark::investments
