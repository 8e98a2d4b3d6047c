/*
 * Turns the total value and the age of the prices into two status lines. One is built from a small
 * set of figures in which staleness was already decided for a given time; the other takes the
 * overview and the time and decides it on the spot. Both use the warning tone for stale prices and
 * the positive one otherwise.
 */
#include "features/investments/rules/InvestmentsStatusRule.h"

#include "features/investments/records/InvestmentsOverview.h"
#include "features/investments/rules/InvestmentDates.h"

#include "shell/PageStatusRules.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

namespace fenlark::investments {

namespace {

using navigation::RailStatus;
using shell::status::plainStatus;
using Tone = RailStatus::Tone;
namespace MoneyText = ui::MoneyText;

struct StatusTr
{
    Q_DECLARE_TR_FUNCTIONS(SidebarStatus)
};

} // namespace

std::optional<RailStatus> investmentsStatus(const std::optional<InvestmentsStatusFigures> &overview)
{
    // No figures and no accounts both give no line, while accounts worth 0 in total still get one.
    if (!overview || overview->accountCount == 0)
        return std::nullopt;
    RailStatus s = plainStatus(MoneyText::compactWhole(overview->totalValue),
                         overview->hasStalePrices ? Tone::Warning : Tone::Positive);
    // The full amount goes into the label, since the line's own text is the compact one.
    s.label = MoneyText::full(overview->totalValue);
    if (overview->hasStalePrices) {
        s.label = StatusTr::tr("%1, prices out of date").arg(MoneyText::full(overview->totalValue));
        s.flag = true;
    }
    return s;
}

InvestmentsStatusFigures InvestmentsStatusFigures::of(const InvestmentsOverview &overview, const QDateTime &now)
{
    return {overview.totalValue, int(overview.accounts.size()), investments::hasStalePrices(overview, now)};
}

RailStatus investmentsStatusLine(const InvestmentsOverview &overview, const QDateTime &now)
{
    const QString amount = MoneyText::full(overview.totalValue);
    if (hasStalePrices(overview, now))
        return {StatusTr::tr("%1 · stale").arg(amount), Tone::Warning, std::nullopt, false};
    return {amount, Tone::Positive, std::nullopt, false};
}

} // namespace fenlark::investments
