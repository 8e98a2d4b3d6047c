#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace fenlark::transactions {

// One shown row: where its transaction is (a history row, or a search result the history does
// not hold) and its transfer flags. Rows refer to their records; texts are made when drawn.
struct FeedRow
{
    std::uint32_t index = 0;
    bool fromSearch = false;
    bool isTransfer = false;
    bool isLinked = false;

    bool operator==(const FeedRow &) const = default;
};

// A day group: rows [firstRow, firstRow + rowCount) of the feed.
struct FeedDay
{
    std::string id; // "yyyy-MM-dd", shared by its rows
    QString label;
    bool isFirstInMonth = false;
    std::uint32_t firstRow = 0;
    std::uint32_t rowCount = 0;
};

// A month group: days [firstDay, firstDay + dayCount), with the income and outflow of its
// rows that count (money in positive; a refund lowers the outflow).
struct FeedMonth
{
    std::string id; // the first seven characters of its dates
    QString label;
    std::uint32_t firstDay = 0;
    std::uint32_t dayCount = 0;
    double incomeTotal = 0;
    double outflowTotal = 0;
};

// The built feed: the shown rows in feed order (date, then creation time, newest first),
// grouped by month and day. Every group is contiguous.
struct TransactionsFeed
{
    std::vector<FeedRow> rows;
    std::vector<FeedDay> days;
    std::vector<FeedMonth> months;
    double visibleTotal = 0;         // every shown amount with its sign, transfers included
    std::size_t selectableCount = 0; // rows that are not linked
    std::vector<std::string> tailIds; // the last 8 history rows, by which paging notices the end
    std::string today;                // the day key the feed was built for
};

} // namespace fenlark::transactions
