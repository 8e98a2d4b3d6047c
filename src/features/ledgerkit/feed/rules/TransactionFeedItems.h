#pragma once

#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTransaction.h"
#include "features/ledgerkit/feed/rules/CategoryPillModel.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace fenlark::transactions {

// One entry of an embedded transaction feed: a month header (label and net total), a day header
// (label) or a transaction row. Ids: "month-" and the month key, "day-" and the day key, and a
// row's transaction id.
struct TransactionFeedItem
{
    enum class Kind { MonthHeader, DayHeader, Row };

    std::string id;
    Kind kind = Kind::Row;
    QString label;  // headers
    double total = 0; // month headers: the month's amounts summed (see buildTransactionFeedItems)
    records::BudgetTransaction transaction; // rows
    bool isSelectable = true;
    // A split row's lines as "Name $12.50 · Name $3.00"; absent for a row that is not split.
    std::optional<QString> splitBreakdown;
    std::vector<CategoryPillModel> pills; // rows: one per split line, else the category's

    bool operator==(const TransactionFeedItem &) const = default;
};

// The household's categories by id, for split breakdowns and pills.
using TransactionFeedCategoryIndex = std::unordered_map<std::string, records::BudgetCategory>;

// The household's categories by id; when two share an id the later one counts.
TransactionFeedCategoryIndex transactionFeedCategoryIndex(const std::vector<records::BudgetCategory> &categories);

// How a feed other than the ledger's orders and labels its groups.
struct TransactionFeedLayout
{
    // A day header's text for a day's date text; none: as the ledger labels days.
    std::function<QString(std::string_view date)> dayLabel;
    // Months, and days within a month, in order of first appearance rather than newest first.
    bool keepsGivenOrder = false;
    SplitPills splitPills = SplitPills::EachLine;
};

// The entries of a feed of `transactions`, grouped by the feeds' one group builder: months newest
// first, each with its days newest first (by the date text), each day's rows in the order given.
// Days are labelled as the ledger labels them on `todayKey` ("yyyy-MM-dd"): "Today", the weekday
// and date in today's year, with the year in any other. `layout` may order and label them
// otherwise. Every row is selectable. A month's total sums its rows' amounts as stored; a feed of
// one category's rows (`category` its id) sums what each row gives the category: a split row its
// lines of the category, or, listed for its lines of no category, those.
std::vector<TransactionFeedItem> buildTransactionFeedItems(const std::vector<records::BudgetTransaction> &transactions,
                                                           const TransactionFeedCategoryIndex &categories,
                                                           std::string_view todayKey, std::string_view category = {},
                                                           const TransactionFeedLayout &layout = {});

} // namespace fenlark::transactions
