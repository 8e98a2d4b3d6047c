#pragma once

#include <QColor>
#include <QString>

#include <memory>

namespace fenlark::investments {

// A segment of the range toggle or a sort pill: its raw value is its key.
struct InvestmentsOptionRow
{
    QString key;
    QString label;
    QString accessibleLabel;
    bool isSelected = false;

    bool operator==(const InvestmentsOptionRow &) const = default;
};

// What a security's row says, whatever its place in the list.
struct InvestmentsHoldingTexts
{
    QString monogram;
    int assetClass = 0; // records::InvestmentAssetClass
    QString classLabel; // the monogram's tooltip
    QString title;
    QString tag;         // "Expired 2024", else the name under the ticker; empty: none
    bool tagIsExpiry = false;
    QString valueText;
    QString gainText;
    int gainTone = 0; // ChangeTone
    double weight = 0; // of all holdings, for the weight bar
    QString accessibleLabel;

    bool operator==(const InvestmentsHoldingTexts &) const = default;
};

// One security of the page's holdings list. Its texts are shared: a new order moves every row,
// and a small row moves quickly.
struct InvestmentsHoldingRow
{
    QString key;
    std::shared_ptr<const InvestmentsHoldingTexts> texts;
    bool isSelected = false;
    bool isHighlighted = false;
    bool showsDivider = false;

    bool operator==(const InvestmentsHoldingRow &other) const
    {
        return key == other.key && isSelected == other.isSelected && isHighlighted == other.isHighlighted
               && showsDivider == other.showsDivider
               && (texts == other.texts || (texts && other.texts && *texts == *other.texts));
    }
};

// One row of "Worth a look": a check, an event, or the row saying nothing is unusual.
struct InvestmentsWorthRow
{
    QString key;
    QString itemName; // what finds it: "investments.check.<kind>", "investments.event.<key>"
    QString icon;
    int tone = 0; // InvestmentsPageModel::WorthTone
    bool filled = false;
    QString title;
    QString message;
    QString trailing; // empty: none
    bool offersRefresh = false;
    QString reviewKey; // empty: no review
    QString eventKey;  // empty: no event
    bool opensTransaction = false;
    bool isOpening = false; // its ledger row is being fetched
    QString openLabel;
    QString markSeenLabel;
    bool isSeen = false;
    bool showsDivider = false; // one column: under every row but the last
    bool showsTopLine = false; // two columns: above every row from the second line on

    bool operator==(const InvestmentsWorthRow &) const = default;
};

// One asset class of the allocation legend; the class text is its key.
struct InvestmentsAllocationRow
{
    QString key;
    int assetClass = 0; // records::InvestmentAssetClass
    QString label;
    QString icon;
    QString shareText;
    QString valueText;
    QString accessibleName;
    bool isDimmed = false; // another class is pointed at
    bool showsDivider = false;

    bool operator==(const InvestmentsAllocationRow &) const = default;
};

// One investment account of the accounts section.
struct InvestmentsAccountRow
{
    QString key; // the account id
    QString institution; // empty: none
    QString caption;
    QString name;
    bool isPrivate = false;
    QString subtitle; // empty: none
    QString valueText;
    QString asOfText; // empty: none
    QString chipText; // empty: no chip
    int chipTone = 0; // InvestmentsPageModel::ChipTone
    QString chipHelp;
    bool chipActs = false; // a click starts the holdings consent
    bool chipBusy = false;
    QString chipSymbol; // empty: none
    bool hasBrand = false; // a known institution: its colour tints the caption and the disc
    QColor brandColor;
    QString brandMonogram; // the known institution's own artwork; empty: the bank symbol
    QString itemId;
    QString accessibleName;
    bool isSelected = false;
    bool showsDivider = false;

    bool operator==(const InvestmentsAccountRow &) const = default;
};

// One tile of the month's grid; the label is its key.
struct InvestmentsTileRow
{
    QString key;
    QString value;
    QString hint;
    bool isNegative = false;
    bool isLeft = false;
    bool isTopRow = false;

    bool operator==(const InvestmentsTileRow &) const = default;
};

} // namespace fenlark::investments
