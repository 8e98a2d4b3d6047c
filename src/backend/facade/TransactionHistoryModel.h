/*
 * Keeps two transaction lists side by side, the loaded history and the search results, each in its
 * own list model with its own flags. The facade writes through the setters and patch methods,
 * which update a member and then emit its signal. QML follows the rows through the two constant
 * model properties and the rest through notifying ones. The exact match ids and matched categories
 * have no property and are read from C++. Getters return references into this object, so their
 * content changes with the next update.
 */
#pragma once

#include "backend/facade/RowPatch.h"
#include "backend/facade/TransactionListModel.h"
#include "backend/records/BudgetTransaction.h"
#include "backend/records/TransactionSearchMatchedCategory.h"

#include <QObject>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fenlark::backend {

// The transaction history of the transactions page and its search, as the facade fills them.
// Only the facade writes it; views read. Main thread only.
class TransactionHistoryModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *rows READ rowsModel CONSTANT)
    Q_PROPERTY(bool isLoading READ transactionHistoryIsLoading NOTIFY transactionHistoryIsLoadingChanged)
    Q_PROPERTY(bool canLoadMore READ transactionHistoryCanLoadMore NOTIFY transactionHistoryCanLoadMoreChanged)
    Q_PROPERTY(bool filterFetchInProgress READ filterFetchInProgress NOTIFY filterFetchInProgressChanged)
    Q_PROPERTY(QObject *searchResults READ searchResultsModel CONSTANT)
    Q_PROPERTY(QString searchResultsTerm READ searchResultsTermText NOTIFY transactionSearchResultsTermChanged)
    Q_PROPERTY(QString searchTruncationNote READ searchTruncationNoteText NOTIFY transactionSearchTruncationNoteChanged)
    Q_PROPERTY(bool searchInProgress READ transactionSearchInProgress NOTIFY transactionSearchInProgressChanged)

public:
    explicit TransactionHistoryModel(QObject *parent = nullptr);

    const std::vector<records::BudgetTransaction> &transactionHistory() const { return m_rows.rows(); }
    // Replaces the whole list, so a caller adding a further page has to pass the earlier rows too.
    void setTransactionHistory(std::vector<records::BudgetTransaction> rows);
    // Patches the loaded rows in place; whether any changed.
    bool patchTransactionHistory(const RowPatchFunction<records::BudgetTransaction> &patch);
    bool transactionHistoryIsLoading() const { return m_isLoading; }
    void setTransactionHistoryIsLoading(bool value);
    bool transactionHistoryCanLoadMore() const { return m_canLoadMore; }
    void setTransactionHistoryCanLoadMore(bool value);
    // Kept apart from isLoading: neither setter touches the other flag, so both can be true at
    // once.
    bool filterFetchInProgress() const { return m_filterFetchInProgress; }
    void setFilterFetchInProgress(bool value);

    const std::vector<records::BudgetTransaction> &transactionSearchResults() const { return m_searchResults.rows(); }
    void setTransactionSearchResults(std::vector<records::BudgetTransaction> rows);
    // Returns nothing, unlike the history patch; a caller learns of a change only from
    // transactionSearchResultsChanged.
    void patchTransactionSearchResults(const RowPatchFunction<records::BudgetTransaction> &patch);
    const std::string &transactionSearchResultsTerm() const { return m_searchResultsTerm; }
    void setTransactionSearchResultsTerm(std::string term);
    // Ids rather than rows or positions, so they stay valid when the result rows move. Nothing
    // here checks that each id has a row in the results.
    const std::set<std::string> &transactionSearchExactMatchIds() const { return m_exactMatchIds; }
    void setTransactionSearchExactMatchIds(std::set<std::string> ids);
    const std::optional<std::string> &transactionSearchTruncationNote() const { return m_truncationNote; }
    void setTransactionSearchTruncationNote(std::optional<std::string> note);
    const std::vector<records::TransactionSearchMatchedCategory> &transactionSearchMatchedCategories() const
    {
        return m_matchedCategories;
    }
    void setTransactionSearchMatchedCategories(std::vector<records::TransactionSearchMatchedCategory> categories);
    bool transactionSearchInProgress() const { return m_searchInProgress; }
    void setTransactionSearchInProgress(bool value);

    // Handed out once through a CONSTANT property, so the model must live as long as this object
    // and be refilled, not replaced. The same holds for the search results model.
    TransactionListModel *rowsModel() { return &m_rows; }
    TransactionListModel *searchResultsModel() { return &m_searchResults; }
    // Builds a new QString from the UTF-8 text on each read; the std::string stays the stored
    // value.
    QString searchResultsTermText() const { return QString::fromStdString(m_searchResultsTerm); }
    // QML gets an empty string when there is no note, so a view can test for emptiness alone. C++
    // code that must tell a missing note from an empty one uses transactionSearchTruncationNote().
    QString searchTruncationNoteText() const { return QString::fromStdString(m_truncationNote.value_or(std::string())); }

Q_SIGNALS:
    // Sent for replaced and for patched rows alike, once per call however many rows changed. No
    // property notifies through it, as `rows` is constant.
    void transactionHistoryChanged();
    void transactionHistoryIsLoadingChanged();
    void transactionHistoryCanLoadMoreChanged();
    void filterFetchInProgressChanged();
    void transactionSearchResultsChanged();
    void transactionSearchResultsTermChanged();
    void transactionSearchExactMatchIdsChanged();
    void transactionSearchTruncationNoteChanged();
    void transactionSearchMatchedCategoriesChanged();
    void transactionSearchInProgressChanged();

private:
    TransactionListModel m_rows;
    bool m_isLoading = false;
    // False until the facade says otherwise, so a view offers no further page before the first one
    // has arrived.
    bool m_canLoadMore = false;
    bool m_filterFetchInProgress = false;
    TransactionListModel m_searchResults;
    std::string m_searchResultsTerm;
    std::set<std::string> m_exactMatchIds;
    // Unset means there is no note; clearing a note takes std::nullopt, not an empty string.
    std::optional<std::string> m_truncationNote;
    std::vector<records::TransactionSearchMatchedCategory> m_matchedCategories;
    bool m_searchInProgress = false;
};

} // namespace fenlark::backend
