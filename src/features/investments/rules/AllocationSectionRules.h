#pragma once

#include "features/investments/records/InvestmentsOverview.h"
#include "features/investments/rules/InvestmentsPageRules.h"

#include <QString>

#include <optional>
#include <vector>

namespace fenlark::investments {

// The page's allocation section: how ring and legend stand, and the figure its header states.

// Stacked beside an open panel and on a compact page; the ring in a column of its own on a large
// page, the two halves of an extra-large one.
enum class AllocationLayout { Stacked, RingColumn, Halves };
AllocationLayout allocationLayout(bool panelOpen, InvestmentsWidthBucket bucket);

// "of $1,000.00 in positions", or "of $1,000.00 incl. $200.00 unpriced" from half a cent
// unpriced; none without positions. Only slices of exactly "unpriced" count, none below zero.
std::optional<QString> allocationHeaderFigure(const std::vector<InvestmentAllocationSlice> &allocation, double positionsValue);

} // namespace fenlark::investments
