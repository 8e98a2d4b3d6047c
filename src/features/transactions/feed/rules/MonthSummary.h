#pragma once

#include "backend/records/TransactionSummary.h"

#include <QString>

#include <optional>
#include <string>

namespace fenlark::transactions {

struct FeedMonth;

// The numbers of a month header.
struct MonthSummary
{
    double income = 0;
    double outflow = 0;
    double net = 0;
    std::optional<QString> scopeNote;

    bool operator==(const MonthSummary &) const = default;
};

// What a month header needs of its page besides the month.
struct MonthSummaryContext
{
    bool isScoped = false; // a search, a type scope or a filter narrows the feed
    std::string today;     // the feed's day key
    std::string summaryMonth;
    std::optional<records::TransactionSummary> summary;
    bool historyCanLoadMore = false;
    bool historyIsLoading = false;
};

// The backend's totals for the current month when nothing narrows the feed and it has any;
// else the month's own rows to whole cents, noted "matching your filters" when narrowed, or
// "showing most recent" for the oldest month while more history may come.
MonthSummary monthSummary(const FeedMonth &month, bool isLastMonth, const MonthSummaryContext &context);

} // namespace fenlark::transactions
