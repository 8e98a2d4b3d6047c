#pragma once

#include "features/investments/records/InvestmentsOverview.h"
#include "features/investments/rules/InvestmentOrderings.h"
#include "features/investments/rules/InvestmentSeries.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace fenlark::investments {

// The page's width class, from its whole width (less its two 24-point paddings).
enum class InvestmentsWidthBucket { Compact, Large, ExtraLarge };
InvestmentsWidthBucket investmentsWidthBucket(double width);

// What the page shows: an overview always wins over a load error.
enum class InvestmentsPresentation { Skeleton, Failure, Empty, Loaded };
InvestmentsPresentation investmentsPresentation(bool hasOverview, bool hasAccounts, bool hasLoadError);

// Whether the page lists holdings, the month's investing in their place, or neither.
enum class InvestmentsHoldingsState { HoldingsPresent, InvestingOnly, Nothing };
InvestmentsHoldingsState investmentsHoldingsState(bool hasSecurities, std::optional<bool> monthHasInvestments);

// "Allocation covers 3 of 5 accounts (...)" while some accounts report no holdings.
std::optional<QString> allocationCoverageNote(const InvestmentsOverview &overview);
// "12 securities across 3 accounts. A security held in ..."
QString holdingsNote(int securities, int accounts);

// The page's holdings list: the ten largest (or all) in the chosen order, and what the toggle
// says of the rest whether it shows or not.
struct PageHoldings
{
    std::vector<InvestmentSecurity> visible;
    int restCount = 0;
    double restValue = 0;
};
PageHoldings pageHoldings(const std::vector<InvestmentSecurity> &securities, InvestmentPageSort sort, bool showsAll);
// Whether the key is among the ten largest (where a review needs no "show all").
bool isInTopSet(const std::vector<InvestmentSecurity> &securities, std::string_view key);

// The hero's texts.
// "since history began" when the history does not reach the range's first day, else "3 months".
QString rangeCaption(InvestmentRange range, const std::vector<InvestmentValuePoint> &allSeries, std::string_view todayKey);
QString rangeLongLabel(InvestmentRange range);
// "1M", "3M", "6M", "1Y", "All": what the range toggle shows.
QString rangeShortLabel(InvestmentRange range);
// "Value as of ..." from the oldest valuation, or why there is none.
QString heroStatusLine(const InvestmentsOverview &overview);
std::optional<QString> estimateLine(const InvestmentsOverview &overview);
// Priced holdings: a slice of value other than cash or unpriced.
bool hasPricedHoldings(const InvestmentsOverview &overview);

// A change's amount as the page writes it, and its tone.
enum class ChangeTone { Neutral, Positive, Negative };
QString changeAmountText(double amount);
ChangeTone changeTone(double amount);

// An account row's texts and status chip.
QString accountCaption(const InvestmentAccountSummary &account); // upper-cased by the view
std::optional<QString> accountSubtitle(const InvestmentAccountSummary &account);
enum class AccountChipTone { Muted, Warning, Accent };
struct AccountChip
{
    QString text;
    AccountChipTone tone = AccountChipTone::Muted;
    QString help;
    bool acts = false; // a click starts the holdings consent
    bool busy = false; // a spinner in place of the symbol
    QString symbol;    // drawn before the text; empty: none
};
// Read-only members and members who did not link the bank are offered no consent: the backend
// refuses both anyway.
std::optional<AccountChip> accountChip(const InvestmentAccountSummary &account, bool canManageConnections, bool consentBusy,
                                       const QDateTime &now);

// The filled part of a holding's weight bar `width` wide: none at 0 or below, at least 2 points
// otherwise, never past the bar.
double weightBarFill(double weight, double width);

} // namespace fenlark::investments
