#pragma once

#include <QDate>

#include <optional>
#include <set>
#include <string>

namespace fenlark::transactions {

// What narrows a list of transactions besides its search and type scope. Dates are whole
// calendar days, both ends inclusive. Lists edit copies and hand them back whole.
struct TransactionsFilterState
{
    std::set<std::string> accountIds;
    std::set<std::string> categoryIds;
    std::set<std::string> tagIds;
    std::optional<QDate> startDate;
    std::optional<QDate> endDate;
    bool transfersOnly = false;

    // One for each non-empty id set, one for a date range (either end), one for transfers
    // only; above 0 the list is narrowed.
    int activeFilterCount() const;

    bool operator==(const TransactionsFilterState &) const = default;
};

} // namespace fenlark::transactions
