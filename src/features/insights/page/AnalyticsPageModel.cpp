/*
 * Brings the signals of the store, the period, the investments, the feed and the clock together
 * into one page state. Changes to the overview's figures run through feedOverview, which builds a
 * complete input from the current state, works out whether the chart has anything to draw, hands
 * the input to the overview and then compares the header token. Loading is separate: setShown
 * starts it, and the later handlers pass months, tabs, days and reconnects on only while m_shown
 * is set. The trends tab has its own path, from the feed straight into the object that
 * makeTrendsTab returns.
 */
#include "features/insights/page/AnalyticsPageModel.h"

#include "features/insights/chart/page/PlanVsActualChartModel.h"
#include "features/insights/page/AnalyticsFeed.h"
#include "features/insights/page/AnalyticsPageServices.h"
#include "features/insights/page/KnownMonthsFeeder.h"
#include "features/insights/rules/MonthAnalytics.h"
#include "features/insights/rules/MonthKeys.h"
#include "features/insights/rules/TrendCalendar.h"
#include "features/insights/store/AnalyticsStore.h"
#include "features/insights/store/InsightsPeriod.h"
#include "features/insights/trends/page/TrendsTabFeed.h"
#include "features/investments/exports/InvestmentValues.h"
#include "platform/core/DayClock.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QVariantMap>

#include <QDateTime>

#include <algorithm>

namespace fenlark::insights {

namespace {

// The feed only reads the day of what it is given.
std::chrono::system_clock::time_point noonOf(QDate day)
{
    // Noon in local time lies well inside the day, away from the midnight edges where a clock
    // change could tip the moment into a neighbouring day.
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch()));
}

} // namespace

// Members are initialised in the order the header declares them, so m_dayClock must stay declared
// before m_feed, m_overview and m_dayKey: the two lambdas copy the pointer and the key is read
// through it right here. A clock made here has the page as its parent and goes with it.
AnalyticsPageModel::AnalyticsPageModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_services(dependencies.services)
    , m_store(dependencies.store)
    , m_investments(dependencies.investments)
    , m_calls(dependencies.calls)
    , m_period(dependencies.period)
    , m_dayClock(dependencies.dayClock ? dependencies.dayClock : new platform::DayClock({}, this))
    , m_feed(new AnalyticsFeed({[clock = m_dayClock] { return noonOf(clock->today()); }}, this))
    , m_overview(new AnalyticsOverviewModel([clock = m_dayClock] { return clock->today(); }, this))
    , m_planVsActual(new PlanVsActualChartModel(this))
    , m_knownMonths(new KnownMonthsFeeder(this))
    , m_dayKey(m_dayClock->todayKey())
    , m_connected(m_services && m_services->isConnected())
{
    connect(m_dayClock, &platform::DayClock::todayChanged, this, &AnalyticsPageModel::dayChanged);
    if (m_store) {
        connect(m_store, &AnalyticsStore::presentationChanged, this, &AnalyticsPageModel::storeChanged);
        connect(m_store, &AnalyticsStore::errorMessageChanged, this, &AnalyticsPageModel::storeChanged);
    }
    if (m_period)
        connect(m_period, &InsightsPeriod::monthChanged, this, &AnalyticsPageModel::monthChanged);
    if (m_investments)
        connect(m_investments, &investments::InvestmentValues::historyChanged, this, &AnalyticsPageModel::feedOverview);
    connect(m_feed, &AnalyticsFeed::netWorthChanged, this, &AnalyticsPageModel::feedOverview);
    connect(m_overview, &AnalyticsOverviewModel::categoryRequested, this, &AnalyticsPageModel::openCategory);
    connect(m_overview, &AnalyticsOverviewModel::accountsRequested, this, &AnalyticsPageModel::openAccounts);
    connect(m_overview, &AnalyticsOverviewModel::investmentsRequested, this, &AnalyticsPageModel::openInvestments);
    connect(m_overview, &AnalyticsOverviewModel::retryRequested, this, &AnalyticsPageModel::retry);
    // The picker offers the months the store knows to have data.
    m_knownMonths->setPeriod(m_period);
    m_knownMonths->setStore(m_store);
    feedOverview();
    m_lastToken = headerToken();
}

AnalyticsPageModel::~AnalyticsPageModel() = default;

