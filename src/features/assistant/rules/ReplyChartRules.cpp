/*
 * Turns an assistant chart record into what a view draws or a screen reader says: the kind of
 * drawing, series colours, category labels, bar fractions and texts. The functions are pure and
 * keep no state. The first series supplies the categories and the other series are matched to them
 * by position, so a shorter series simply has gaps. barListRows and spokenSummary both walk the
 * labels from pointLabels and look up each series' figure through pointAt.
 */
#include "features/assistant/rules/ReplyChartRules.h"

#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::assistant::chart {

namespace {
struct ReplyChartRulesTexts
{
    Q_DECLARE_TR_FUNCTIONS(AssistantReplyChart)
};

const AssistantChart::Point *pointAt(const AssistantChart::Series &series, std::size_t index)
{
    return index < series.points.size() ? &series.points[index] : nullptr;
}
} // namespace

Kind kindOf(const AssistantChart &chart)
{
    const std::string_view type = chart.type();
    if (type == "hbar")
        return Kind::BarList;
    if (type == "line")
        return Kind::Line;
    if (type == "stacked")
        return Kind::Stacked;
    // A type not named above, an unknown one included, is drawn as bars side by side.
    return Kind::Grouped;
}

Colour seriesColour(const AssistantChart &chart, std::size_t index)
{
    if (kindOf(chart) == Kind::Stacked) {
        // Only the last series can take Other by its name: of three stacked series, index 2 named
        // "Other" gets Other instead of Palette3.
        const bool last = index + 1 == chart.series.size();
        if (last && chart.series[index].name.starts_with("Other"))
            return Colour::Other;
        constexpr Colour palette[] = {Colour::Palette1, Colour::Palette2, Colour::Palette3, Colour::Palette4};
        return index < 4 ? palette[index] : Colour::Other;
    }
    if (index == 0)
        return Colour::Accent;
    return index == 1 ? Colour::Secondary : Colour::Amber;
}

QStringList pointLabels(const AssistantChart &chart)
{
    QStringList labels;
    if (chart.series.empty())
        return labels;
    for (const AssistantChart::Point &point : chart.series.front().points)
        labels.append(QString::fromStdString(point.label));
    return labels;
}

double largestValue(const AssistantChart &chart)
{
    // Starting from 0 keeps the result from going negative. NaN and infinite values are skipped so
    // that they cannot spoil the scale.
    double largest = 0;
    for (const auto &series : chart.series)
        for (const auto &point : series.points)
            if (std::isfinite(point.value))
                largest = std::max(largest, point.value);
    return largest;
}

std::vector<int> axisLabelIndices(int labelCount)
{
    std::vector<int> indices;
    // (n + 5) / 6 is the rounded-up sixth in integers: 12 labels give step 2 and 0, 2, 4, 6, 8,
    // 10, while 13 give step 3 and 0, 3, 6, 9, 12. No more than six indices come back.
    const int step = labelCount < 7 ? 1 : (labelCount + 5) / 6;
    for (int i = 0; i < labelCount; i += step)
        indices.push_back(i);
    return indices;
}

QString spokenSummary(const AssistantChart &chart)
{
    QStringList entries;
    const QStringList labels = pointLabels(chart);
    for (qsizetype k = 0; k < labels.size(); ++k) {
        QStringList values;
        for (const auto &series : chart.series) {
            const auto *point = pointAt(series, static_cast<std::size_t>(k));
            // The figure is read only when the point's own label matches the category, so a
            // misaligned series says "no figure" rather than another category's amount.
            QString value = point && QString::fromStdString(point->label) == labels[k] ? ui::MoneyText::full(point->value)
                                                                                        : ReplyChartRulesTexts::tr("no figure");
            if (chart.series.size() != 1)
                value = QString::fromStdString(series.name) + QLatin1Char(' ') + value;
            values.append(value);
        }
        entries.append(labels[k] + QStringLiteral(": ") + values.join(QStringLiteral(", ")));
    }
    return entries.join(QStringLiteral(". "));
}

std::vector<BarListRow> barListRows(const AssistantChart &chart)
{
    std::vector<BarListRow> rows;
    const double largest = largestValue(chart);
    const QStringList labels = pointLabels(chart);
    for (qsizetype k = 0; k < labels.size(); ++k) {
        BarListRow row{labels[k], {}, {}};
        QStringList values;
        for (const auto &series : chart.series) {
            const auto *point = pointAt(series, static_cast<std::size_t>(k));
            values.append(point ? ui::MoneyText::full(point->value) : QStringLiteral("\u2014"));
            // Negative and non-finite values get an empty bar, while the text above is still made
            // from the raw value.
            const double v = point && std::isfinite(point->value) ? std::max(point->value, 0.0) : 0.0;
            // When no value is above 0, largest is 0 and the division must be skipped.
            row.fractions.push_back(largest > 0 ? v / largest : 0.0);
        }
        row.values = values.join(QStringLiteral(" \u00B7 "));
        rows.push_back(std::move(row));
    }
    return rows;
}

QString axisValueText(double value)
{
    return ui::MoneyText::compact(value);
}

} // namespace fenlark::assistant::chart
