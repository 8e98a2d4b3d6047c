#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace fenlark::records {
struct BudgetCategory;
struct BudgetTransaction;
} // namespace fenlark::records

namespace fenlark::transactions {

// Category names by id, for naming the lines of split transactions.
using CategoryIndex = std::unordered_map<std::string, std::string>;

// One entry of a transaction feed: a month header, a day header or a row.
struct TransactionFeedItem
{
    enum class Kind { MonthHeader, DayHeader, Row };

    Kind kind = Kind::Row;
    std::string id;          // "month-<yyyy-MM>", "day-<yyyy-MM-dd>" or the transaction's id
    QString label;           // the header's text; empty for a row
    double total = 0;        // a month header's net: every amount as stored, summed in feed order
    std::size_t row = 0;     // a row's index into the transactions the feed was built from
    bool isSelectable = true;
    std::optional<QString> splitBreakdown; // "Food $12.00 · Rent $8.00" for a split row

    bool operator==(const TransactionFeedItem &) const = default;
};

// Later categories win for a repeated id.
CategoryIndex transactionFeedCategoryIndex(const std::vector<records::BudgetCategory> &categories);
// Newest month first, then newest day first; rows of one day in the order given. Rows refer to
// `transactions` by index, so the list must outlive the entries' use.
std::vector<TransactionFeedItem> buildTransactionFeedItems(const std::vector<records::BudgetTransaction> &transactions,
                                                           const CategoryIndex &categories);
// "March 2025" for "2025-03"; the key itself when it is no month.
QString transactionMonthLabel(const std::string &monthKey);
// "Monday, Mar 3" for "2025-03-03"; the key itself when it is no day.
QString transactionDayLabel(const std::string &dayKey);
// The one-line summary of a split transaction's lines; empty (but present) without lines.
QString splitBreakdown(const records::BudgetTransaction &transaction, const CategoryIndex &categories);

} // namespace fenlark::transactions
