/*
 * Picks the placement of ring and legend from panel state and page width, and words the header's
 * figure from the slices and the positions' value, without keeping any state.
 */
#include "features/investments/rules/AllocationSectionRules.h"

#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::investments {

namespace {

struct AllocationTr
{
    Q_DECLARE_TR_FUNCTIONS(InvestmentsAllocation)
};

} // namespace

AllocationLayout allocationLayout(bool panelOpen, InvestmentsWidthBucket bucket)
{
    // An open panel outranks the width: even an extra-large page stacks then.
    if (panelOpen)
        return AllocationLayout::Stacked;
    switch (bucket) {
    case InvestmentsWidthBucket::Large:
        return AllocationLayout::RingColumn;
    case InvestmentsWidthBucket::ExtraLarge:
        return AllocationLayout::Halves;
    case InvestmentsWidthBucket::Compact:
        break;
    }
    return AllocationLayout::Stacked;
}

std::optional<QString> allocationHeaderFigure(const std::vector<InvestmentAllocationSlice> &allocation, double positionsValue)
{
    // The negated test also turns away NaN, which fails the comparison; infinity needs the second
    // check.
    if (!(positionsValue > 0) || !std::isfinite(positionsValue))
        return std::nullopt;
    double unpriced = 0;
    // Slices of 150, 50 and -20 give 200: a negative or non-finite one is skipped, not subtracted.
    for (const InvestmentAllocationSlice &slice : allocation)
        if (slice.assetClass.view() == "unpriced" && slice.value > 0 && std::isfinite(slice.value))
            unpriced += slice.value;
    const QString total = ui::MoneyText::full(positionsValue);
    if (unpriced >= 0.005)
        return AllocationTr::tr("of %1 incl. %2 unpriced").arg(total, ui::MoneyText::full(unpriced));
    return AllocationTr::tr("of %1 in positions").arg(total);
}

} // namespace fenlark::investments
