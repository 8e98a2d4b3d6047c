/*
 * Reduces the cash-flow store to the few figures its sidebar line needs, then words them as a
 * status. The summary is a copy, so the wording depends on those values and not on the store.
 */
#include "features/insights/store/CashFlowStatusRule.h"

#include "features/insights/store/CashFlowStore.h"
#include "shell/PageStatusRules.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::insights {

namespace {

struct StatusTr
{
    Q_DECLARE_TR_FUNCTIONS(CashFlowStatus)
};

} // namespace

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
    // Both sides must be zero: income 500 with spend 500 nets to zero but still shows, as kept.
    if (!summary || (summary->income == 0 && summary->spend == 0))
        return std::nullopt;
    const bool estimate = summary->historyPending.value_or(false);
    const bool over = summary->netIncome < 0;
    // The words carry the sign, so the amount is shown without it: a net of -200 reads as 200
    // over.
    const double magnitude = std::abs(summary->netIncome);
    // What the month kept or spent beyond its income; "≈" and "About" while the history is still coming in.
    QString text;
    QString label;
    if (estimate) {
        text = over ? StatusTr::tr("≈ %1 over") : StatusTr::tr("≈ %1 kept");
        label = over ? StatusTr::tr("About %1 over (estimate)") : StatusTr::tr("About %1 kept (estimate)");
    } else {
        text = over ? StatusTr::tr("%1 over") : StatusTr::tr("%1 kept");
        // Still the pattern with its %1, not the finished text, so the label can take the full
        // amount below while the text takes the compact one.
        label = text;
    }
    navigation::RailStatus s = shell::status::plainStatus(text.arg(MoneyText::compactWhole(magnitude)), Tone::Muted);
    s.label = label.arg(MoneyText::full(magnitude));
    return s;
}

} // namespace fenlark::insights
