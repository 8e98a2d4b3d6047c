/*
 * Carries precomputed totals as plain values and lists them once, at compile time, under their
 * JSON names. Nothing here derives one total from another.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>
#include <optional>

namespace fenlark::records {

// The totals of one month as the backend computes them.
struct TransactionSummary
{
    double totalIncome = 0;
    double totalExpenses = 0;
    double netChange = 0;
    // No value is not the same as 0: check for a value before adding or showing it.
    std::optional<double> netExpenses;
    std::optional<double> allocatedToSavings;
    std::int64_t transactionCount = 0;

    // Doubles are compared exactly, and an empty optional differs from one that holds 0.
    bool operator==(const TransactionSummary &) const = default;

    template<class R = TransactionSummary>
    static constexpr auto jsonFields()
    {
        return fieldList(required("totalIncome", &R::totalIncome),
                         required("totalExpenses", &R::totalExpenses),
                         required("netChange", &R::netChange),
                         optional("netExpenses", &R::netExpenses),
                         optional("allocatedToSavings", &R::allocatedToSavings),
                         required("transactionCount", &R::transactionCount));
    }
};

} // namespace fenlark::records
