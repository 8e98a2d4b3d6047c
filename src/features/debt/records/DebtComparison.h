#pragma once

#include "backend/records/RecordFields.h"
#include "features/debt/records/DebtPayoffComparison.h"

#include <tuple>
#include <vector>

namespace fenlark::debt {

// A run as the debt page reads it: the totals and each debt's outcome in payoff order.
struct PayoffRunByDebt : PayoffRunTotals
{
    std::vector<PayoffOutcome> perDebt;

    bool operator==(const PayoffRunByDebt &) const = default;

    template<class R = PayoffRunByDebt>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return std::apply([](auto... totals) { return fieldList(totals..., required("perDebt", &R::perDebt)); },
                          PayoffRunTotals::jsonFields().fields);
    }
};

// Avalanche against snowball as the debt page reads it. Strict: every key is required but the dates.
using DebtComparison = PayoffComparisonOf<PayoffRunByDebt>;

} // namespace fenlark::debt
