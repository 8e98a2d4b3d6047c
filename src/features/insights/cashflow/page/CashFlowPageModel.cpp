/*
 * Joins the store, the period, the day clock and the services to the section models of the
 * cash-flow page. A month goes out to the store from setShown or periodMonthChanged, and the
 * records come back through the store's signals to storeChanged, which refills the sections before
 * it emits changed. The getters read the store at the time of the call, so the page itself keeps
 * little: the six-month pick, the last connection state, the window width and whether it is shown.
 * The store and the period are held in QPointers and tested before each use, as either may be
 * absent or destroyed first.
 */
#include "features/insights/cashflow/page/CashFlowPageModel.h"

#include "features/insights/cashflow/page/CashFlowHeroModel.h"
#include "features/insights/cashflow/page/CashFlowPageServices.h"
#include "features/insights/cashflow/rules/CashFlowRangeLabel.h"
#include "features/insights/flow/page/CashFlowFlowSectionModel.h"
#include "features/insights/mirror/page/CashFlowSixMonthsModel.h"
#include "features/insights/mirror/page/CashFlowWeekByWeekModel.h"
#include "features/insights/runway/page/CashFlowThisMonthModel.h"
#include "features/insights/page/KnownMonthsFeeder.h"
#include "features/insights/rules/MonthPickerRules.h"
#include "features/insights/rules/CashFlowTexts.h"
#include "features/insights/store/CashFlowStore.h"
#include "features/insights/store/InsightsPeriod.h"
#include "platform/core/DayClock.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace fenlark::insights {

namespace {

using Kind = records::BackendConnectionState::Kind;

// "June" of a key, in the user's language; any other text as it is.
QString shortMonthName(const std::string &monthKey)
{
    return monthpicker::monthKeyShortLabel(QString::fromStdString(monthKey));
}

// A failure shows as the error block only once the connection has settled; while it is still
// being made the skeleton stands in.
bool showsFailures(Kind state)
{
    return state == Kind::Connected || state == Kind::SignedOut || state == Kind::Failed;
}

} // namespace

QString categoryLinkPath(const QString &categoryId)
{
    QUrlQuery query;
    // The id is encoded before it enters the query because QUrlQuery takes its values in encoded
    // form: "a&b=c" is stored as "a%26b%3Dc" and stays one value in the path.
    query.addQueryItem(QStringLiteral("categoryId"), QString::fromLatin1(QUrl::toPercentEncoding(categoryId)));
    return QStringLiteral("/categories?") + query.query(QUrl::FullyEncoded);
}

CashFlowPageModel::CashFlowPageModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_services(dependencies.services)
    , m_store(dependencies.store)
    , m_period(dependencies.period)
    , m_dayClock(dependencies.dayClock ? dependencies.dayClock : new platform::DayClock({}, this))
    , m_knownMonths(new KnownMonthsFeeder(this))
    , m_hero(new CashFlowHeroModel(this))
    , m_flow(new CashFlowFlowSectionModel(this))
    , m_weekByWeek(new CashFlowWeekByWeekModel(this))
    , m_sixMonths(new CashFlowSixMonthsModel(this))
    , m_thisMonth(new CashFlowThisMonthModel(this))
{
    // Records the starting state, so that the first servicesChanged reacts only if the connection
    // has really moved since.
    if (m_services)
        m_connection = m_services->connectionState();
    // A new day can change which month is the current one, and with it the hero's wording, the
    // typical month and the This month section.
    connect(m_dayClock, &platform::DayClock::todayChanged, this, &CashFlowPageModel::storeChanged);
    if (m_store) {
        // The list compiles only while these signals share one pointer type; one with other
        // parameters needs a connect of its own.
        for (auto signal : {&CashFlowStore::monthChanged, &CashFlowStore::dashboardChanged, &CashFlowStore::intelChanged,
                            &CashFlowStore::upcomingChanged, &CashFlowStore::loadErrorChanged,
                            &CashFlowStore::selectedBucketChanged})
            connect(m_store, signal, this, &CashFlowPageModel::storeChanged);
    }
    connect(m_weekByWeek, &CashFlowWeekByWeekModel::bucketPicked, this, &CashFlowPageModel::selectBucket);
    connect(m_weekByWeek, &CashFlowWeekByWeekModel::categoryOpened, this, &CashFlowPageModel::openCategory);
    connect(m_sixMonths, &CashFlowSixMonthsModel::picked, this, &CashFlowPageModel::pickSixMonth);
    connect(m_thisMonth, &CashFlowThisMonthModel::recurringOpened, this, &CashFlowPageModel::openRecurring);
    // Fills the sections from whatever the store already holds, without waiting for its next
    // signal.
    feedSections();
    if (m_period)
        connect(m_period, &InsightsPeriod::monthChanged, this, &CashFlowPageModel::periodMonthChanged);
    if (dependencies.analytics) {
        m_knownMonths->setPeriod(m_period);
        m_knownMonths->setStore(dependencies.analytics);
    }
}

