/*
 * Turns one input of trend signals into a list of rows and a running-total spending chart.
 * setSignals does the work: it stores the input, rebuilds the rows, fills the chart from the same
 * stored input and only then emits signalsChanged, so a handler of that signal finds both up to
 * date. The titles and legends are worked out from the stored input on each read.
 */
#include "features/insights/trends/page/TrendSignalsModel.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"

namespace fenlark::insights {

// One signal.
struct TrendSignalListRow
{
    QString key;
    QString title;
    QString subtitle;
    int tone = 0;
    QString value;
    int valueStyle = 0;
    QString trailingSubtitle;
    bool opensCategories = false;
    bool showsDivider = false;

    bool operator==(const TrendSignalListRow &) const = default;
};

namespace {

listmodel::KeyedList<TrendSignalListRow>::Roles signalRoles()
{
    using R = TrendSignalListRow;
    // activate reads key and opensCategories back by name, so renaming either field means changing
    // the strings there too.
    return FENLARK_LIST_ROLES(R, key, title, subtitle, tone, value, valueStyle, trailingSubtitle, opensCategories,
                                 showsDivider);
}

} // namespace

TrendSignalsModel::TrendSignalsModel(QObject *parent)
    : QObject(parent)
    , m_rows(new listmodel::KeyedList<TrendSignalListRow>(signalRoles(), this))
    , m_chart(new TrendComparisonChartModel(this))
{
    setSignals({});
}

listmodel::KeyedListModel *TrendSignalsModel::rows() const
{
    return m_rows;
}

void TrendSignalsModel::setSignals(TrendSignalsInput input)
{
    // The constructor passes a default input, which equals the untouched m_input; without the
    // empty-list test that call would return early and leave the list and chart unfilled.
    const bool first = m_rows->count() == 0;
    if (!first && input == m_input)
        return;
    m_input = std::move(input);
    std::vector<TrendSignalListRow> rows;
    for (const TrendSignalRow &row : trendSignalRows(m_input))
        rows.push_back({row.key, row.title, row.subtitle, int(row.tone), row.value, int(row.valueStyle),
                        row.trailingSubtitle, row.opensCategories, row.showsDivider});
    m_rows->setRows(std::move(rows));

    TrendComparisonChartInput chart;
    // Without the month-to-date window the points stay empty, while the names and the reference
    // are still set.
    if (m_input.monthToDate)
        chart.points = m_input.monthToDate->points;
    chart.metric = TrendMetric::Spend;
    chart.cumulative = true;
    chart.currentName = m_input.monthName;
    chart.comparisonName = m_input.previousMonthName;
    // The budget goes in even at zero: the chart leaves out a reference that is not above it.
    chart.referenceValue = m_input.analytics.totalExpenseBudget;
    chart.referenceLabel = tr("Budget");
    m_chart->setChart(std::move(chart));
    Q_EMIT signalsChanged();
}

QString TrendSignalsModel::title() const { return tr("%1 so far").arg(m_input.monthName); }
QString TrendSignalsModel::chartTitle() const { return tr("%1 \u00B7 running total").arg(m_input.monthName); }
QString TrendSignalsModel::currentLegend() const { return tr("%1 spending").arg(m_input.monthName); }
QString TrendSignalsModel::comparisonLegend() const { return tr("%1, full month").arg(m_input.previousMonthName); }

void TrendSignalsModel::activate(const QString &key)
{
    // A key that matches no row, or a row that does not open categories, ends the loop with no
    // signal.
    for (std::size_t i = 0; i < m_rows->rows().size(); ++i) {
        if (m_rows->value(int(i), "key").toString() == key && m_rows->value(int(i), "opensCategories").toBool()) {
            Q_EMIT categoriesOpened();
            return;
        }
    }
}

} // namespace fenlark::insights
