/*
 * Subscribes to four live queries and keeps the latest value of each, signalling only when
 * something visible changed. Three feeds depend on the month and are subscribed again when start()
 * sees a new month key; the hidden categories are subscribed by the first start alone. A feed that
 * fails goes through handleFeedEnd, which keeps the old value and either gives up or arranges a
 * retry that comes back to subscribe(). budgetLines() and summary() compute their results on
 * request from the stored values.
 */
#include "features/categories/store/CategoriesStore.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendSession.h"
#include "backend/records/PosixDateFormatter.h"
#include "features/categories/rules/CategoryBudgetRules.h"
#include "platform/core/Clock.h"
#include "platform/realtime/QtTimerSource.h"
#include "platform/core/AssignIfChanged.h"

namespace fenlark::categories {

using records::BudgetCategory;
using records::BudgetRolloverMonthlySummary;

namespace {

// The enum's order is also the order of m_feeds and feedNames, so a new feed must take the same
// position in all three.
constexpr std::size_t index(CategoriesStore::Feed feed)
{
    return std::size_t(feed);
}

} // namespace

CategoriesStore::CategoriesStore(Dependencies dependencies, QObject *parent)
    : CategoryBudgets(parent)
    , m_backend(dependencies.backend)
    , m_timers(dependencies.timers)
    , m_now(dependencies.now ? std::move(dependencies.now) : Clock([] { return platform::systemClock()->timePoint(); }))
{
    // Without a lent timer source, m_ownTimers holds the one made here, so it has to live as long
    // as the store uses m_timers.
    m_timers = realtime::lentOrQtTimers(m_timers, m_ownTimers);
    for (auto &feeds : m_feeds)
        feeds.setBackend(dependencies.calls ? dependencies.calls : backend::callsOf(dependencies.backend));
}

CategoriesStore::~CategoriesStore() = default;

// Can be called repeatedly: within the same month later calls do nothing, and after a month change
// only the three month feeds are replaced.
void CategoriesStore::start()
{
    const std::string key = records::monthKeyFormatter().format(m_now());
    if (!m_hasStarted) {
        m_hasStarted = true;
        subscribe(Feed::Hidden);
        startTimers();
    }
    if (m_month == key)
        return;
    // The old month's values stay until the new month's replace them.
    m_month = key;
    subscribe(Feed::Breakdown);
    subscribe(Feed::Budgets);
    subscribe(Feed::Rollover);
}

void CategoriesStore::retryFailedFeeds()
{
    if (!m_hasStarted)
        return;
    // Looping over the member itself would break, since subscribe() erases the element the loop
    // stands on.
    const auto failed = m_failedFeeds; // each subscription takes its name out
    for (Feed feed : failed)
        subscribe(feed);
}

void CategoriesStore::subscribe(Feed feed)
{
    if (feed != Feed::Hidden && !m_month)
        return;
    backend::StoreFeeds &feeds = m_feeds[index(feed)];
    backend::BackendCalls *calls = feeds.backend();
    if (!calls)
        return;
    // Taking the feed out of the failed set also disarms a scheduled retry, which checks the set
    // before it subscribes.
    m_failedFeeds.erase(feed);
    feeds.reset();
    const auto onEnd = [feed](CategoriesStore &self, const rx::Completion<realtime::ClientError> &completion) {
        self.handleFeedEnd(feed, completion);
    };
    // The empty fallback is reached only for Hidden, which doesn't use this argument.
    const auto month = backend::BackendArgs().set("month", m_month.value_or(std::string()));
    switch (feed) {
    case Feed::Breakdown:
        feeds.keep(*this, calls->liveQuery<std::vector<ScopedBreakdownRow>>("analytics:getCurrentMonthBudgetBreakdown", month),
                   [](CategoriesStore &self, std::vector<ScopedBreakdownRow> rows) {
                       if (assignIfChanged(self.m_breakdown, std::move(rows)))
                           Q_EMIT self.budgetsChanged();
                   },
                   onEnd);
        break;
    case Feed::Budgets:
        feeds.keep(*this, calls->liveQuery<std::vector<CategoryBudgetDoc>>("budgets:getBudgetsForMonth", month),
                   [](CategoriesStore &self, std::vector<CategoryBudgetDoc> docs) {
                       if (assignIfChanged(self.m_budgets, std::move(docs)))
                           Q_EMIT self.budgetsChanged();
                   },
                   onEnd);
        break;
    case Feed::Rollover:
        feeds.keep(*this, calls->liveQuery<std::vector<BudgetRolloverMonthlySummary>>("budgetRollovers:getMonthlySummary", month),
                   [](CategoriesStore &self, std::vector<BudgetRolloverMonthlySummary> summaries) {
                       // Recovery must signal even when the summaries equal the ones kept from
                       // before the failure, because rolloverFailed has changed.
                       const bool wasFailed = std::exchange(self.m_rolloverFailed, false);
                       if (assignIfChanged(self.m_rollovers, std::move(summaries)) || wasFailed)
                           Q_EMIT self.budgetsChanged();
                   },
                   onEnd);
        break;
    case Feed::Hidden:
        feeds.keep(*this,
                   calls->liveQuery<std::vector<BudgetCategory>>("categories:getCategories",
                                                                 backend::BackendArgs().set("includeInactive", true)),
                   [](CategoriesStore &self, std::vector<BudgetCategory> categories) {
                       // Keeps inactive categories that aren't system ones; a missing isSystem
                       // counts as false. The filtered list is what gets compared, so a change to
                       // an active category alone emits nothing.
                       std::vector<BudgetCategory> hidden;
                       for (auto &category : categories)
                           if (!category.isActive && !category.isSystem.value_or(false))
                               hidden.push_back(std::move(category));
                       if (hidden == self.m_hidden)
                           return;
                       self.m_hidden = std::move(hidden);
                       Q_EMIT self.hiddenCategoriesChanged();
                   },
                   onEnd);
        break;
    }
}

void CategoriesStore::handleFeedEnd(Feed feed, const rx::Completion<realtime::ClientError> &completion)
{
    if (!completion.isFailure())
        return;
    // Drops the ended subscription but leaves the feed's backend in place, which the retry below
    // reads.
    m_feeds[index(feed)].reset();
    // A failed rollover feed counts as answered in isLoaded(), so the page can go on without it.
    // The signal goes out on the first failure only, not on each failed retry.
    if (feed == Feed::Rollover && !m_rolloverFailed) {
        m_rolloverFailed = true;
        Q_EMIT budgetsChanged();
    }
    // A lasting failure never enters m_failedFeeds, so neither the scheduled retry nor
    // retryFailedFeeds() picks it up. A month feed still gets a new subscription when the month
    // changes.
    if (backend::isLastingFailure(completion.error()))
        return;
    m_failedFeeds.insert(feed);
    backend::BackendCalls *calls = m_feeds[index(feed)].backend();
    if (!calls)
        return;
    QPointer<CategoriesStore> self(this);
    // Each feed has its own retry name, for example "macCategories.rollover". By the time it runs,
    // retryFailedFeeds() or a new month may have subscribed already; the set check then avoids a
    // second subscription.
    calls->scheduleSubscriptionRetry(std::string("macCategories.") + feedNames[index(feed)], [self, feed] {
        if (self && self->m_failedFeeds.count(feed))
            self->subscribe(feed);
    });
}

// Runs once, from the first start. Without a session neither timer starts and both flags stay
// false.
void CategoriesStore::startTimers()
{
    if (!m_backend)
        return;
    QPointer<CategoriesStore> self(this);
    m_waitTimer = m_timers->start(std::chrono::duration_cast<std::chrono::milliseconds>(waitDelay), [self] {
        if (!self || self->m_waitExpired)
            return;
        self->m_waitExpired = true;
        Q_EMIT self->flagsChanged();
    });
    m_connectionWatch = m_backend->connectionStates().subscribe([self](backend::BackendSession::ConnectionState state) {
        // The timer handle doubles as the "already connected once" mark: it stays set after
        // firing, so later reconnects don't restart the delay. Connected 2 seconds after the
        // start, the flag turns true at about 5 seconds.
        if (!self || self->m_settleTimer || state.kind() != backend::BackendSession::ConnectionState::Kind::Connected)
            return;
        self->m_settleTimer = self->m_timers->start(std::chrono::duration_cast<std::chrono::milliseconds>(settleDelay), [self] {
            if (!self || self->m_emptyIsSettled)
                return;
            self->m_emptyIsSettled = true;
            Q_EMIT self->flagsChanged();
        });
    });
}

// The hidden categories don't count. An empty list from a feed does count as an answer; only a
// missing one doesn't.
bool CategoriesStore::isLoaded() const
{
    return m_breakdown && m_budgets && (m_rollovers || m_rolloverFailed);
}

BudgetLines CategoriesStore::budgetLines() const
{
    static const std::vector<ScopedBreakdownRow> noRows;
    static const std::vector<CategoryBudgetDoc> noDocs;
    static const std::vector<BudgetRolloverMonthlySummary> noSummaries;
    return rules::makeLines(m_breakdown ? *m_breakdown : noRows, m_budgets ? *m_budgets : noDocs,
                            m_rollovers ? *m_rollovers : noSummaries);
}

std::optional<navigation::RailStatus> CategoriesStore::summary() const
{
    if (!m_backend || !isLoaded() || m_backend->categories().empty())
        return std::nullopt;
    return rules::makeSummary(m_backend->categories(), m_backend->categoryGroups(), budgetLines(), m_backend->categoryAnnualBill());
}

} // namespace fenlark::categories
