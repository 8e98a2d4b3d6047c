#pragma once

#include <QDate>

#include <string>
#include <string_view>

namespace fenlark::insights {

// The dates the cash-flow page asks the backend for, as day keys "yyyy-MM-dd".
struct CashFlowResolvedRange
{
    std::string startDate;
    std::string endDate;
    std::string comparisonStartDate;
    std::string comparisonEndDate;

    bool operator==(const CashFlowResolvedRange &) const = default;
};

// A month up to today while it is in progress (else whole), against the same number of days of
// the month before, clamped to that month's length. A key that does not read as a year and a
// month gives today for all four dates.
CashFlowResolvedRange resolveCashFlowMonthRange(std::string_view monthKey, QDate today);

// The six months ending with the month's range; the comparison repeats the range. A key that
// does not read gives the month range unchanged.
CashFlowResolvedRange resolveCashFlowSixMonthRange(std::string_view monthKey, QDate today);

} // namespace fenlark::insights
