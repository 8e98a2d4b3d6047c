/*
 * Turns a net-worth history into what the chart draws: points, scales, labels and a note. Each
 * apply() rebuilds all of that from one history and keeps a copy, from which the hover getters
 * work out their values on demand. The choice between the plain and the dashed mode is made once
 * in apply(), and the hover getters follow it, so marks appear only on lines that are drawn.
 */
#include "features/accounts/page/NetWorthChartModel.h"

#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountKinds.h"
#include "features/accounts/rules/NetWorthRules.h"
#include "platform/charts/NiceTicks.h"
#include "ui/MoneyText.h"

#include <cmath>
#include <limits>

namespace fenlark::accounts {

namespace {

constexpr double kGap = std::numeric_limits<double>::quiet_NaN();

bool usable(const std::optional<double> &value) { return value && std::isfinite(*value); }

// A list of one point or none, so a bucket without a value draws no mark.
QList<QPointF> markAt(QPointF point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y()) ? QList<QPointF>{point} : QList<QPointF>();
}

// The samples as chart points, a gap between runs.
QList<QPointF> pointsOf(const std::vector<ChartSample> &samples)
{
    QList<QPointF> points;
    // Zero stands for no sample yet, so the first sample gets no gap before it; runs must
    // therefore be numbered from something other than 0.
    int run = 0;
    for (const ChartSample &sample : samples) {
        // Samples at 0 and 1 in run 1 and at 3 in run 2 become 0, 1, a NaN point at 2.5, then 3,
        // which breaks the line between the runs.
        if (run != 0 && sample.run != run)
            points << QPointF(sample.index - 0.5, kGap);
        run = sample.run;
        points << QPointF(sample.index, sample.value);
    }
    return points;
}

} // namespace

NetWorthChartModel::NetWorthChartModel(QObject *parent)
    : QObject(parent)
{
    // Gives the frame a y range with some height before the first apply().
    m_frame.setYDomain(0, 10);
}

void NetWorthChartModel::apply(const records::NetWorthHistory &history, bool loading)
{
    // Stored first because pointCount() below reads it. The hover index is left alone, even if the
    // new history is shorter.
    m_history = history;
    m_loading = loading;
    std::vector<std::optional<double>> netWorth;
    std::vector<std::optional<double>> available;
    int present = 0;
    for (const records::NetWorthHistoryPoint &point : history.points) {
        netWorth.push_back(point.netWorth);
        available.push_back(point.availableNetWorth);
        present += point.netWorth ? 1 : 0;
    }
    const std::vector<ChartSample> solidSamples = chartSamples(netWorth);
    const std::vector<ChartSample> availableSamples = chartSamples(available);
    std::vector<double> solidValues;
    std::vector<double> availableValues;
    for (const ChartSample &s : solidSamples)
        solidValues.push_back(s.value);
    for (const ChartSample &s : availableSamples)
        availableValues.push_back(s.value);
    // Excluded accounts alone are not enough: without a single available value there is no dashed
    // line to draw, and the plain mode stays.
    m_dashedMode = !history.excludedAccountNames.empty() && !availableValues.empty();
    m_showsSolid = !m_dashedMode || solidFitsAvailableBand(solidValues, availableValues);
    // The scale covers only the lines that are drawn, so a hidden full line far from the available
    // one cannot flatten it.
    std::vector<double> yValues;
    if (m_dashedMode) {
        if (m_showsSolid)
            yValues = solidValues;
        yValues.insert(yValues.end(), availableValues.begin(), availableValues.end());
    } else {
        yValues = solidValues;
    }
    const ChartDomain domain = chartYDomain(yValues);
    m_hasPlot = !solidValues.empty() || m_dashedMode;
    m_singlePoint = present == 1;
    m_solid = m_showsSolid ? pointsOf(solidSamples) : QList<QPointF>();
    m_available = m_dashedMode ? pointsOf(availableSamples) : QList<QPointF>();
    m_ticks.clear();
    for (int index : chartTickIndices(int(history.points.size())))
        m_ticks << QVariantMap{{QStringLiteral("x"), index},
                               {QStringLiteral("label"),
                                accountsDateLabel(records::qstr(history.points[std::size_t(index)].bucketKey), false)}};
    // Grid lines at about five round values inside the domain, across every bucket.
    m_frame.setYTicks(domain.upper > domain.lower ? charts::niceTicks(domain.lower, domain.upper, 5) : std::vector<double>());
    m_frame.setYDomain(domain.lower, domain.upper);
    // A single bucket would give a range of 0 to 0, so the upper end is at least 1; 30 buckets
    // give 0 to 29.
    m_frame.setXDomain(0, std::max(pointCount() - 1, 1));
    m_note.clear();
    if (m_dashedMode)
        if (const auto note = history.chartNote([](const std::string &day) {
                return accountsDateLabel(QString::fromStdString(day), true).toStdString();
            }))
            m_note = QString::fromStdString(*note);
    Q_EMIT changed();
    // The hovered values come from the history, so they can change while the index stays the same.
    Q_EMIT hoverChanged();
}

const records::NetWorthHistoryPoint *NetWorthChartModel::hoveredPoint() const
{
    // An index of 29 kept from 30 buckets finds nothing once only 7 remain. The pointer returned
    // below is valid until the next apply().
    if (m_hoverIndex < 0 || m_hoverIndex >= pointCount())
        return nullptr;
    return &m_history.points[std::size_t(m_hoverIndex)];
}

void NetWorthChartModel::setHoverIndex(int index)
{
    const int count = pointCount();
    // With 30 buckets, 40 becomes 29 and -5 becomes -1; with none, every index becomes -1.
    const int clamped = index < 0 || count == 0 ? -1 : std::min(index, count - 1);
    if (clamped == m_hoverIndex)
        return;
    m_hoverIndex = clamped;
    Q_EMIT hoverChanged();
}

charts::HoverValues NetWorthChartModel::hoverValues() const
{
    charts::HoverValues hover;
    hover.index = m_hoverIndex;
    const auto *point = hoveredPoint();
    hover.shown = point != nullptr;
    if (point)
        hover.title = accountsDateLabel(records::qstr(point->bucketKey), true);
    // A bucket without a net worth still shows its date, with the text left empty.
    if (point && point->netWorth)
        hover.text = ui::MoneyText::full(*point->netWorth);
    // The mark is missing while the full line is hidden, though the text above still gives the net
    // worth.
    hover.points = markAt(hoverSolidPoint());
    return hover;
}

QString NetWorthChartModel::hoverAvailableText() const
{
    const auto *point = hoveredPoint();
    return point && m_dashedMode && point->availableNetWorth ? ui::MoneyText::full(*point->availableNetWorth) : QString();
}

QPointF NetWorthChartModel::hoverSolidPoint() const
{
    const auto *point = hoveredPoint();
    if (!point || !m_showsSolid || !usable(point->netWorth))
        return {kGap, kGap};
    // The same coordinates as in pointsOf(), so the mark sits on the line.
    return {qreal(m_hoverIndex), *point->netWorth};
}

QPointF NetWorthChartModel::hoverAvailablePoint() const
{
    const auto *point = hoveredPoint();
    if (!point || !m_dashedMode || !usable(point->availableNetWorth))
        return {kGap, kGap};
    return {qreal(m_hoverIndex), *point->availableNetWorth};
}

QList<QPointF> NetWorthChartModel::hoverAvailableMarks() const { return markAt(hoverAvailablePoint()); }

} // namespace fenlark::accounts
