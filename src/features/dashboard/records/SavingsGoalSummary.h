/*
 * Holds the household's goal counts and sums. DashboardRules::savingsState treats totalGoals above
 * 0 as proof that there are goals, even before the goal list itself is there.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <cstdint>

namespace fenlark::dashboard {

// The household's savings goals in total.
struct SavingsGoalSummary
{
    // The counts are whole numbers, the sums below are doubles.
    std::int64_t totalGoals = 0;
    std::int64_t goalsReached = 0;
    double totalSaved = 0;
    double totalTarget = 0;

    bool operator==(const SavingsGoalSummary &) const = default;

    static constexpr auto jsonFields()
    {
        using R = SavingsGoalSummary;
        using namespace records;
        return fieldList(required("totalGoals", &R::totalGoals), required("goalsReached", &R::goalsReached),
                         required("totalSaved", &R::totalSaved), required("totalTarget", &R::totalTarget));
    }
};

} // namespace fenlark::dashboard
