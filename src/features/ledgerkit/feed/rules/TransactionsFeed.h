#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace fenlark::transactions {

// One shown row: where its transaction is (in the list the feed was built from, or a search result
// the ledger's history does not hold) and its transfer flags. Rows refer to their records; texts
// are made when drawn.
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

// A month group: days [firstDay, firstDay + dayCount), with what its rows add up to: their net
// total (each row's counted amount with its sign, transfers included) and the income and outflow
// of the rows that count as such (money in positive; a refund lowers the outflow).
struct FeedMonth
{
    std::string id; // the first seven characters of its dates
    QString label;
    std::uint32_t firstDay = 0;
    std::uint32_t dayCount = 0;
    double total = 0;
    double incomeTotal = 0;
    double outflowTotal = 0;
};

// A built feed: the shown rows in the order their list gives them, grouped by month and day.
// Every group is contiguous.
struct TransactionsFeed
{
    std::vector<FeedRow> rows;
    std::vector<FeedDay> days;
    std::vector<FeedMonth> months;
    double visibleTotal = 0;         // every shown amount with its sign, transfers included
    std::size_t selectableCount = 0; // rows that are not linked
    std::vector<std::string> tailIds; // the ledger's last 8 history rows, by which paging notices the end
    std::string today;                // the day key the feed was built for
};

} // namespace fenlark::transactions
