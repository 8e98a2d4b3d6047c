#pragma once

#include "features/investments/records/MonthlyInvesting.h"

#include <QString>

#include <vector>

namespace fenlark::investments {

// One cell of the month's two-by-two grid.
struct InvestingTile
{
    QString label;
    QString value;
    QString hint;
    bool isNegative = false; // the value in the negative colour

    bool operator==(const InvestingTile &) const = default;
};

// "+$1.00", "−$1.00" (U+2212) or "$0.00": the sign of the raw value before the magnitude.
QString investingSignedAmount(double amount);
// Invested, Dividends, Fees and Market, in that order.
std::vector<InvestingTile> investingTiles(const MonthlyInvesting &month);

} // namespace fenlark::investments
