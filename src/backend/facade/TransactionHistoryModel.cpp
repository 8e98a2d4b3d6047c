/*
 * Stores the transaction history and the search results the facade delivers, and signals only real
 * changes. Lists can be replaced whole or patched row by row; the other values are assigned when
 * they differ. The history and the search share no state, so a transaction present in both lists
 * has to be patched in both.
 */
#include "backend/facade/TransactionHistoryModel.h"

#include "platform/core/AssignIfChanged.h"

namespace fenlark::backend {

TransactionHistoryModel::TransactionHistoryModel(QObject *parent)
    : QObject(parent)
    , m_rows(this)
    , m_searchResults(this)
{
}

void TransactionHistoryModel::setTransactionHistory(std::vector<records::BudgetTransaction> rows)
{
    // Equal means the same rows in the same order, so a redelivered list causes neither row
    // updates nor a signal. An empty list over an empty one also ends here.
    if (rows == m_rows.rows())
        return;
    m_rows.setRows(std::move(rows));
    Q_EMIT transactionHistoryChanged();
}

bool TransactionHistoryModel::patchTransactionHistory(const RowPatchFunction<records::BudgetTransaction> &patch)
{
    // The patch reports for itself whether it touched a row, so no copy of the old list is needed
    // for a comparison. When nothing changed, the signal is skipped and the caller gets false.
    if (!m_rows.patchRows(patch))
        return false;
    Q_EMIT transactionHistoryChanged();
    return true;
}

void TransactionHistoryModel::setTransactionHistoryIsLoading(bool value)
{
    if (assignIfChanged(m_isLoading, value))
        Q_EMIT transactionHistoryIsLoadingChanged();
}

void TransactionHistoryModel::setTransactionHistoryCanLoadMore(bool value)
{
    if (assignIfChanged(m_canLoadMore, value))
        Q_EMIT transactionHistoryCanLoadMoreChanged();
}

void TransactionHistoryModel::setFilterFetchInProgress(bool value)
{
    if (assignIfChanged(m_filterFetchInProgress, value))
        Q_EMIT filterFetchInProgressChanged();
}

void TransactionHistoryModel::setTransactionSearchResults(std::vector<records::BudgetTransaction> rows)
{
    if (rows == m_searchResults.rows())
        return;
    m_searchResults.setRows(std::move(rows));
    Q_EMIT transactionSearchResultsChanged();
}

void TransactionHistoryModel::patchTransactionSearchResults(const RowPatchFunction<records::BudgetTransaction> &patch)
{
    // Touches the result rows only. A row removed here keeps its id in the exact match set until
    // setTransactionSearchExactMatchIds replaces that set.
    if (m_searchResults.patchRows(patch))
        Q_EMIT transactionSearchResultsChanged();
}

void TransactionHistoryModel::setTransactionSearchResultsTerm(std::string term)
{
    // The term is set apart from the rows, so a handler running between the two calls sees the new
    // value of one beside the old value of the other.
    if (assignIfChanged(m_searchResultsTerm, std::move(term)))
        Q_EMIT transactionSearchResultsTermChanged();
}

void TransactionHistoryModel::setTransactionSearchExactMatchIds(std::set<std::string> ids)
{
    if (assignIfChanged(m_exactMatchIds, std::move(ids)))
        Q_EMIT transactionSearchExactMatchIdsChanged();
}

void TransactionHistoryModel::setTransactionSearchTruncationNote(std::optional<std::string> note)
{
    // No note and an empty note are different values here, although searchTruncationNoteText()
    // gives an empty string for both.
    if (assignIfChanged(m_truncationNote, std::move(note)))
        Q_EMIT transactionSearchTruncationNoteChanged();
}

void TransactionHistoryModel::setTransactionSearchMatchedCategories(std::vector<records::TransactionSearchMatchedCategory> categories)
{
    if (assignIfChanged(m_matchedCategories, std::move(categories)))
        Q_EMIT transactionSearchMatchedCategoriesChanged();
}

void TransactionHistoryModel::setTransactionSearchInProgress(bool value)
{
    if (assignIfChanged(m_searchInProgress, value))
        Q_EMIT transactionSearchInProgressChanged();
}

} // namespace fenlark::backend
