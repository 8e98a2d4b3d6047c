/*
 * Turns a list of transactions into the flat sequence a feed draws: a month header with its total,
 * then for each of its days a day header followed by that day's rows. Transactions are first
 * grouped by month and day through views and pointers into the caller's list, then copied into
 * items, so the list must stay unchanged during the call. The category index supplies the names
 * for split rows, and the category argument changes what a month's total counts, not which rows
 * appear.
 */
#include "features/ledgerkit/feed/TransactionFeedItems.h"

#include "backend/records/QtText.h"
#include "features/ledgerkit/feed/FeedLabels.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string_view>

namespace fenlark::transactions {

namespace {

// Lists the split lines in their stored order, joined by a middle dot. A line whose category is
// not in the index, or that has none, is shown under the generic word, so its amount still
// appears.
QString splitBreakdownOf(const records::BudgetTransaction &transaction, const TransactionFeedCategoryIndex &categories)
{
    QStringList pieces;
    for (const records::TransactionCategoryLine &line : transaction.categoryLines) {
        const auto found = categories.find(line.categoryId.str());
        const QString name = found != categories.end() ? found->second : QCoreApplication::translate("TransactionFeed", "Category");
        // The sign is dropped, so an expense line shows its size. Passing both texts to one arg()
        // call fills them in a single pass; chained calls would replace a "%2" occurring inside a
        // category name.
        pieces << QCoreApplication::translate("TransactionFeed", "%1 %2").arg(name, ui::MoneyText::full(std::fabs(line.amount)));
    }
    return pieces.join(QStringLiteral(" \u00B7 "));
}

// What the row adds to a month's total: its amount, or in a category's feed its share of it.
double countedAmount(const records::BudgetTransaction &transaction, std::string_view category)
{
    // Without a category to filter by, or without split lines to divide the amount, the whole
    // amount counts.
    if (category.empty() || !transaction.isCategorySplit || transaction.categoryLines.empty())
        return transaction.amount;
    // Lines of the category are summed, and lines with no category are summed apart as a fallback.
    // With lines of -30 and -5 for A and -10 for none, A's feed counts -35, while B's feed, having
    // no line of its own, counts -10. The flag is needed because A's lines may add up to zero,
    // which must not bring in the fallback.
    double mine = 0, none = 0;
    bool hasMine = false;
    for (const records::TransactionCategoryLine &line : transaction.categoryLines) {
        if (line.categoryId.view() == category) {
            mine += line.amount;
            hasMine = true;
        } else if (line.categoryId.view().empty()) {
            none += line.amount;
        }
    }
    return hasMine ? mine : none;
}

} // namespace

TransactionFeedCategoryIndex transactionFeedCategoryIndex(const std::vector<records::BudgetCategory> &categories)
{
    TransactionFeedCategoryIndex index;
    index.reserve(categories.size());
    // When two categories share an id, the later one's name wins.
    for (const records::BudgetCategory &category : categories)
        index.insert_or_assign(category.id.str(), records::qstr(category.name));
    return index;
}

std::vector<TransactionFeedItem> buildTransactionFeedItems(const std::vector<records::BudgetTransaction> &transactions,
                                                           const TransactionFeedCategoryIndex &categories,
                                                           std::string_view todayKey, std::string_view category,
                                                           const TransactionFeedLayout &layout)
{
    const std::string_view year = todayKey.substr(0, std::min<std::size_t>(4, todayKey.size()));
    // Each day keeps its rows in the order given; a month's days follow from its rows, as a day
    // key's first seven characters are its month key.
    using Rows = std::vector<const records::BudgetTransaction *>;
    // The keys are views of the transactions' date text, and a vector of pairs keeps months and
    // days in the order they are added, which a map would not.
    std::vector<std::pair<std::string_view, std::vector<std::pair<std::string_view, Rows>>>> months;
    if (layout.keepsGivenOrder) {
        for (const records::BudgetTransaction &transaction : transactions) {
            const std::string_view day = transaction.date.view();
            const std::string_view monthKey = feedMonthKey(day);
            // Looks through the months seen so far, not just the last one, so that a month
            // returning later joins its first group. Rows dated 05-03, 04-30 and 05-01 give May
            // with days 03 and 01, then April with day 30. A second May group would produce a
            // second header with the same id.
            auto month = std::find_if(months.begin(), months.end(), [&](const auto &m) { return m.first == monthKey; });
            if (month == months.end())
                month = months.insert(months.end(), {monthKey, {}});
            auto found = std::find_if(month->second.begin(), month->second.end(), [&](const auto &d) { return d.first == day; });
            if (found == month->second.end())
                found = month->second.insert(month->second.end(), {day, {}});
            found->second.push_back(&transaction);
        }
    } else {
        // By date text, newest first.
        std::map<std::string_view, Rows, std::greater<>> days;
        // Rows of the same day stay in the order given, as the map sorts the days and not the rows
        // within them.
        for (const records::BudgetTransaction &transaction : transactions)
            days[transaction.date.view()].push_back(&transaction);
        for (auto &[day, rows] : days) {
            const std::string_view monthKey = feedMonthKey(day);
            // In sorted order the days of a month are adjacent, so comparing with the last month
            // is enough.
            if (months.empty() || months.back().first != monthKey)
                months.push_back({monthKey, {}});
            months.back().second.emplace_back(day, std::move(rows));
        }
    }

    std::vector<TransactionFeedItem> items;
    // Room for the rows plus a month header and one day header per month; further days may make
    // the vector grow.
    items.reserve(transactions.size() + 2 * months.size());
    for (const auto &[month, monthDays] : months) {
        TransactionFeedItem header;
        header.id = "month-" + std::string(month);
        header.kind = TransactionFeedItem::Kind::MonthHeader;
        header.label = feedMonthLabel(month);
        // The total is summed before the header is added, because the header comes ahead of its
        // rows.
        for (const auto &[day, rows] : monthDays)
            for (const records::BudgetTransaction *transaction : rows)
                header.total += countedAmount(*transaction, category);
        items.push_back(std::move(header));
        for (const auto &[day, rows] : monthDays) {
            TransactionFeedItem dayHeader;
            // Header ids are made from the date keys, so they stay the same when the feed is
            // rebuilt and a list can recognise the entry.
            dayHeader.id = "day-" + std::string(day);
            dayHeader.kind = TransactionFeedItem::Kind::DayHeader;
            // A layout may bring its own day wording; otherwise the label is worked out against
            // today's date and year.
            dayHeader.label = layout.dayLabel ? layout.dayLabel(day) : feedDayLabel(day, todayKey, year);
            items.push_back(std::move(dayHeader));
            for (const records::BudgetTransaction *transaction : rows) {
                TransactionFeedItem row;
                row.id = transaction->id.str();
                row.transaction = *transaction;
                // Left unset for rows that are not split, which lets readers tell them from split
                // ones.
                if (transaction->isCategorySplit)
                    row.splitBreakdown = splitBreakdownOf(*transaction, categories);
                items.push_back(std::move(row));
            }
        }
    }
    return items;
}

} // namespace fenlark::transactions
