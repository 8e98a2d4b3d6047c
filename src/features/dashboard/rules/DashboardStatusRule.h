#pragma once

#include "navigation/RailStatus.h"
#include "backend/records/CategoryBudgetBreakdownItem.h"
#include "backend/records/TransactionSummary.h"

#include <QString>

#include <optional>
#include <vector>

// The dashboard line of the sidebar, from the facade's month and the upcoming bills.
namespace fenlark::dashboard::status {

using navigation::RailStatus;

struct UpcomingBill
{
    double amount = 0;
    QString direction; // "outflow", "inflow"
    QString dueDate;   // "yyyy-MM-dd"
};

// `upcoming` is none until the upcoming page has loaded.
std::optional<RailStatus> dashboardStatus(const records::TransactionSummary &summary,
                                          const std::vector<records::CategoryBudgetBreakdownItem> &breakdown,
                                          const QString &currentMonth,
                                          const std::optional<std::vector<UpcomingBill>> &upcoming);

} // namespace fenlark::dashboard::status
