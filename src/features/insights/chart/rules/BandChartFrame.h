#pragma once

#include "features/insights/chart/rules/PlanVsActualGeometry.h"
#include "platform/charts/PlotFrame.h"

#include <QFont>

#include <functional>
#include <vector>

namespace fenlark::insights::chart {

// The frame of a chart with a band per bucket (plan against actual, a trend's comparison): the
// size and label font its view reports, the value ticks and band count from its data, and from
// them the y labels' room, the bands' layout and the plot frame. Each setter answers whether it
// changed anything; the layout is then already remade.
class BandChartFrame
{
public:
    explicit BandChartFrame(std::function<QString(double)> tickText, std::vector<double> ticks = {});

    bool setWidth(double width);
    bool setHeight(double height);
    bool setLabelFont(const QFont &font);
    void setData(int bandCount, std::vector<double> ticks);

    const PlanLayoutInput &input() const { return m_input; }
    const QFont &labelFont() const { return m_labelFont; }
    const std::vector<double> &ticks() const { return m_ticks; }
    const PlanLayout &layout() const { return m_layout; }
    const charts::PlotFrame &frame() const { return m_frame; }
    // How a y tick is written.
    const std::function<QString(double)> &tickText() const { return m_tickText; }

private:
    void measure();
    void relayout();

    std::function<QString(double)> m_tickText;
    std::vector<double> m_ticks;
    PlanLayoutInput m_input;
    QFont m_labelFont;
    PlanLayout m_layout;
    charts::PlotFrame m_frame;
};

} // namespace fenlark::insights::chart