CashFlowPageModel::~CashFlowPageModel() = default;

void CashFlowPageModel::setShown(bool shown)
{
    // Repeated calls with the same value stop here, so the store is started once each time the
    // page comes on screen.
    if (shown == m_shown)
        return;
    m_shown = shown;
    // The first start opens the store's feeds; later ones only switch its month.
    if (shown && m_store)
        m_store->start(m_period ? std::optional<std::string>(m_period->monthKey()) : std::nullopt);
}

void CashFlowPageModel::periodMonthChanged()
{
    // A month chosen while the page is hidden is not sent on. It is not lost, because setShown
    // passes the period's month when the page returns.
    if (m_shown && m_store && m_period)
        m_store->setMonth(m_period->monthKey());
}

void CashFlowPageModel::storeChanged()
{
    // The sections come first: handlers of changed may read the section models and should find the
    // new records there.
    feedSections();
    Q_EMIT changed();
}

void CashFlowPageModel::feedSections()
{
    const CashFlowDashboard *shown = dashboard();
    // Without a dashboard these three sections keep their last values, and body() no longer
    // answers Sections.
    if (shown) {
        const bool isEstimate = shown->historyPending.value_or(false);
        // The name belongs to the month of the dashboard, not the one asked for, so the figures
        // keep their own month's name while another loads.
        const QString name = monthName();
        CashFlowHeroInputs hero;
        hero.monthName = name;
        hero.isCurrentMonth = isCurrentMonth();
        hero.summary = shown->summary;
        hero.comparison = shown->comparison;
        hero.netPercentChange = shown->deltas.netIncomePercent;
        hero.comparisonRange = cashFlowRangeLabel(shown->range.comparisonStartDate, shown->range.comparisonEndDate);
        hero.isEstimate = isEstimate;
        hero.typicalKept = typicalKept();
        m_hero->setInputs(hero);
        m_flow->setSection({shown->summary.income, shown->summary.spend, shown->spendCategories, isEstimate, name});
        const std::optional<std::string> selected = selectedBucketKey();
        m_weekByWeek->setWeeks(shown->buckets, cashFlowRangeLabel(shown->range.startDate, shown->range.endDate),
                               selected ? std::optional(QString::fromStdString(*selected)) : std::nullopt);
    }
    // The six months have a dashboard of their own and are fed whether or not the shown month has
    // one.
    if (const CashFlowDashboard *six = sixMonthDashboard())
        m_sixMonths->setMonths(six->buckets, six->historyPending.value_or(false), QString::fromStdString(todayKey()),
                               pickedSixMonthKey());
    feedThisMonth();
}

// Kept apart from feedSections because half of its inputs come from the services, which can change
// while the store does not.
void CashFlowPageModel::feedThisMonth()
{
    CashFlowThisMonthInputs inputs;
    inputs.upcoming = upcoming();
    inputs.intel = intel();
    if (m_services) {
        inputs.recurringSeries = m_services->recurringSeries();
        inputs.expenseCategoryNames = m_services->expenseCategoryNames();
    }
    m_thisMonth->setInputs(std::move(inputs));
}

void CashFlowPageModel::pickSixMonth(const std::optional<QString> &key)
{
    // The shown month is saved with the key, so a pick lapses by itself when another month is
    // shown.
    if (key)
        m_pickedSixMonth = SixMonthPick{displayMonth(), *key};
    else
        m_pickedSixMonth.reset();
    feedSections();
    Q_EMIT changed();
}

void CashFlowPageModel::servicesChanged()
{
    if (!m_services)
        return;
    // Runs on every call, since the recurring series or the categories may have changed under the
    // same connection state.
    feedThisMonth();
    const Kind state = m_services->connectionState();
    const bool changedState = m_connection != state;
    m_connection = state;
    // Only the step into Connected reloads, for example from Failed. Further calls while connected
    // do not retry a load that keeps failing.
    if (changedState && state == Kind::Connected && m_store && m_store->blockingLoadError())
        m_store->reload();
    // Of the page's properties only body depends on the connection, so a change in the series or
    // categories alone does not emit changed.
    if (changedState)
        Q_EMIT changed();
}

// The order of the tests decides: a dashboard wins over a load error, so content already there is
// not replaced by the error block. An error without services, or before the connection has
// settled, gives the skeleton.
CashFlowPageModel::Body CashFlowPageModel::body() const
{
    if (!m_store)
        return Body::Empty;
    if (m_store->dashboard())
        return Body::Sections;
    if (m_store->blockingLoadError() && m_services && showsFailures(m_services->connectionState()))
        return Body::Error;
    return Body::Skeleton;
}

