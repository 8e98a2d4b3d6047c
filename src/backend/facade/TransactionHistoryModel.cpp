#include "backend/facade/TransactionHistoryModel.h"

namespace fenlark::backend {

namespace {

// Stores `value` and tells whether it changed.
template<class T>
bool assign(T &field, T value)
{
    if (field == value)
        return false;
    field = std::move(value);
    return true;
}

} // namespace

TransactionHistoryModel::TransactionHistoryModel(QObject *parent)
    : QObject(parent)
    , m_rows(this)
    , m_searchResults(this)
{
}

void TransactionHistoryModel::setTransactionHistory(std::vector<records::BudgetTransaction> rows)
{
    if (rows == m_rows.rows())
        return;
    m_rows.setRows(std::move(rows));
    Q_EMIT transactionHistoryChanged();
}

void TransactionHistoryModel::setTransactionHistoryIsLoading(bool value)
{
    if (assign(m_isLoading, value))
        Q_EMIT transactionHistoryIsLoadingChanged();
}

void TransactionHistoryModel::setTransactionHistoryCanLoadMore(bool value)
{
    if (assign(m_canLoadMore, value))
        Q_EMIT transactionHistoryCanLoadMoreChanged();
}

void TransactionHistoryModel::setFilterFetchInProgress(bool value)
{
    if (assign(m_filterFetchInProgress, value))
        Q_EMIT filterFetchInProgressChanged();
}

void TransactionHistoryModel::setTransactionSearchResults(std::vector<records::BudgetTransaction> rows)
{
    if (rows == m_searchResults.rows())
        return;
    m_searchResults.setRows(std::move(rows));
    Q_EMIT transactionSearchResultsChanged();
}

void TransactionHistoryModel::setTransactionSearchResultsTerm(std::string term)
{
    if (assign(m_searchResultsTerm, std::move(term)))
        Q_EMIT transactionSearchResultsTermChanged();
}

void TransactionHistoryModel::setTransactionSearchExactMatchIds(std::set<std::string> ids)
{
    if (assign(m_exactMatchIds, std::move(ids)))
        Q_EMIT transactionSearchExactMatchIdsChanged();
}

void TransactionHistoryModel::setTransactionSearchTruncationNote(std::optional<std::string> note)
{
    if (assign(m_truncationNote, std::move(note)))
        Q_EMIT transactionSearchTruncationNoteChanged();
}

void TransactionHistoryModel::setTransactionSearchMatchedCategories(std::vector<records::TransactionSearchMatchedCategory> categories)
{
    if (assign(m_matchedCategories, std::move(categories)))
        Q_EMIT transactionSearchMatchedCategoriesChanged();
}

void TransactionHistoryModel::setTransactionSearchInProgress(bool value)
{
    if (assign(m_searchInProgress, value))
        Q_EMIT transactionSearchInProgressChanged();
}

} // namespace fenlark::backend
