/*
 * Prepares one reply chart for drawing, either as a list of bar rows or as plotted points, bars
 * and axis ticks in data values. update() does the main work in one pass: it stores the chart,
 * picks the kind, then fills the legend, bar rows, marks and ticks, and signals once at the end.
 * The four bar lists run in parallel, so entry n of tops, bases, offsets and colours describes the
 * same bar. The frame and the axis labels are built on request from what that pass left behind.
 */
#include "features/assistant/page/AssistantChartModel.h"

#include "features/assistant/rules/ReplyChartRules.h"
#include "platform/charts/NiceTicks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fenlark::assistant {

namespace {
using assistantpanel::ChartKind;
using assistantpanel::SeriesColour;

// Converts by number, so both enums must give the same colour the same value.
SeriesColour colourOf(chart::Colour colour)
{
    return static_cast<SeriesColour>(static_cast<int>(colour));
}

// The share of a label's band that side-by-side bars fill together.
constexpr qreal kGroupedBand = 0.7;
// A stack is one bar per label, so this is its whole width as a share of the band.
constexpr qreal kStackedBand = 0.6;
} // namespace

AssistantChartModel::AssistantChartModel(QObject *parent)
    : QObject(parent)
{
    using listmodel::field;
    using Legend = AssistantChartLegendRow;
    using Bar = AssistantChartBarRow;
    m_legend = std::make_unique<listmodel::KeyedList<Legend>>(
        listmodel::KeyedList<Legend>::Roles{{"key", field<&Legend::key>}, {"name", field<&Legend::name>}, {"colour", field<&Legend::colour>}},
        this);
    m_barRows = std::make_unique<listmodel::KeyedList<Bar>>(
        listmodel::KeyedList<Bar>::Roles{{"key", field<&Bar::key>},
                                         {"label", field<&Bar::label>},
                                         {"values", field<&Bar::values>},
                                         {"fractions", field<&Bar::fractions>},
                                         {"colours", field<&Bar::colours>}},
        this);
}

AssistantChartModel::~AssistantChartModel() = default;

assistantpanel::ChartKind AssistantChartModel::kind() const
{
    switch (chart::kindOf(m_chart)) {
    case chart::Kind::BarList:
        return ChartKind::BarList;
    case chart::Kind::Line:
        return ChartKind::LineChart;
    case chart::Kind::Stacked:
        return ChartKind::StackedBars;
    case chart::Kind::Grouped:
        break;
    }
    return ChartKind::GroupedBars;
}

