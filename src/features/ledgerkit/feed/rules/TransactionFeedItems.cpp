/*
 * Flattens transactions into the list of month headers, day headers and rows that an embedded feed
 * shows. buildTransactionFeedItems first sorts indices with feedOrder, then passes them through
 * FeedGroupBuilder, which sums the months and marks where groups start, and last walks months,
 * days and rows to emit the items. Sorting has to come first, because the builder starts a group
 * at every change of date and scattered rows would repeat headers and their ids. The items hold
 * copies of the transactions, so they do not depend on the input vector afterwards.
 */
#include "features/ledgerkit/feed/rules/TransactionFeedItems.h"

#include "backend/records/QtText.h"
#include "features/ledgerkit/feed/rules/FeedGroupBuilder.h"
#include "features/ledgerkit/feed/rules/FeedLabels.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace fenlark::transactions {

namespace {

QString splitBreakdownOf(const records::BudgetTransaction &transaction, const TransactionFeedCategoryIndex &categories)
{
    QStringList pieces;
    for (const records::TransactionCategoryLine &line : transaction.categoryLines) {
        const auto found = categories.find(line.categoryId.str());
        const QString name = found != categories.end() ? records::qstr(found->second.name)
                                                       : QCoreApplication::translate("TransactionFeed", "Category");
        // Both values go into one arg call, so a category name that itself contains "%2" is not
        // taken for a placeholder. Amounts are shown without their sign.
        pieces << QCoreApplication::translate("TransactionFeed", "%1 %2").arg(name, ui::MoneyText::full(std::fabs(line.amount)));
    }
    return pieces.join(QStringLiteral(" \u00B7 "));
}

// What the row adds to a month's total: its amount, or in a category's feed its share of it.
double countedAmount(const records::BudgetTransaction &transaction, std::string_view category)
{
    if (category.empty() || !transaction.isCategorySplit || transaction.categoryLines.empty())
        return transaction.amount;
    // With lines of -30 for A, -5 for B and -10 for no category, the feed of A counts -30 and the
    // feed of C counts -10. The flag, not the sum, decides, because a category's lines may add up
    // to zero.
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

// The rows' places in the feed: newest day first (by the date text), each day's rows in the
// order given; or months, and days within a month, in the order they first appear.
std::vector<std::uint32_t> feedOrder(const std::vector<records::BudgetTransaction> &transactions, bool keepsGivenOrder)
{
    std::vector<std::uint32_t> order(transactions.size());
    std::iota(order.begin(), order.end(), 0u);
    if (!keepsGivenOrder) {
        // Stability keeps each day's rows in the order given. Comparing texts orders "yyyy-MM-dd"
        // dates correctly, as their fields have fixed widths and run from year to day.
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return transactions[a].date.view() > transactions[b].date.view();
        });
        return order;
    }
    // Each row ranks by its month's first appearance, then its day's.
    std::unordered_map<std::string_view, std::uint32_t> months, days;
    // Dates 03-05, 02-10, 03-01, 03-05 of one year rank (0,0), (1,1), (0,2), (0,0), giving the
    // order 0, 3, 2, 1: March is gathered before February, and its 5th before its 1st.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranks;
    ranks.reserve(transactions.size());
    for (const records::BudgetTransaction &transaction : transactions) {
        const std::string_view day = transaction.date.view();
        // The map's size is read before the insertion, so a new month gets the next free rank and
        // a known one keeps its own.
        const auto month = months.try_emplace(feedMonthKey(day), std::uint32_t(months.size())).first->second;
        ranks.emplace_back(month, days.try_emplace(day, std::uint32_t(days.size())).first->second);
    }
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return ranks[a] < ranks[b]; });
    return order;
}

} // namespace

TransactionFeedCategoryIndex transactionFeedCategoryIndex(const std::vector<records::BudgetCategory> &categories)
{
    TransactionFeedCategoryIndex index;
    index.reserve(categories.size());
    for (const records::BudgetCategory &category : categories)
        index.insert_or_assign(category.id.str(), category);
    return index;
}

std::vector<TransactionFeedItem> buildTransactionFeedItems(const std::vector<records::BudgetTransaction> &transactions,
                                                           const TransactionFeedCategoryIndex &categories,
                                                           std::string_view todayKey, std::string_view category,
                                                           const TransactionFeedLayout &layout)
{
    TransactionsFeed feed;
    // Set before the builder is made, because its constructor takes the year from this text.
    feed.today = std::string(todayKey);
    {
        FeedGroupBuilder groups(feed, layout.dayLabel);
        for (const std::uint32_t index : feedOrder(transactions, layout.keepsGivenOrder)) {
            const records::BudgetTransaction &transaction = transactions[index];
            FeedRowFigures figures;
            figures.amount = transaction.amount;
            figures.counted = countedAmount(transaction, category);
            // The row stores the transaction's place in the input, not its sorted place. Income
            // and outflow stay zero, since the items use just the month's net total.
            groups.add({index}, FeedDayKey::of(transaction.date.view()), figures, [&] { return transaction.date.view(); });
        }
    }

    // Returns pointers into the index, which therefore must not change while pills are being
    // built.
    const PillCategoryLookup categoryOf = [&categories](std::string_view id) -> const records::BudgetCategory * {
        const auto found = categories.find(std::string(id));
        return found == categories.end() ? nullptr : &found->second;
    };
    std::vector<TransactionFeedItem> items;
    // One item for each row, day and month, so the vector does not grow again.
    items.reserve(feed.rows.size() + feed.days.size() + feed.months.size());
    for (const FeedMonth &month : feed.months) {
        TransactionFeedItem header;
        header.id = "month-" + month.id;
        header.kind = TransactionFeedItem::Kind::MonthHeader;
        header.label = month.label;
        header.total = month.total;
        items.push_back(std::move(header));
        // A month's days lie side by side in the feed, as do a day's rows, so a start and a count
        // describe each run.
        for (std::uint32_t d = month.firstDay; d < month.firstDay + month.dayCount; ++d) {
            const FeedDay &day = feed.days[d];
            TransactionFeedItem dayHeader;
            dayHeader.id = "day-" + day.id;
            dayHeader.kind = TransactionFeedItem::Kind::DayHeader;
            dayHeader.label = day.label;
            items.push_back(std::move(dayHeader));
            for (std::uint32_t r = day.firstRow; r < day.firstRow + day.rowCount; ++r) {
                const records::BudgetTransaction &transaction = transactions[feed.rows[r].index];
                TransactionFeedItem row;
                row.id = transaction.id.str();
                row.transaction = transaction;
                // Decided by the flag alone: a split without lines gets a breakdown that is
                // present but empty, while its pills fall back to the single category.
                if (transaction.isCategorySplit)
                    row.splitBreakdown = splitBreakdownOf(transaction, categories);
                row.pills = rowPills(transaction, categoryOf, layout.splitPills);
                items.push_back(std::move(row));
            }
        }
    }
    return items;
}

} // namespace fenlark::transactions
