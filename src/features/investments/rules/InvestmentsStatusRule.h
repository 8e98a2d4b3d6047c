#pragma once

#include "navigation/RailStatus.h"

#include <QDateTime>

#include <optional>

namespace fenlark::investments {

struct InvestmentsOverview;

// What the sidebar line reads of the overview.
struct InvestmentsStatusFigures
{
    double totalValue = 0;
    int accountCount = 0;
    bool hasStalePrices = false; // at the current time

    static InvestmentsStatusFigures of(const InvestmentsOverview &overview, const QDateTime &now);
};

// The sidebar line of the investments: their value, flagged while prices are out of date; none
// without investment accounts.
std::optional<navigation::RailStatus> investmentsStatus(const std::optional<InvestmentsStatusFigures> &figures);

// The page's own line, "$52,000.00 · stale" while prices are out of date. The store's line above
// is the one the sidebar shows: one writer per line, so this one is published nowhere.
navigation::RailStatus investmentsStatusLine(const InvestmentsOverview &overview, const QDateTime &now);

} // namespace fenlark::investments