void AnalyticsPageModel::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    // Set before the calls below, because setTab, reached through consumePendingTrends, asks
    // m_shown whether to start the feed. Going off screen stops nothing here; it only makes the
    // handlers hold back.
    m_shown = shown;
    if (!shown)
        return;
    // Loading starts the store on this month, or switches it when it runs on another; the same
    // month changes nothing.
    if (m_store && m_period)
        m_store->load(m_period->monthKey());
    if (m_investments && m_calls)
        m_investments->startWithHistory(m_calls);
    feedOverview();
    // The link's request is taken before startFeed, so that the start below already carries the
    // tab the link chose.
    consumePendingTrends();
    startFeed();
}

void AnalyticsPageModel::servicesChanged()
{
    const bool connected = m_services && m_services->isConnected();
    // Only the step from disconnected to connected counts, so the old m_connected is read before
    // it is overwritten. A notice about a link on a standing connection leaves this false and
    // reloads nothing.
    const bool reconnected = connected && !m_connected;
    m_connected = connected;
    if (m_shown) {
        consumePendingTrends();
        if (reconnected) {
            if (m_store && m_store->hasError())
                m_store->reload();
            if (m_feed->hasFailures())
                m_feed->retryFailed();
        }
    }
    // Runs while hidden too, because the connection is part of what decides between the failure
    // notice and the placeholder.
    feedOverview();
}

void AnalyticsPageModel::setTab(AnalyticsTab tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    Q_EMIT tabChanged();
    if (m_shown)
        startFeed();
    // The tab is part of the header token, so a switch always changes it. With a refresh running,
    // going from Overview to Trends also takes the pending month from a name to none.
    publishHeader();
}

QVariantList AnalyticsPageModel::tabOptions() const
{
    return {
        QVariantMap{{QStringLiteral("value"), QVariant::fromValue(AnalyticsTab::Overview)},
                    {QStringLiteral("label"), QCoreApplication::translate("AnalyticsPage", "Overview")}},
        QVariantMap{{QStringLiteral("value"), QVariant::fromValue(AnalyticsTab::Trends)},
                    {QStringLiteral("label"), QCoreApplication::translate("AnalyticsPage", "Trends")}},
    };
}

QString AnalyticsPageModel::tabsAccessibleLabel() const
{
    return QCoreApplication::translate("AnalyticsPage", "Analytics view");
}

void AnalyticsPageModel::setContentWidth(qreal width)
{
    if (width == m_contentWidth)
        return;
    // Taken before the width changes, to tell a crossing of the threshold from a mere resize: 1100
    // to 992 announces the width alone, 992 to 991 the columns as well.
    const bool wasTwo = twoColumns();
    m_contentWidth = width;
    m_overview->setContentWidth(width);
    Q_EMIT contentWidthChanged();
    if (twoColumns() != wasTwo)
        Q_EMIT twoColumnsChanged();
}

QString AnalyticsPageModel::monthName() const
{
    return m_period ? monthNameLabel(m_period->monthKey()) : QString();
}

std::optional<QString> AnalyticsPageModel::pendingMonth() const
{
    if (!m_store || !m_period)
        return std::nullopt;
    return headerPendingMonth(m_tab, m_store->isRefreshing(), m_period->monthKey());
}

void AnalyticsPageModel::retry()
{
    if (m_store)
        m_store->reload();
}

void AnalyticsPageModel::openCategory(const QString &categoryId)
{
    if (categoryId.isEmpty() || !m_services)
        return;
    const auto &categories = m_services->categories();
    const auto found = std::find_if(categories.begin(), categories.end(),
                                    [id = categoryId.toStdString()](const records::BudgetCategory &c) { return c.id == id; });
    if (found != categories.end())
        m_services->presentCategory(*found);
    else
        m_services->openSection(navigation::AuthenticatedSection::Categories);
}

void AnalyticsPageModel::openCategories()
{
    if (m_services)
        m_services->openSection(navigation::AuthenticatedSection::Categories);
}

void AnalyticsPageModel::openAccounts()
{
    if (m_services)
        m_services->openSection(navigation::AuthenticatedSection::Accounts);
}

void AnalyticsPageModel::openInvestments()
{
    if (m_services)
        m_services->openInvestments();
}

void AnalyticsPageModel::consumePendingTrends()
{
    if (!m_services || !m_services->isTrendsRequested())
        return;
    // Cleared before the tab moves, so one request switches the tab once. A notice this sets off
    // comes back through servicesChanged and finds nothing left to take, and a later return to
    // Overview is not undone.
    m_services->clearTrendsRequest();
    setTab(AnalyticsTab::Trends);
}

void AnalyticsPageModel::startFeed()
{
    m_feed->start(m_services ? m_services->calls() : nullptr, m_dayKey, m_tab == AnalyticsTab::Trends);
}

