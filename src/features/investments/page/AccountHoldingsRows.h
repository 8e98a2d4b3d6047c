#pragma once

#include "ui/page/SectionObject.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The rows and sections of one investment account's holdings block on the account detail screen.
namespace fenlark::investments {

// One slice of the allocation bar and its legend row; the asset class text is its key.
struct HoldingsSliceRow
{
    QString key;
    int assetClass = 0; // records::InvestmentAssetClass
    QString label;
    QString icon;
    double weight = 0;
    QString shareText;
    QString valueText;
    QString accessibleName;
    bool showsDivider = false;

    bool operator==(const HoldingsSliceRow &) const = default;
};

// One position of the account, in the chosen order.
struct HoldingsPositionRow
{
    QString key; // the holding's id
    QString monogram;
    int assetClass = 0;
    QString title;
    QString subtitle; // empty: none
    QString valueText;
    QString gainText;
    int gainTone = 0; // AccountHoldingsModel::Tone
    QString accessibleName;
    bool showsHairline = false; // above the row: every row but the first
    bool isSelected = false;

    bool operator==(const HoldingsPositionRow &) const = default;
};

// One account holding the position the sheet shows.
struct HoldingsPlacementRow
{
    QString key; // the account's id
    QString name;
    QString detail; // empty: none
    bool isCurrent = false;
    QString valueText;
    QString sharesText;
    QString accessibleName;
    bool showsHairline = false;

    bool operator==(const HoldingsPlacementRow &) const = default;
};

struct AccountHoldingsValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(int, presentation); // AccountHoldingsModel::Presentation
    FENLARK_VALUE(int, block);        // AccountHoldingsModel::Block
    FENLARK_VALUE(QString, statusMessage); // empty: none
    FENLARK_VALUE(QString, noteText);      // the status, failure or consent note
    FENLARK_VALUE(QString, noteIcon);
    FENLARK_VALUE(int, consentLine); // AccountHoldingsModel::Consent
    FENLARK_VALUE(QString, consentLineText);
    FENLARK_VALUE(QString, consentLineIcon);
    FENLARK_VALUE(bool, consentBusy);
    FENLARK_VALUE(QString, priceLine);
    FENLARK_VALUE(QString, receivedLine);   // empty: none
    FENLARK_VALUE(QString, estimateLine);   // empty: none
    FENLARK_VALUE(QString, staleLine);      // empty: none
    FENLARK_VALUE(QString, mismatchLine);   // empty: none
    FENLARK_VALUE(bool, showsAllocation);
    FENLARK_VALUE(bool, showsPositions);
    FENLARK_VALUE(QString, positionsTitle);
    FENLARK_VALUE(bool, showsSort);
    FENLARK_VALUE(QString, sortLabel);
    FENLARK_VALUE(QString, sortAccessibleName);
    FENLARK_VALUE(bool, showsUnpriced);
    FENLARK_VALUE(bool, unpricedHairline);
    FENLARK_VALUE(QString, unpricedValueText);
    FENLARK_VALUE(QString, unpricedShareText);
    FENLARK_VALUE(QString, moreTitle); // empty: no more button
    FENLARK_VALUE(QString, moreValueText);
    bool operator==(const AccountHoldingsValues &) const = default;
};

// Which of loading, failure, nothing or the account's holdings shows, and all the block says.
FENLARK_SECTION(HoldingsBlockSection, fenlark::investments::AccountHoldingsValues)

struct PositionSheetValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, isOpen);
    FENLARK_VALUE(QString, key); // the holding's id
    FENLARK_VALUE(QString, monogram);
    FENLARK_VALUE(int, assetClass);
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, subtitle); // empty: none
    FENLARK_VALUE(QString, valueText);
    FENLARK_VALUE(bool, showsGain);
    FENLARK_VALUE(int, gainTone);
    FENLARK_VALUE(QString, gainArrow); // a Lucide name; empty: none
    FENLARK_VALUE(QString, gainText);
    FENLARK_VALUE(QString, sharesText);
    FENLARK_VALUE(QString, sharesCaption); // empty: none
    FENLARK_VALUE(QString, priceText);
    FENLARK_VALUE(QString, priceCaption); // empty: none
    FENLARK_VALUE(QString, costBasisText);
    FENLARK_VALUE(QString, weightText);
    FENLARK_VALUE(QString, weightCaption);
    FENLARK_VALUE(QString, heldInHeading); // empty: no accounts section
    bool operator==(const PositionSheetValues &) const = default;
};

// The position the side panel shows, with its placements in a list of their own.
FENLARK_SECTION(PositionSheetSection, fenlark::investments::PositionSheetValues)

} // namespace fenlark::investments
