#pragma once

#include "features/insights/rules/SankeyLayout.h"
#include "ui/MoneyText.h"

#include <QString>

#include <vector>

// The cash-flow page's small rules that are not a section's own: the flow chart's spoken caption,
// the upcoming rows' dividers and the skeleton's bar width. A slice's identity in lists is
// `CashFlowCategorySlice::id()` of the records.
namespace fenlark::insights {

// "Where money moved from $5,000.00 of income and $40.00 of refunds: Rent $1,500.00, Kept
// $900.00 (not to scale)": the refunds only when above zero, income below zero read as zero,
// every amount the full currency text.
QString flowChartCaption(const std::vector<SankeyNode> &nodes, double credits, double income,
                         const ui::MoneyFormatter &money = ui::MoneyText::sharedFormatter());

// A row of the upcoming list has a divider unless it is the last one and nothing further is
// counted beyond the list.
bool upcomingRowHasDivider(int index, int listedCount, int furtherCount);

// A skeleton row's bar: the row's available width, 72 % of it for a short bar.
double skeletonBarWidth(double availableWidth, bool shortBar);

} // namespace fenlark::insights