void AnalyticsPageModel::dayChanged()
{
    const std::string today = m_dayClock->todayKey();
    if (today != m_dayKey) {
        // Stored before the signal, since an open trends tab reads m_dayKey while handling it.
        m_dayKey = today;
        Q_EMIT dayKeyChanged();
    }
    if (m_shown)
        startFeed();
}

void AnalyticsPageModel::monthChanged()
{
    // The name follows the period at once, shown or not. The store hears of the month only while
    // the page is shown; otherwise setShown loads whichever month is in force when the page
    // returns.
    Q_EMIT monthNameChanged();
    if (m_shown && m_store && m_period)
        m_store->changeMonth(m_period->monthKey());
    feedOverview();
}

void AnalyticsPageModel::storeChanged()
{
    feedOverview();
}

// Rebuilds the whole input each time instead of patching the part that changed, so the order in
// which the signals arrive does not matter.
void AnalyticsPageModel::feedOverview()
{
    AnalyticsOverviewInput input;
    if (m_store) {
        input.payload = m_store->lastAppliedPayload();
        input.displayedMonth = m_store->presentation().displayedMonth;
        input.isRefreshing = m_store->isRefreshing();
        input.errorMessage = m_store->errorMessage();
    }
    input.selectedMonth = m_period ? m_period->monthKey() : std::string();
    input.connected = m_services && m_services->isConnected();
    // A missing history still goes through netWorthTrendStat, which decides what stands for it.
    // The investments differ: without their values object the stat stays unset.
    if (const auto &history = m_feed->netWorth())
        input.netWorth = netWorthTrendStat(history->points);
    else
        input.netWorth = netWorthTrendStat(std::nullopt);
    if (m_investments) {
        // Unset and empty differ: unset says no history has been given yet, an empty list says the
        // history has no points.
        std::optional<std::vector<DatedValue>> total;
        if (const auto &history = m_investments->history()) {
            total.emplace();
            total->reserve(history->total.size());
            for (const auto &point : history->total)
                total->push_back({point.date.str(), point.value});
        }
        input.investments = investmentTrendStat(total, m_dayKey);
    }
    // The chart is worked out for displayedMonth, not selectedMonth, so it belongs to the same
    // month as the figures on screen. In any other state it is given an empty list, which replaces
    // the earlier variance.
    const bool sections = overviewState(input) == AnalyticsOverviewState::Sections;
    m_planVsActual->setVariance(sections ? MonthAnalytics::make(input.payload, input.displayedMonth, m_dayClock->today()).recentVariance
                                         : std::vector<AnalyticsMonthlyComparison>{});
    // Comes after the chart has read the payload, because the move leaves the input spent.
    m_overview->setInput(std::move(input));
    publishHeader();
}

// A run of store signals that leaves the tab and the pending month alone emits nothing. The token
// is stored before the signal, so a listener that leads back here finds it equal and does not set
// off a second one.
void AnalyticsPageModel::publishHeader()
{
    if (AnalyticsHeaderToken token = headerToken(); token != m_lastToken) {
        m_lastToken = std::move(token);
        Q_EMIT headerChanged();
    }
}

TrendsTabFeed *AnalyticsPageModel::makeTrendsTab(QObject *owner)
{
    auto *tab = new TrendsTabFeed([clock = m_dayClock] { return clock->today(); }, owner);
    // An object returned from an invokable can otherwise become the QML engine's to collect; this
    // leaves its lifetime to the owner.
    QQmlEngine::setObjectOwnership(tab, QQmlEngine::CppOwnership);
    const auto feed = [this, tab] {
        tab->setInput({m_dayKey, m_feed->currentDashboard(), m_feed->trends(), m_feed->overTime()});
    };
    // The tab is the context object of the connections into it, so they end with it and the
    // captured pointer is not used afterwards.
    connect(m_feed, &AnalyticsFeed::currentDashboardChanged, tab, feed);
    connect(m_feed, &AnalyticsFeed::trendsChanged, tab, feed);
    connect(m_feed, &AnalyticsFeed::overTimeChanged, tab, feed);
    connect(this, &AnalyticsPageModel::dayKeyChanged, tab, feed);
    connect(this, &AnalyticsPageModel::twoColumnsChanged, tab, [this, tab] { tab->setTwoColumns(twoColumns()); });
    connect(tab, &TrendsTabFeed::categoryOpened, this, &AnalyticsPageModel::openCategory);
    connect(tab, &TrendsTabFeed::categoriesOpened, this, &AnalyticsPageModel::openCategories);
    // The signals tell only of later changes, so the present columns and whatever the feed already
    // holds are pushed once by hand.
    tab->setTwoColumns(twoColumns());
    feed();
    return tab;
}

} // namespace fenlark::insights
