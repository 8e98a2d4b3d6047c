/*
 * Holds the state shown for one account and signals when it changes. Apart from setTrend, the
 * setters return early on an equal value, and all of them store the new value before emitting, so
 * a directly connected slot reads the new state. Transactions reach the list through
 * rebuildTransactions, which joins firstPage and olderPages.
 */
#include "backend/facade/AccountDetailModel.h"

#include "backend/calls/HistoryMerges.h"

namespace fenlark::backend {

AccountDetailModel::AccountDetailModel(std::string accountId, QObject *parent)
    : QObject(parent)
    , m_accountId(std::move(accountId))
    , m_transactions(this)
{
}

void AccountDetailModel::setTransactions(std::vector<records::BudgetTransaction> rows)
{
    if (rows == m_transactions.rows())
        return;
    m_transactions.setRows(std::move(rows));
    Q_EMIT transactionsChanged();
}

void AccountDetailModel::setTransactionsLoading(bool value)
{
    if (m_transactionsLoading == value)
        return;
    m_transactionsLoading = value;
    Q_EMIT transactionsLoadingChanged();
}

void AccountDetailModel::setTransactionsCanLoadMore(bool value)
{
    if (m_transactionsCanLoadMore == value)
        return;
    m_transactionsCanLoadMore = value;
    Q_EMIT transactionsCanLoadMoreChanged();
}

void AccountDetailModel::setTransactionsLoadingMore(bool value)
{
    if (m_transactionsLoadingMore == value)
        return;
    m_transactionsLoadingMore = value;
    Q_EMIT transactionsLoadingMoreChanged();
}

void AccountDetailModel::setTrend(std::optional<records::AccountTrend> trend)
{
    // A trend has no equality: every delivered trend is news.
    m_trend = std::move(trend);
    Q_EMIT trendChanged();
}

void AccountDetailModel::setTrendRange(std::string range)
{
    if (m_trendRange == range)
        return;
    m_trendRange = std::move(range);
    Q_EMIT trendRangeChanged();
}

// Has to run after firstPage or olderPages changes for the list to follow; an identical result
// emits nothing.
void AccountDetailModel::rebuildTransactions()
{
    setTransactions(rebuiltAccountTransactions(firstPage, olderPages));
}

void AccountDetailModel::reset()
{
    // Raising the number lets a load that remembered the earlier one be recognized as outdated.
    // The rows and the trend stay in place.
    ++loadGeneration;
    transactionsCancellable.cancel();
    olderPagesCancellable.cancel();
    trendCancellable.cancel();
    setTransactionsLoadingMore(false);
}

} // namespace fenlark::backend
