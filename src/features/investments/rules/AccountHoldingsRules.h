#pragma once

#include "features/investments/records/InvestmentsOverview.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace fenlark::investments {

// What one investment account's holdings block on the account detail screen says: its notes,
// the consent prompt's last line, the ready card's lines and the texts of its rows and sheet.

// A secondary note with its Lucide symbol.
struct HoldingsNote
{
    QString text;
    QString icon;

    bool operator==(const HoldingsNote &) const = default;
};

// The note a status shows in place of positions; none for manual, ready and needs-consent.
std::optional<HoldingsNote> holdingsStatusNote(InvestmentAccountStatus status);
HoldingsNote holdingsFailureNote();
HoldingsNote consentPromptNote();

// Under the consent prompt: who may turn holdings on, or the button.
enum class ConsentLine { Nothing, EditorNote, OwnerNote, ShowButton };
ConsentLine consentLine(bool isReadOnly, std::optional<bool> canShowHoldings, bool hasItemId);
HoldingsNote consentLineNote(ConsentLine line); // the two notes; empty otherwise

// "Prices as of Mar 12, 2025 (oldest Mar 3, 2025)", or "No price dates reported".
QString priceDatesLine(const InvestmentAccountSummary &account);
std::optional<QString> holdingsReceivedLine(const InvestmentAccountSummary &account);
std::optional<QString> estimateLine(const InvestmentAccountSummary &account);
std::optional<QString> stalePricesLine(const InvestmentAccountSummary &account, const QDateTime &now);
// Positions above the bank's balance; none at zero or above.
std::optional<QString> balanceMismatchLine(double unpricedValue);

// The share of the balance no listed position covers: 0 when nothing is held.
double unpricedShare(double unpricedValue, double holdingsValue);

// An asset class as the allocation legend names and draws it.
QString assetClassLabel(records::InvestmentAssetClass kind);
QString assetClassIcon(records::InvestmentAssetClass kind);

// A gain's tone: positive or negative beyond `threshold`, else neutral.
enum class GainTone { Neutral, Positive, Negative };
GainTone gainTone(double gain, double threshold);
// A position row's gain on cost: "—" without one.
QString positionGainText(std::optional<double> gainPercent);
QString positionAccessibleName(const std::optional<QString> &ticker, const std::optional<QString> &name, double value,
                               std::optional<double> gainPercent);

// "Held in 1 account", "Held in 3 accounts"; none without placements.
std::optional<QString> heldInHeading(int placements);
// "across 2 accounts" under the share count of a combined position held in more than one.
std::optional<QString> sharesCaption(bool isCombined, int placements);

} // namespace fenlark::investments
