/*
 * Sorts goals in place by descending creation time: times 5a, 9, 5b become 9, 5a, 5b.
 */
#include "features/savings/exports/SavingsGoal.h"

#include <algorithm>

namespace fenlark::savings {

void sortSavingsGoalsNewestFirst(std::vector<SavingsGoal> &goals)
{
    std::stable_sort(goals.begin(), goals.end(),
                     [](const SavingsGoal &a, const SavingsGoal &b) { return a.creationTime > b.creationTime; });
}

} // namespace fenlark::savings