void AssistantChartModel::update(const AssistantChart &source)
{
    // The flag matters on the first call: a chart equal to a default one would otherwise match the
    // empty m_chart and go without a signal.
    if (m_filled && source == m_chart)
        return;
    m_filled = true;
    m_chart = source;
    // kind() reads m_chart, so the new chart has to be stored first.
    const ChartKind drawn = kind();
    const std::size_t seriesCount = m_chart.series.size();
    const int labels = static_cast<int>(chart::pointLabels(m_chart).size());

    std::vector<AssistantChartLegendRow> legend;
    // Keys are series positions, so two series with the same name still get distinct rows.
    for (std::size_t i = 0; i < seriesCount; ++i)
        legend.push_back({QString::number(i), QString::fromStdString(m_chart.series[i].name), colourOf(chart::seriesColour(m_chart, i))});
    m_legend->setRows(std::move(legend));

    // For a plotted kind this stays empty, and setRows() still runs to clear rows left from an
    // earlier bar list.
    std::vector<AssistantChartBarRow> bars;
    if (drawn == ChartKind::BarList) {
        int k = 0;
        for (const chart::BarListRow &row : chart::barListRows(m_chart)) {
            AssistantChartBarRow r{QString::number(k++), row.label, row.values, {}, {}};
            for (std::size_t i = 0; i < row.fractions.size(); ++i) {
                r.fractions.append(row.fractions[i]);
                r.colours.append(static_cast<int>(colourOf(chart::seriesColour(m_chart, i))));
            }
            bars.push_back(std::move(r));
        }
    }
    m_barRows->setRows(std::move(bars));

    // The plotted marks, in data values: x is the label's position.
    m_barTops.clear();
    m_barBases.clear();
    m_barOffsets.clear();
    m_barColours.clear();
    for (auto &line : m_lines)
        line.clear();
    // Both ends start at 0, so the range takes in the zero line: values from 20 to 50 give 0 to
    // 50.
    double lo = 0;
    double hi = 0;
    std::vector<double> stackUp(static_cast<std::size_t>(labels), 0.0);
    std::vector<double> stackDown(static_cast<std::size_t>(labels), 0.0);
    for (std::size_t i = 0; i < seriesCount; ++i) {
        const auto &points = m_chart.series[i].points;
        const int colour = static_cast<int>(colourOf(chart::seriesColour(m_chart, i)));
        QList<QPointF> &line = m_lines[std::min<std::size_t>(i, 2)];
        // The NaN point keeps the end of one series from being joined to the start of the next on
        // the shared line. Kinds without lines leave the list empty and so get no gap point.
        if (i >= 2 && !line.isEmpty())
            line.append(QPointF(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()));
        // Points past the last label are skipped, which also keeps k inside stackUp and stackDown.
        for (std::size_t k = 0; k < points.size() && static_cast<int>(k) < labels; ++k) {
            // NaN and infinity count as 0; otherwise they would spread into the running sums and
            // the axis range.
            const double value = std::isfinite(points[k].value) ? points[k].value : 0.0;
            const double x = static_cast<double>(k);
            if (drawn == ChartKind::LineChart) {
                line.append(QPointF(x, value));
                lo = std::min(lo, value);
                hi = std::max(hi, value);
            } else if (drawn == ChartKind::StackedBars) {
                // Positive and negative values stack away from zero separately. At one label, 30,
                // -10 and 20 give bases 0, 0 and 30 and tops 30, -10 and 50, so the range becomes
                // -10 to 50.
                double &base = value >= 0 ? stackUp[k] : stackDown[k];
                // base refers to the running sum itself, so the bar's start must be recorded
                // before the value is added.
                m_barBases.append(base);
                base += value;
                m_barTops.append(QPointF(x, base));
                m_barOffsets.append(0);
                m_barColours.append(colour);
                lo = std::min(lo, base);
                hi = std::max(hi, base);
            } else if (drawn == ChartKind::GroupedBars) {
                // The slots share the band and are centred on the label. With two series a slot is
                // 0.35 wide and the offsets are -0.175 and 0.175.
                const double slot = kGroupedBand / static_cast<double>(seriesCount);
                m_barTops.append(QPointF(x, value));
                m_barBases.append(0);
                m_barOffsets.append((static_cast<double>(i) + 0.5) * slot - kGroupedBand / 2);
                m_barColours.append(colour);
                lo = std::min(lo, value);
                hi = std::max(hi, value);
            }
        }
    }
    m_yTicks = charts::niceAxisTicks(lo, hi, 4);
    m_xLabelPositions.clear();
    for (int index : chart::axisLabelIndices(labels))
        m_xLabelPositions.append(index);
    Q_EMIT changed();
}

qreal AssistantChartModel::barWidthRatio() const
{
    // In label bands: one bar of a stack, or one of the side-by-side bars.
    if (kind() == ChartKind::StackedBars)
        return kStackedBand;
    // Matches the slot width in update(), so two series give 0.35. With no series the whole band
    // is returned, which avoids a division by zero.
    return m_chart.series.empty() ? kGroupedBand : kGroupedBand / static_cast<qreal>(m_chart.series.size());
}

QList<QColor> AssistantChartModel::barColoursFrom(const QList<QColor> &roles) const
{
    QList<QColor> colours;
    colours.reserve(m_barColours.size());
    // A role outside the given list yields an invalid colour, so the result keeps one entry per
    // bar.
    for (int role : m_barColours)
        colours.append(role >= 0 && role < roles.size() ? roles[role] : QColor());
    return colours;
}

bool AssistantChartModel::showsSymbols() const
{
    // Symbols are drawn for up to 12 labels and dropped from 13 on.
    return chart::pointLabels(m_chart).size() < 13;
}

charts::PlotValues AssistantChartModel::plotValues() const
{
    charts::PlotFrame frame;
    // A label's band reaches half a step to each side, so 6 labels give -0.5 to 5.5. With no
    // labels the upper end would equal the lower, and the maximum keeps the domain one band wide.
    frame.setXDomain(-0.5, std::max<qreal>(0.5, static_cast<qreal>(chart::pointLabels(m_chart).size()) - 0.5));
    frame.setYTicks(m_yTicks);
    return charts::PlotValues::of(frame, chart::axisValueText);
}

QStringList AssistantChartModel::xLabels() const
{
    const QStringList all = chart::pointLabels(m_chart);
    QStringList shown;
    // value() returns an empty string for an index out of range, so the labels stay paired with
    // m_xLabelPositions.
    for (int index : m_xLabelPositions)
        shown.append(all.value(index));
    return shown;
}

QString AssistantChartModel::accessibleName() const
{
    return m_chart.subtitle.empty() ? title() : title() + QStringLiteral(", ") + subtitle();
}

QString AssistantChartModel::accessibleValue() const
{
    return chart::spokenSummary(m_chart);
}

} // namespace fenlark::assistant
