/*
 * Turns a flat list of transactions into the ordered entries of a feed: a month header, then each
 * of its days as a header followed by that day's rows. Grouping and sorting work on the stored
 * date text; dates are parsed only to word the labels. The category index is built first and
 * passed in, as split rows take their category names from it. Entries point back to the caller's
 * transactions by index.
 */
#include "features/transactions/history/TransactionFeedGrouping.h"

#include "backend/records/BudgetTransaction.h"
#include "ui/MoneyText.h"

#include <QDate>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace fenlark::transactions {

namespace {

// Feed labels read in US English whatever the system's language, like the rest of the ledger.
const QLocale &groupingLocale()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

struct DayGroup
{
    // Views the date text inside the caller's transaction, so it holds only while that list stays
    // unchanged.
    std::string_view key;
    std::vector<std::size_t> rows;
};

} // namespace

CategoryIndex transactionFeedCategoryIndex(const std::vector<records::BudgetCategory> &categories)
{
    CategoryIndex index;
    index.reserve(categories.size());
    for (const records::BudgetCategory &category : categories)
        index[category.id] = category.name;
    return index;
}

QString transactionMonthLabel(const std::string &monthKey)
{
    // The added day lets a month parse as a date: "2025-03" is read as "2025-03-01".
    const QDate month = QDate::fromString(QString::fromStdString(monthKey) + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    if (monthKey.size() != 7 || !month.isValid())
        return QString::fromStdString(monthKey);
    return groupingLocale().toString(month, QStringLiteral("MMMM yyyy"));
}

QString transactionDayLabel(const std::string &dayKey)
{
    const QDate day = QDate::fromString(QString::fromStdString(dayKey), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return QString::fromStdString(dayKey);
    return groupingLocale().toString(day, QStringLiteral("dddd, MMM d"));
}

QString splitBreakdown(const records::BudgetTransaction &transaction, const CategoryIndex &categories)
{
    QString text;
    for (const records::TransactionCategoryLine &line : transaction.categoryLines) {
        // Each line adds at least a space and an amount, so the text is empty only before the
        // first line.
        if (!text.isEmpty())
            text += QStringLiteral(" \u00B7 ");
        const auto found = categories.find(line.categoryId);
        text += found != categories.end() ? QString::fromStdString(found->second) : QStringLiteral("Category");
        // The sign is dropped: lines of -12 and 12 read the same.
        text += QLatin1Char(' ') + ui::MoneyText::full(std::fabs(line.amount));
    }
    return text;
}

std::vector<TransactionFeedItem> buildTransactionFeedItems(const std::vector<records::BudgetTransaction> &transactions,
                                                           const CategoryIndex &categories)
{
    // One pass to group by the exact date text; only the groups are sorted, never the rows.
    std::unordered_map<std::string_view, std::size_t> groupOf;
    std::vector<DayGroup> days;
    for (std::size_t i = 0; i < transactions.size(); ++i) {
        const std::string_view key = transactions[i].date;
        // A new date stores days.size(), the position the push below gives it; a known date keeps
        // its own. Dates 03-03, 03-01, 03-03 land in groups 0, 1, 0.
        const auto [found, added] = groupOf.try_emplace(key, days.size());
        if (added)
            days.push_back({key, {}});
        days[found->second].rows.push_back(i);
    }
    // For "yyyy-MM-dd" text, descending text order is newest first. The positions held in groupOf
    // no longer match after this sort.
    std::sort(days.begin(), days.end(), [](const DayGroup &a, const DayGroup &b) { return a.key > b.key; });

    std::vector<TransactionFeedItem> items;
    // An upper bound: one entry per row, one header per day and at most one month header per day.
    items.reserve(transactions.size() + days.size() * 2);
    for (std::size_t d = 0; d < days.size();) {
        // Days sorted descending keep each month's days together, so a month is a run of days.
        const std::string_view monthKey = days[d].key.substr(0, 7);
        std::size_t end = d;
        double total = 0;
        // Finds the month's end and its total before any entry is added, since the header precedes
        // the rows. With days 03-03, 03-01 and 02-27, end stops at 2.
        while (end < days.size() && days[end].key.substr(0, 7) == monthKey) {
            for (std::size_t row : days[end].rows)
                total += transactions[row].amount;
            ++end;
        }
        TransactionFeedItem month;
        month.kind = TransactionFeedItem::Kind::MonthHeader;
        month.id = "month-" + std::string(monthKey);
        month.label = transactionMonthLabel(std::string(monthKey));
        month.total = total;
        items.push_back(std::move(month));
        // Moves the outer loop's own index, which has no step there, so the next month starts at
        // end.
        for (; d < end; ++d) {
            TransactionFeedItem day;
            day.kind = TransactionFeedItem::Kind::DayHeader;
            day.id = "day-" + std::string(days[d].key);
            day.label = transactionDayLabel(std::string(days[d].key));
            items.push_back(std::move(day));
            for (std::size_t row : days[d].rows) {
                const records::BudgetTransaction &transaction = transactions[row];
                TransactionFeedItem item;
                item.id = transaction.id;
                item.row = row;
                // Set even when the split has no lines, so a present but empty text still marks
                // the row as split.
                if (transaction.isCategorySplit)
                    item.splitBreakdown = splitBreakdown(transaction, categories);
                items.push_back(std::move(item));
            }
        }
    }
    return items;
}

} // namespace fenlark::transactions
