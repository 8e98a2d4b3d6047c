/*
 * Gives the sidebar a muted "N% funded" line, or none until the goals and summary are there with
 * an active goal and a positive target.
 */
#include "features/savings/rules/SavingsStatusRule.h"

#include "shell/PageStatusRules.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::savings::status {

using Tone = RailStatus::Tone;

namespace {

struct StatusTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsStatus)
};

} // namespace

std::optional<RailStatus> savingsStatus(bool goalsLoaded, const std::optional<SavingsSummary> &summary)
{
    if (!goalsLoaded || !summary || summary->activeGoals < 1 || summary->totalTarget <= 0)
        return std::nullopt;
    // The guard above rules out division by zero; 250 saved of 200 is held to 1.
    const double share = std::min(std::max(summary->totalSaved, 0.0) / summary->totalTarget, 1.0);
    const auto percent = static_cast<qlonglong>(std::round(100 * share));
    return shell::status::plainStatus(StatusTr::tr("%1% funded").arg(percent), Tone::Muted);
}


} // namespace fenlark::savings::status
