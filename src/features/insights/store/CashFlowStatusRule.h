#pragma once

#include "navigation/RailStatus.h"

#include <optional>

namespace fenlark::insights {

class CashFlowStore;

// What the Cash flow line of the sidebar reads of the month shown.
struct CashFlowSummary
{
    double income = 0;
    double spend = 0;
    double netIncome = 0;
    std::optional<bool> historyPending;

    // None until the store shows a dashboard.
    static std::optional<CashFlowSummary> of(const CashFlowStore &store);
};

// The month's net as kept or over, marked as an estimate while history is still totalled; none
// without a dashboard or when nothing moved.
std::optional<navigation::RailStatus> cashFlowStatus(const std::optional<CashFlowSummary> &summary);

} // namespace fenlark::insights
