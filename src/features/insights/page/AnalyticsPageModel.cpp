#include "features/insights/page/AnalyticsPageModel.h"

#include "features/insights/page/AnalyticsFeed.h"
#include "features/insights/page/AnalyticsPageServices.h"
#include "features/insights/rules/MonthKeys.h"
#include "features/insights/store/AnalyticsStore.h"
#include "features/insights/store/InsightsPeriod.h"
#include "platform/core/DayClock.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>

namespace fenlark::insights {

AnalyticsPageModel::AnalyticsPageModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_services(dependencies.services)
    , m_store(dependencies.store)
    , m_period(dependencies.period)
    , m_dayClock(dependencies.dayClock ? dependencies.dayClock : new platform::DayClock({}, this))
    , m_feed(new AnalyticsFeed(this))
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
    m_lastShown = shownNow();
    m_lastToken = headerToken();
}

AnalyticsPageModel::~AnalyticsPageModel() = default;

void AnalyticsPageModel::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    if (!shown)
        return;
    // Loading starts the store on this month, or switches it when it runs on another; the same
    // month changes nothing.
    if (m_store && m_period)
        m_store->load(m_period->monthKey());
    storeChanged();
    consumePendingTrends();
    startFeed();
}

void AnalyticsPageModel::servicesChanged()
{
    const bool connected = m_services && m_services->isConnected();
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
    publish();
}

void AnalyticsPageModel::setTab(AnalyticsTab tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    Q_EMIT tabChanged();
    if (m_shown)
        startFeed();
    publish();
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
    const bool wasTwo = twoColumns();
    m_contentWidth = width;
    Q_EMIT contentWidthChanged();
    if (twoColumns() != wasTwo)
        Q_EMIT twoColumnsChanged();
}

AnalyticsOverviewContent AnalyticsPageModel::overview() const
{
    if (!m_store)
        return AnalyticsOverviewContent::Skeleton;
    AnalyticsOverviewFacts facts;
    if (const auto &payload = m_store->lastAppliedPayload())
        facts.appliedMonth = payload->selectedMonth.str();
    facts.displayedMonth = m_store->presentation().displayedMonth;
    facts.hasError = m_store->hasError();
    facts.connected = m_services && m_services->isConnected();
    return overviewContent(facts);
}

bool AnalyticsPageModel::dimmed() const
{
    return overview() == AnalyticsOverviewContent::Sections && m_store->isRefreshing();
}

bool AnalyticsPageModel::historyPending() const
{
    if (overview() != AnalyticsOverviewContent::Sections)
        return false;
    return m_store->lastAppliedPayload()->historyPending.value_or(false);
}

QString AnalyticsPageModel::failureMessage() const
{
    return m_store ? m_store->errorMessageText() : QString();
}

QString AnalyticsPageModel::retryLabel() const
{
    return QCoreApplication::translate("AnalyticsPage", "Try again");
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
        m_dayKey = today;
        Q_EMIT dayKeyChanged();
    }
    if (m_shown)
        startFeed();
}

void AnalyticsPageModel::monthChanged()
{
    if (m_shown && m_store && m_period)
        m_store->changeMonth(m_period->monthKey());
    publish();
}

void AnalyticsPageModel::storeChanged()
{
    // The picker offers the months the store knows to have data.
    if (m_store && m_period)
        m_period->setKnownMonths(m_store->knownMonthList());
    publish();
}

AnalyticsPageModel::Shown AnalyticsPageModel::shownNow() const
{
    return {overview(), dimmed(), historyPending(), failureMessage(), monthName()};
}

void AnalyticsPageModel::publish()
{
    if (Shown now = shownNow(); now != m_lastShown) {
        m_lastShown = std::move(now);
        Q_EMIT overviewChanged();
    }
    if (AnalyticsHeaderToken token = headerToken(); token != m_lastToken) {
        m_lastToken = std::move(token);
        Q_EMIT headerChanged();
    }
}

} // namespace fenlark::insights