// While June loads over May's dashboard this is May's key, and loadingMonthName names June.
// Without a store it falls back to the period's month, then to today's.
std::string CashFlowPageModel::displayMonth() const
{
    if (!m_store)
        return m_period ? m_period->monthKey() : todayKey();
    return m_store->dashboardMonth().value_or(m_store->month());
}

std::string CashFlowPageModel::todayKey() const
{
    // Has the same "yyyy-MM" form as the month keys, because isCurrentMonth compares the two as
    // plain text.
    return m_dayClock->today().toString(QStringLiteral("yyyy-MM")).toStdString();
}

QString CashFlowPageModel::monthName() const
{
    return shortMonthName(displayMonth());
}

void CashFlowPageModel::setWindowWidth(qreal width)
{
    // Ignores differences of rounding size. Any real change is announced, even one that leaves the
    // number of columns alone, since windowWidth is itself a property.
    if (qFuzzyCompare(width, m_windowWidth))
        return;
    m_windowWidth = width;
    Q_EMIT changed();
}

bool CashFlowPageModel::pending() const
{
    return m_store && m_store->isMonthPending();
}

CashFlowHeaderToken CashFlowPageModel::headerToken() const
{
    return {pending(), m_store ? m_store->monthText() : QString()};
}

QString CashFlowPageModel::loadingMonthName() const
{
    return m_store ? shortMonthName(m_store->month()) : QString();
}

bool CashFlowPageModel::showsHistoryPendingNote() const
{
    const CashFlowDashboard *shown = dashboard();
    return shown && shown->historyPending.value_or(false);
}

std::optional<QString> CashFlowPageModel::pickedSixMonthKey() const
{
    // A bar picked while June was shown gives none in July and is back when June is shown again,
    // unless another pick or a clear came between.
    if (!m_pickedSixMonth || m_pickedSixMonth->month != displayMonth())
        return std::nullopt;
    return m_pickedSixMonth->key;
}

QString CashFlowPageModel::errorTitle() const
{
    return QCoreApplication::translate("CashFlowPage", "Couldn't load cash flow.");
}

QString CashFlowPageModel::errorText() const
{
    return m_store ? m_store->blockingLoadErrorText() : QString();
}

QString CashFlowPageModel::retryLabel() const
{
    return QCoreApplication::translate("CashFlowPage", "Try again");
}

const CashFlowDashboard *CashFlowPageModel::dashboard() const
{
    // Points into the store's own optional, so fetch it again after a change instead of keeping
    // it.
    return m_store && m_store->dashboard() ? &*m_store->dashboard() : nullptr;
}

const CashFlowDashboard *CashFlowPageModel::sixMonthDashboard() const
{
    return m_store && m_store->sixMonthDashboard() ? &*m_store->sixMonthDashboard() : nullptr;
}

// Returns a reference, so the empty value for a missing store has to be static to outlive the
// call. The same holds for upcoming().
const std::optional<CashFlowIntel> &CashFlowPageModel::intel() const
{
    static const std::optional<CashFlowIntel> none;
    return m_store ? m_store->intel() : none;
}

const std::optional<records::UpcomingRecurringPage> &CashFlowPageModel::upcoming() const
{
    static const std::optional<records::UpcomingRecurringPage> none;
    return m_store ? m_store->upcoming() : none;
}

std::optional<double> CashFlowPageModel::typicalKept() const
{
    return typicalKeptAmount(intel(), isCurrentMonth());
}

std::optional<std::string> CashFlowPageModel::selectedBucketKey() const
{
    return m_store ? m_store->selectedBucketKey() : std::nullopt;
}

// Returns before there is a result; a new dashboard or error arrives through the store's signals.
void CashFlowPageModel::retry()
{
    if (m_store)
        m_store->reload();
}

// Passes the key on without comparing it with the picked week, so switching between pick and clear
// is left to the store.
void CashFlowPageModel::selectBucket(const QString &key)
{
    if (m_store)
        m_store->selectBucket(key.toStdString());
}

// Compares with the pick valid for the shown month, so a key picked under June and tapped under
// July is picked anew, not cleared.
void CashFlowPageModel::tapSixMonth(const QString &key)
{
    // A second tap on the picked bar unpicks it.
    if (key.isEmpty() || pickedSixMonthKey() == key)
        pickSixMonth(std::nullopt);
    else
        pickSixMonth(key);
}

// Reached both from QML and from the categoryOpened signal of the week section; without services
// the tap does nothing.
void CashFlowPageModel::openCategory(const QString &categoryId)
{
    if (m_services)
        m_services->openLink(categoryLinkPath(categoryId));
}

void CashFlowPageModel::openRecurring()
{
    if (m_services)
        m_services->openRecurring();
}

} // namespace fenlark::insights
