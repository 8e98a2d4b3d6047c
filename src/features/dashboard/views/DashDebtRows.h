#pragma once

#include "features/dashboard/records/DashboardInputs.h"

#include <string>
#include <vector>

namespace fenlark::dashboard {

// One row of the dashboard's debt section as the view draws it. Tones are palette names
// ("muted", "warning"); an empty subtitle tone keeps the row's own colour.
struct DebtDisplayRow
{
    enum class Kind { empty, total, apr, interest, debt };
    std::string id;
    Kind kind = Kind::debt;
    std::string iconName; // empty for the row without a badge
    std::string tone;
    std::string title;
    std::string subtitle;
    std::string subtitleTone;
    std::string trailingText;
    std::string accessibilityLabel;
    bool chevron = false;
    bool isSelected = false;
    bool showsDivider = false;
    std::string debtId; // for `debt` rows

    bool operator==(const DebtDisplayRow &) const = default;
};

// The debt section: absent until the debts and their totals have both loaded; the "Debt"
// frame with one invitation row while no debt is active; otherwise the totals, the average
// rate and, when every rate is real, the interest at minimums, then the largest debts.
struct DebtSectionView
{
    bool isShown = false;
    std::string title;
    std::vector<DebtDisplayRow> rows;

    bool operator==(const DebtSectionView &) const = default;
};

namespace DashDebtRows {

// `debts` in store order; inactive ones are left out here. `selectedDebtId` is the debt whose
// panel is open, or empty.
DebtSectionView debtSection(bool hasLoadedDebts, bool hasLoadedSummary, const std::vector<DebtItem> &debts, const DebtTotals &totals,
                            const std::string &selectedDebtId = {});

// The note under "Average APR"; `isWarning` tells whether it is drawn in the warning colour.
std::string aprNote(const std::vector<DebtItem> &activeDebts, const DebtTotals &totals, bool *isWarning = nullptr);

} // namespace DashDebtRows

} // namespace fenlark::dashboard
