#pragma once

#include "features/assistant/records/AssistantReplyParts.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace fenlark::assistant::chart {

// How a chart is drawn: a list of horizontal bars, a line, stacked bars, or bars side by side.
enum class Kind { BarList, Line, Stacked, Grouped };
Kind kindOf(const AssistantChart &chart);

// A series' colour: a palette slot, or one of the three plain roles.
enum class Colour { Accent, Secondary, Amber, Palette1, Palette2, Palette3, Palette4, Other };
Colour seriesColour(const AssistantChart &chart, std::size_t index);

// The categories: the first series' labels.
QStringList pointLabels(const AssistantChart &chart);
// The largest value above 0, else 0.
double largestValue(const AssistantChart &chart);
// The positions of the x-axis labels: all below 7, else every ceil(n / 6)-th.
std::vector<int> axisLabelIndices(int labelCount);
// Every figure read out: "Jan: Food $120.00, Rent no figure. Feb: …".
QString spokenSummary(const AssistantChart &chart);

// One row of the bar list: its label, its values text, and each series' bar fraction.
struct BarListRow
{
    QString label;
    QString values;
    std::vector<double> fractions;
    bool operator==(const BarListRow &) const = default;
};
std::vector<BarListRow> barListRows(const AssistantChart &chart);

// The y-axis text of a value: $1.5K.
QString axisValueText(double value);

} // namespace fenlark::assistant::chart
