/*
 * Builds ready-made hero inputs for the cash flow tests, one month that kept money and one that
 * overspent, with nets and percentages that agree.
 */
#pragma once

#include "features/insights/cashflow/page/CashFlowHeroModel.h"

namespace fenlark::insights::testing {

// Derives the net, so it can't disagree with income and spending.
inline CashFlowTotals totals(double income, double spend, std::int64_t count)
{
    return CashFlowTotals{income, spend, income - spend, count};
}

// June so far: $4,200 in, $3,000 out against May's $1,034.10 kept, a typical month keeping $812.
inline CashFlowHeroInputs currentMonthHero()
{
    CashFlowHeroInputs inputs;
    inputs.monthName = QStringLiteral("June");
    inputs.isCurrentMonth = true;
    inputs.summary = totals(4200, 3000, 42);
    inputs.comparison = CashFlowTotals{5200, 4165.9, 1034.1, 51};
    // 1200 kept against 1034.10 is 165.90 more, or 16.04%.
    inputs.netPercentChange = 16.04;
    inputs.comparisonRange = QStringLiteral("May 1 - May 31");
    inputs.typicalKept = 812.4;
    return inputs;
}

// March, over: $2,000 in, $2,250 out.
inline CashFlowHeroInputs overspentPastMonthHero()
{
    CashFlowHeroInputs inputs;
    inputs.monthName = QStringLiteral("March");
    inputs.summary = totals(2000, 2250, 30);
    inputs.comparison = CashFlowTotals{2100, 1900, 200, 28};
    // From 200 kept to 250 overspent is a fall of 450, or 225% of the 200.
    inputs.netPercentChange = -225;
    inputs.comparisonRange = QStringLiteral("Feb 1 - Feb 28");
    return inputs;
}

} // namespace fenlark::insights::testing
