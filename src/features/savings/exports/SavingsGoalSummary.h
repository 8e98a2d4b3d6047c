/*
 * Holds the household's goal counts and amounts as one comparable value and ties its members to
 * the JSON keys they are read from.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>

namespace fenlark::savings {

// The household's goals in total, as the backend counts them.
struct SavingsGoalSummary
{
    std::int64_t totalGoals = 0;
    std::int64_t activeGoals = 0;
    double totalSaved = 0;
    double totalTarget = 0;
    std::int64_t goalsReached = 0;

    bool operator==(const SavingsGoalSummary &) const = default;

    template<class R = SavingsGoalSummary>
    static constexpr auto jsonFields()
    {
        using namespace records;
        // All five keys are required, so the members are plain values starting at 0, with no
        // absent state of their own.
        return fieldList(required("totalGoals", &R::totalGoals), required("activeGoals", &R::activeGoals),
                         required("totalSaved", &R::totalSaved), required("totalTarget", &R::totalTarget),
                         required("goalsReached", &R::goalsReached));
    }
};

} // namespace fenlark::savings
