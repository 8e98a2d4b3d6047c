/*
 * Carries the household's debt totals with the table that ties each backend key to its member.
 * Every key is required, so there is no per-field mark for a missing figure.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>

namespace fenlark::debt {

// The household's debt totals. All zero stands for a summary not received yet.
struct DebtSummary
{
    // A household without debts can also read zero, so ask DebtOverview::hasLoadedSummary()
    // whether the totals have arrived.
    double totalDebt = 0;
    double totalMinimumPayments = 0;
    double weightedAverageAPR = 0; // percent
    double totalInterestIfMinimums = 0;
    std::int64_t activeDebtCount = 0;
    std::int64_t estimatedPayoffMonths = 0;

    template<class R = DebtSummary>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // A total added above needs its entry here too.
        return fieldList(required("totalDebt", &R::totalDebt), required("totalMinimumPayments", &R::totalMinimumPayments),
                         required("weightedAverageAPR", &R::weightedAverageAPR),
                         required("totalInterestIfMinimums", &R::totalInterestIfMinimums),
                         required("activeDebtCount", &R::activeDebtCount),
                         required("estimatedPayoffMonths", &R::estimatedPayoffMonths));
    }
};

} // namespace fenlark::debt
