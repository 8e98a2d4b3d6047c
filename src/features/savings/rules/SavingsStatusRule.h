#pragma once

#include "navigation/RailStatus.h"

#include <QString>

#include <optional>
#include <vector>

// The savings line of the sidebar, from the few values of the savings store it reads.
namespace fenlark::savings::status {

using navigation::RailStatus;

struct SavingsSummary
{
    double activeGoals = 0;
    double totalSaved = 0;
    double totalTarget = 0;
};

std::optional<RailStatus> savingsStatus(bool goalsLoaded, const std::optional<SavingsSummary> &summary);

} // namespace fenlark::savings::status
