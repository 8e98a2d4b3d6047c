/*
 * Turns a chart's size, insets, data domains and ticks into plot geometry. The setters only store;
 * scales, grid lines, labels and bands are computed from the stored values on each call, so
 * nothing needs refreshing after a change. Setting the ticks also overwrites the y domain, so
 * whichever of setYTicks and setYDomain is called last decides it.
 */
#include "platform/charts/PlotFrame.h"

#include "platform/charts/HoverLookup.h"

#include <QFontMetricsF>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace fenlark::charts {

AxisLabelRoom measureAxisLabels(const QFont &font, const std::vector<double> &values,
                                const std::function<QString(double)> &text)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const double value : values)
        widest = std::max(widest, metrics.horizontalAdvance(text(value)));
    return {std::ceil(widest), std::ceil(metrics.height())};
}

PlotFrame::PlotFrame(QSizeF size, PlotInsets insets)
    : m_size(size)
    , m_insets(insets)
{
}

QRectF PlotFrame::plot() const
{
    const double left = m_insets.left;
    const double top = m_insets.top;
    // The max stops the right and bottom edges from crossing the left and top: width 100 with
    // insets 70 and 50 gives a right edge of max(70, 50) = 70.
    return QRectF(QPointF(left, top), QPointF(std::max(left, m_size.width() - m_insets.right),
                                              std::max(top, m_size.height() - m_insets.bottom)));
}

void PlotFrame::setXDomain(double min, double max)
{
    m_xMin = min;
    m_xMax = max;
}

void PlotFrame::setYDomain(double min, double max)
{
    m_yMin = min;
    m_yMax = max;
}

void PlotFrame::setYTicks(std::vector<double> ticks)
{
    m_yTicks = std::move(ticks);
    if (m_yTicks.empty())
        setYDomain(0, 1);
    else
        setYDomain(m_yTicks.front(), m_yTicks.back());
}

LinearScale PlotFrame::xScale() const
{
    const QRectF p = plot();
    return {m_xMin, m_xMax, p.left(), p.right()};
}

LinearScale PlotFrame::yScale() const
{
    const QRectF p = plot();
    // Pixel y grows downwards, so the range starts at the plot's bottom and yMin lands there.
    return {m_yMin, m_yMax, p.bottom(), p.top()};
}

QList<QPointF> PlotFrame::gridLines() const
{
    constexpr double gap = std::numeric_limits<double>::quiet_NaN();
    QList<QPointF> points;
    for (const double tick : m_yTicks) {
        // The gap goes before each line but the first: three ticks give 3 * 2 + 2 = 8 points.
        if (!points.isEmpty())
            points << QPointF(gap, gap);
        points << QPointF(m_xMin, tick) << QPointF(m_xMax, tick);
    }
    return points;
}

QVariantList PlotFrame::tickLabels(const std::function<QString(double)> &text) const
{
    const LinearScale y = yScale();
    QVariantList ticks;
    for (const double tick : m_yTicks)
        ticks.append(QVariantMap{{QStringLiteral("value"), tick},
                                 {QStringLiteral("label"), text(tick)},
                                 {QStringLiteral("y"), y.map(tick)}});
    return ticks;
}

double PlotFrame::bandWidth(int count) const
{
    return count > 0 ? plot().width() / count : 0;
}

double PlotFrame::bandCentre(int band, int count) const
{
    // With the plot's left at 40, its width 200 and 4 bands, band 1 is centred at 40 + 1.5 * 50 =
    // 115.
    return plot().left() + (band + 0.5) * bandWidth(count);
}

std::optional<int> PlotFrame::bandAt(double x, int count) const
{
    const QRectF p = plot();
    return bandIndexAt(x - p.left(), p.width(), count);
}

} // namespace fenlark::charts
