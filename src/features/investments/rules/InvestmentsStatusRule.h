#pragma once

#include "navigation/RailStatus.h"

#include <optional>

namespace fenlark::investments {

struct InvestmentsOverview
{
    double totalValue = 0;
    int accountCount = 0;
    bool hasStalePrices = false; // at the current time
};

// The sidebar line of the investments: their value, flagged while prices are out of date; none
// without investment accounts.
std::optional<navigation::RailStatus> investmentsStatus(const std::optional<InvestmentsOverview> &overview);

} // namespace fenlark::investments
