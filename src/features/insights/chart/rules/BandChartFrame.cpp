/*
 * Keeps the bands' layout and the plot frame in step with size, font, ticks and band count. Font
 * and data changes first measure the tick labels and then lay out, since the labels' room sets the
 * insets; size changes only lay out.
 */
#include "features/insights/chart/rules/BandChartFrame.h"

#include <algorithm>

namespace fenlark::insights::chart {

BandChartFrame::BandChartFrame(std::function<QString(double)> tickText, std::vector<double> ticks)
    : m_tickText(std::move(tickText))
    , m_ticks(std::move(ticks))
{
    // Measured before the layout, which would otherwise use insets without the labels' room.
    measure();
    relayout();
}

bool BandChartFrame::setWidth(double width)
{
    if (m_input.size.width() == width)
        return false;
    m_input.size.setWidth(width);
    relayout();
    return true;
}

bool BandChartFrame::setHeight(double height)
{
    if (m_input.size.height() == height)
        return false;
    m_input.size.setHeight(height);
    relayout();
    return true;
}

bool BandChartFrame::setLabelFont(const QFont &font)
{
    if (font == m_labelFont)
        return false;
    m_labelFont = font;
    measure();
    relayout();
    return true;
}

void BandChartFrame::setData(int bandCount, std::vector<double> ticks)
{
    m_input.bandCount = bandCount;
    m_ticks = std::move(ticks);
    measure();
    relayout();
}

void BandChartFrame::measure()
{
    const charts::AxisLabelRoom room = charts::measureAxisLabels(m_labelFont, m_ticks, m_tickText);
    m_input.yLabelWidth = room.width;
    m_input.labelHeight = room.lineHeight;
}

void BandChartFrame::relayout()
{
    m_layout = planLayout(m_input);
    m_frame = charts::PlotFrame(m_input.size, planInsets(m_input));
    // The frame was just replaced, so ticks and domain have to be set anew. Three bands give the
    // domain -0.5 to 2.5; with no bands it is still one band wide, -0.5 to 0.5.
    m_frame.setYTicks(m_ticks);
    // A band per bucket, centred on its index.
    m_frame.setXDomain(-0.5, std::max(m_input.bandCount, 1) - 0.5);
}

} // namespace fenlark::insights::chart
