#pragma once

#include "features/dashboard/records/BudgetDraftLine.h"

#include <optional>
#include <string>

namespace fenlark::dashboard {

// One row of the budget draft sheet: the line, its current budget and whether a divider
// follows it.
struct BudgetDraftLineRow
{
    std::string id;
    BudgetDraftLine line;
    std::optional<double> currentAmount;
    bool showsDivider = false;

    bool operator==(const BudgetDraftLineRow &) const = default;
};

} // namespace fenlark::dashboard
