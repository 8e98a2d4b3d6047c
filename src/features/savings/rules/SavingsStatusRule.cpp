#include "features/savings/rules/SavingsStatusRule.h"

#include "shell/PageStatusRules.h"

#include <algorithm>
#include <cmath>

namespace fenlark::savings::status {

using Tone = RailStatus::Tone;

std::optional<RailStatus> savingsStatus(bool goalsLoaded, const std::optional<SavingsSummary> &summary)
{
    if (!goalsLoaded || !summary || summary->activeGoals < 1 || summary->totalTarget <= 0)
        return std::nullopt;
    const double share = std::min(std::max(summary->totalSaved, 0.0) / summary->totalTarget, 1.0);
    const auto percent = static_cast<qlonglong>(std::round(100 * share));
    return shell::status::plainStatus(QStringLiteral("%1% funded").arg(percent), Tone::Muted);
}


} // namespace fenlark::savings::status
