/*
 * Turns changes of text, filters, scrolling and connectivity into calls on the facade, whose
 * progress comes back as signals. A finished page load or a reconnect leads back into
 * `ensureFilterMonthsLoaded` and `loadMoreIfNeeded`, which decide from the stored state whether to
 * ask. A setter therefore stores its value before it asks. After construction the raw facade
 * pointer is used only once `m_facadeObject` shows that the facade still exists.
 */
#include "features/transactions/store/TransactionsSearchPaging.h"

#include "backend/facade/BackendSession.h"
#include "backend/facade/TransactionHistoryModel.h"
#include "platform/core/Clock.h"
#include "platform/realtime/QtTimerSource.h"

#include <algorithm>

namespace fenlark::transactions {

// Defined here because the header only forward-declares `TimerSource`, whose nested `Handle` needs
// the full type.
struct SearchDebounce
{
    std::unique_ptr<realtime::TimerSource::Handle> handle;
};

TransactionsSearchPaging::TransactionsSearchPaging(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_facadeObject(dependencies.facade)
    , m_facade(dependencies.facade)
    , m_timers(dependencies.timers ? std::move(dependencies.timers) : std::make_shared<realtime::QtTimerSource>())
    , m_now(dependencies.now ? std::move(dependencies.now) : [] { return platform::systemClock()->now(); })
    , m_debounce(std::make_unique<SearchDebounce>())
{
    // Without a facade nothing is connected, and later calls stop at their null checks.
    if (!m_facade)
        return;
    m_isOffline = m_facade->isOffline();
    // A signal that repeats the known state is dropped, so the reconnect work runs once per
    // change.
    connect(m_facade, &backend::BackendSession::isOfflineChanged, this, [this] {
        if (m_facadeObject && m_facade->isOffline() != m_isOffline)
            applyConnectivityChange(m_facade->isOffline());
    });
    backend::TransactionHistoryModel *history = &m_facade->history();
    connect(history, &backend::TransactionHistoryModel::transactionHistoryIsLoadingChanged, this,
            &TransactionsSearchPaging::onHistoryLoadingChanged);
    connect(history, &backend::TransactionHistoryModel::transactionHistoryCanLoadMoreChanged, this,
            &TransactionsSearchPaging::ensureFilterMonthsLoaded);
}

// Defaulted here, where `SearchDebounce` is complete, as its `unique_ptr` must be able to delete
// it.
TransactionsSearchPaging::~TransactionsSearchPaging() = default;

bool TransactionsSearchPaging::isSearchActive() const
{
    return !m_searchText.trimmed().isEmpty();
}

bool TransactionsSearchPaging::hasActiveFilters(const QString &searchText, TransactionTypeScope type,
                                                const TransactionsFilterState &filters)
{
    return !searchText.trimmed().isEmpty() || type != TransactionTypeScope::All || filters.activeFilterCount() > 0;
}

void TransactionsSearchPaging::setSearchText(const QString &text)
{
    m_searchText = text;
    // Giving up the old handle restarts the wait: "c" at 0 ms and "co" at 100 ms lead to one call,
    // with "co", at 350 ms.
    m_debounce->handle.reset();
    const std::string captured = text.toStdString();
    m_debounce->handle = m_timers->start(kSearchDebounce, [this, captured] {
        if (m_facadeObject)
            m_facade->searchTransactions(captured);
    });
    Q_EMIT feedRefreshNeeded();
}

std::set<std::string> TransactionsSearchPaging::filterMonths(const TransactionsFilterState &filters, QDate today)
{
    std::set<std::string> months;
    if (!filters.startDate || !filters.startDate->isValid())
        return months;
    const QDate end = filters.endDate && filters.endDate->isValid() ? *filters.endDate : today;
    if (!end.isValid())
        return months;
    const QDate lower = std::min(*filters.startDate, end);
    const QDate upper = std::max(*filters.startDate, end);
    // Stepping from the first of the month keeps month lengths out of it: from 2024-01-31 to
    // 2024-03-02, steps from the 31st would reach 29 February, then 29 March, and miss March.
    for (QDate month(lower.year(), lower.month(), 1); month.isValid() && month <= upper; month = month.addMonths(1))
        months.insert(month.toString(QStringLiteral("yyyy-MM")).toStdString());
    return months;
}

void TransactionsSearchPaging::setFilterState(const TransactionsFilterState &filters)
{
    m_filters = filters;
    ensureFilterMonthsLoaded();
}

void TransactionsSearchPaging::ensureFilterMonthsLoaded()
{
    if (!m_facadeObject)
        return;
    const auto months = filterMonths(m_filters, m_now().date());
    if (!months.empty())
        m_facade->ensureMonthsLoaded(months);
}

void TransactionsSearchPaging::applyConnectivityChange(bool offline)
{
    // Stored first, since `loadMoreIfNeeded` below returns while the flag says offline.
    m_isOffline = offline;
    if (offline || !m_facadeObject)
        return;
    ensureFilterMonthsLoaded();
    // The facade ignores a term it has and runs again one it dropped while offline.
    m_facade->searchTransactions(m_searchText.toStdString());
    if (m_isSentinelVisible)
        loadMoreIfNeeded();
}

void TransactionsSearchPaging::setSentinelVisible(bool visible)
{
    m_isSentinelVisible = visible;
    if (visible)
        loadMoreIfNeeded();
}

void TransactionsSearchPaging::rowAppeared(const std::string &transactionId, const std::vector<std::string> &tailIds)
{
    if (std::find(tailIds.begin(), tailIds.end(), transactionId) != tailIds.end())
        loadMoreIfNeeded();
}

void TransactionsSearchPaging::onHistoryLoadingChanged()
{
    // Only the end of a load asks again. While the sentinel stays in view, this fetches page after
    // page without a new `setSentinelVisible` call.
    if (m_facadeObject && !m_facade->history().transactionHistoryIsLoading() && m_isSentinelVisible)
        loadMoreIfNeeded();
}

// No paging while a search is typed or offline; the facade itself holds back while a page
// loads, while none is left, and while a failed page waits for its retry.
void TransactionsSearchPaging::loadMoreIfNeeded()
{
    if (!m_facadeObject || isSearchActive() || m_isOffline)
        return;
    m_facade->loadMoreTransactionHistory();
}

} // namespace fenlark::transactions
