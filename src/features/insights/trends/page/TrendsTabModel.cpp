/*
 * Keeps the chosen window, basis and metric beside the latest feed input, and derives everything
 * the tab shows from them in one pass. The setters that matter to the figures only store a value
 * and call rebuild, which refills the lists, the optionals and the child models, then emits both
 * signals. The getters read those results and compute little themselves. The column count stands
 * apart, since only the placeholder grid depends on it.
 */
#include "features/insights/trends/page/TrendsTabModel.h"
#include "platform/core/Clock.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace fenlark::insights {

// One window to compare.
struct TrendWindowPillRow
{
    QString key;
    int windowId = 0;
    QString label;
    bool selected = false;

    bool operator==(const TrendWindowPillRow &) const = default;
};

// One figure of the hero.
struct TrendStatRow
{
    QString key;
    QString label;
    QString value;
    QString previous;
    QString change;
    int tone = 0;
    QString accessibleText;

    bool operator==(const TrendStatRow &) const = default;
};

namespace {

listmodel::KeyedList<TrendWindowPillRow>::Roles trendWindowPillRoles()
{
    using R = TrendWindowPillRow;
    return FENLARK_LIST_ROLES(R, key, windowId, label, selected);
}

listmodel::KeyedList<TrendStatRow>::Roles statRoles()
{
    using R = TrendStatRow;
    return FENLARK_LIST_ROLES(R, key, label, value, previous, change, tone, accessibleText);
}

struct TabTr
{
    Q_DECLARE_TR_FUNCTIONS(TrendsTab)
};

// The pills appear in this order. A window missing here gets no pill, though chooseWindow would
// still accept its id.
constexpr TrendWindowId kWindows[] = {TrendWindowId::Mtd,         TrendWindowId::LastMonth, TrendWindowId::FourWeeks,
                                      TrendWindowId::TwelveWeeks, TrendWindowId::Ytd,       TrendWindowId::TwelveMonths};

QVariantMap toggleOption(int value, const QString &label)
{
    return {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
}

// Returns a copy, so the result outlives a temporary vector, as rebuild needs for the resolved
// windows. With duplicate keys the first item wins; with no match the result is empty.
template <typename T>
std::optional<T> firstWithTrendKey(const std::vector<T> &items, std::string_view key)
{
    for (const auto &item : items) {
        if (std::string_view(item.key) == key)
            return item;
    }
    return std::nullopt;
}

} // namespace

TrendsTabModel::TrendsTabModel(std::function<QDate()> today, QObject *parent)
    : QObject(parent)
    , m_today(std::move(today))
    , m_windowPills(new listmodel::KeyedList<TrendWindowPillRow>(trendWindowPillRoles(), this))
    , m_statCells(new listmodel::KeyedList<TrendStatRow>(statRoles(), this))
    , m_chart(new TrendComparisonChartModel(this))
    , m_changes(new TrendChangesModel(this))
{
    // Has to come before rebuild, which calls m_today: calling an empty std::function throws.
    if (!m_today)
        m_today = [] { return platform::systemClock()->today(); };
    // The child models exist by now, and rebuild writes to them. The input is still empty, so this
    // pass fills the pills and leaves the placeholder showing.
    rebuild();
}

listmodel::KeyedListModel *TrendsTabModel::windowPills() const
{
    return m_windowPills;
}

listmodel::KeyedListModel *TrendsTabModel::statCells() const
{
    return m_statCells;
}

void TrendsTabModel::setInput(TrendsTabInput input)
{
    m_input = std::move(input);
    rebuild();
}

QVariantList TrendsTabModel::basisOptions() const
{
    if (!basisAllowed())
        return {toggleOption(int(TrendBasis::Year), TabTr::tr("Last year"))};
    return {toggleOption(int(TrendBasis::Prior), TabTr::tr("Previous period")), toggleOption(int(TrendBasis::Year), TabTr::tr("Last year"))};
}

QVariantList TrendsTabModel::metricOptions() const
{
    QVariantList options;
    for (const TrendMetric metric : {TrendMetric::Spend, TrendMetric::Income, TrendMetric::Net})
        options.push_back(toggleOption(int(metric), trendMetricLabel(metric)));
    return options;
}

void TrendsTabModel::setTwoColumns(bool twoColumns)
{
    if (twoColumns == m_twoColumns)
        return;
    m_twoColumns = twoColumns;
    Q_EMIT twoColumnsChanged();
}

QVariantList TrendsTabModel::skeletonCells() const
{
    constexpr int cards = 4;
    const int columns = skeletonColumns();
    // Rounds up to whole rows. Three columns give (4 + 2) / 3 = 2 rows, so six cells with the last
    // two false; two columns give 5 / 2 = 2 rows, so four cells, all true.
    const int rows = (cards + columns - 1) / columns;
    QVariantList cells;
    for (int i = 0; i < rows * columns; ++i)
        cells.push_back(i < cards);
    return cells;
}

void TrendsTabModel::chooseWindow(int windowId)
{
    // The range test guards the cast below and takes Mtd as the lowest id and TwelveMonths as the
    // highest. Choosing the current window again returns here too, without a rebuild or a signal.
    if (windowId < int(TrendWindowId::Mtd) || windowId > int(TrendWindowId::TwelveMonths) || windowId == int(m_windowId))
        return;
    m_windowId = TrendWindowId(windowId);
    rebuild();
}

void TrendsTabModel::chooseBasis(int basis)
{
    // Where the window has no choice the single option changes nothing, so the earlier basis
    // comes back with a window that has one.
    if (!basisAllowed() || (basis != int(TrendBasis::Prior) && basis != int(TrendBasis::Year)) || basis == int(m_basis))
        return;
    m_basis = TrendBasis(basis);
    rebuild();
}

void TrendsTabModel::chooseMetric(int metric)
{
    if (metric < int(TrendMetric::Spend) || metric > int(TrendMetric::Net) || metric == int(m_metric))
        return;
    m_metric = TrendMetric(metric);
    rebuild();
}

void TrendsTabModel::rebuild()
{
    const QDate today = m_today();
    // The same key picks both the feed's figures and the resolved window, which keeps the two
    // about the same comparison.
    const std::string key = trendWindowKey(m_windowId, m_basis);

    std::vector<TrendWindowPillRow> pills;
    for (const TrendWindowId id : kWindows) {
        pills.push_back({QString::fromLatin1(rawValue(id).data(), qsizetype(rawValue(id).size())), int(id),
                         trendWindowLabel(id), id == m_windowId});
    }
    m_windowPills->setRows(std::move(pills));

    // Everything derived is cleared first, so nothing from an earlier input or choice remains when
    // a value is missing or a lookup finds no match.
    m_analytics.reset();
    m_selectedData.reset();
    m_selectedWindow.reset();
    m_monthToDate.reset();
    m_hero.reset();
    // Past this test both the dashboard and the comparisons are present, which the dereferences of
    // m_input.trends rely on.
    if (!showsSkeleton()) {
        m_analytics = MonthAnalytics::make(m_input.dashboard, m_input.dayKey.substr(0, 7), today);
        m_selectedData = firstWithTrendKey(m_input.trends->windows, key);
        m_monthToDate = firstWithTrendKey(m_input.trends->windows, trendWindowKey(TrendWindowId::Mtd, TrendBasis::Prior));
        m_selectedWindow = firstWithTrendKey(resolveTrendWindows(m_input.dayKey, today), key);
        // The hero needs the figures and the resolved window together; with either one missing
        // there is no hero, no stat cells and an empty chart.
        if (m_selectedData && m_selectedWindow)
            m_hero = trendsHeroTexts(*m_selectedData, *m_selectedWindow, m_basis, m_metric, today);
    }

    std::vector<TrendStatRow> cells;
    if (m_hero) {
        // Row keys are matched to the stats by position, so trendsHeroTexts must give at most
        // four, in this order.
        static const char *const keys[] = {"spend", "income", "net", "savings"};
        for (std::size_t i = 0; i < m_hero->stats.size(); ++i) {
            const TrendStatCell &cell = m_hero->stats[i];
            cells.push_back({QString::fromLatin1(keys[i]), cell.label, cell.value, cell.previous, cell.change,
                             int(cell.tone), cell.accessibleText});
        }
    }
    m_statCells->setRows(std::move(cells));
    // A hero exists only when the selected data and window do, so both can be dereferenced in that
    // branch.
    m_chart->setChart(m_hero ? TrendComparisonChartInput::forWindow(*m_selectedData, *m_selectedWindow, m_metric, today)
                             : TrendComparisonChartInput{});
    // The change sections depend on the selected data alone and are filled even when the window
    // did not resolve and there is no hero.
    m_changes->setInput(m_selectedData, m_analytics ? m_analytics->insights : std::vector<AnalyticsInsight>{});

    // Emitted last, because listeners read the results at once: TrendsTabFeed takes the month view
    // and the month-to-date data from its changed handler.
    Q_EMIT choiceChanged();
    Q_EMIT changed();
}

} // namespace fenlark::insights
