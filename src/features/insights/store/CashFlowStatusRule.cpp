#include "features/insights/store/CashFlowStatusRule.h"

#include "features/insights/store/CashFlowStore.h"
#include "shell/PageStatusRules.h"
#include "ui/MoneyText.h"

#include <cmath>

namespace fenlark::insights {

std::optional<CashFlowSummary> CashFlowSummary::of(const CashFlowStore &store)
{
    const auto &dashboard = store.dashboard();
    if (!dashboard)
        return std::nullopt;
    return CashFlowSummary{dashboard->summary.income, dashboard->summary.spend, dashboard->summary.netIncome,
                           dashboard->historyPending};
}

std::optional<navigation::RailStatus> cashFlowStatus(const std::optional<CashFlowSummary> &summary)
{
    using Tone = navigation::RailStatus::Tone;
    namespace MoneyText = ui::MoneyText;
    if (!summary || (summary->income == 0 && summary->spend == 0))
        return std::nullopt;
    const bool estimate = summary->historyPending.value_or(false);
    const QString word = summary->netIncome < 0 ? QStringLiteral("over") : QStringLiteral("kept");
    const double magnitude = std::abs(summary->netIncome);
    navigation::RailStatus s = shell::status::plainStatus(
        (estimate ? QStringLiteral("≈ ") : QString()) + MoneyText::compactWhole(magnitude) + QLatin1Char(' ') + word, Tone::Muted);
    s.label = (estimate ? QStringLiteral("About ") : QString()) + MoneyText::full(magnitude) + QLatin1Char(' ') + word +
              (estimate ? QStringLiteral(" (estimate)") : QString());
    return s;
}

} // namespace fenlark::insights
