#pragma once

#include "features/investments/records/InvestmentsOverview.h"
#include "features/investments/rules/AccountHoldingsRules.h"

#include <QString>

#include <optional>
#include <vector>

namespace fenlark::investments {

// What the page's panel of one investment account says: its subtitle and value source, its
// price dates, the note of a status without positions, and its allocation bar.

// The institution, else whether a bank reports it, with " ··1234" for the last four digits.
QString accountPanelSubtitle(const InvestmentAccountSummary &account);
// "As of Mar 12, 2025", else "Reported by your bank" or "Manual value".
QString accountValueSource(const InvestmentAccountSummary &account);
// The price dates, with " · Holdings received ..." when the bank said when.
QString accountPriceDatesLine(const InvestmentAccountSummary &account);
// "Estimated $1.00 at the Mar 12, 2025 market close"; none without an estimate.
std::optional<QString> accountEstimateLine(const InvestmentAccountSummary &account);

// Under a status without positions: what fixes it, where something does.
enum class AccountNoteAction { Nothing, ShowHoldings, OwnerHint, UpdateValue };
struct AccountStateNote
{
    HoldingsNote note;
    AccountNoteAction action = AccountNoteAction::Nothing;

    bool operator==(const AccountStateNote &) const = default;
};
// Every status but ready; the manual note for manual and unknown statuses.
AccountStateNote accountStateNote(const InvestmentAccountSummary &account, bool canManageConnections);

// The bar's segments: each at least half a percent of the bar (or an equal share when that is
// smaller), the rest by weight; a weight that is no finite positive number counts 0, and with no
// weight at all the rest is shared equally.
std::vector<double> allocationSegmentWidths(const std::vector<double> &weights, double width, double gap);

// "Showing the 10 largest of 14 holdings. Sort to see them all."; none when all are listed.
std::optional<QString> holdingsCutNote(int listed, int total);

} // namespace fenlark::investments
