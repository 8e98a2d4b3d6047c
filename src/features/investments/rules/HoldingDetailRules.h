#pragma once

#include "features/investments/rules/InvestmentPositionDetail.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace fenlark::investments {

// What the page's holding panel says of one position: its gain, its six figure rows and the
// accounts that hold it.

enum class HoldingTone { Muted, Positive, Negative, Warning };

// "+" before the amount from half a cent up; the amount as the money text writes it otherwise.
QString signedGainText(double amount);
// Muted without a gain or within four tenths of a cent; else by its sign.
HoldingTone holdingGainTone(std::optional<double> gain);
// The arrow beside a gain beyond four tenths of a cent: a Lucide name, none within.
std::optional<QString> holdingGainArrow(std::optional<double> gain);
// The header chip's text: "$0.00" for no change at all, with the signed percent when there is one.
QString holdingGainChipText(double gain, std::optional<double> gainPercent);

struct HoldingFigureRow
{
    QString key;
    QString label;
    QString value;
    QString secondary{}; // empty: none
    QString caption{};   // empty: none
    HoldingTone valueTone = HoldingTone::Muted; // Muted reads as ink for values
    HoldingTone captionTone = HoldingTone::Muted;
    bool isFigure = true; // the figure face; the asset class is words
    bool showsDivider = true;

    bool operator==(const HoldingFigureRow &) const = default;
};

// Shares, price, cost basis, gain/loss, weight and asset class, in that order.
std::vector<HoldingFigureRow> holdingFigureRows(const InvestmentPositionDetail &detail, const QDateTime &now);

// A placement's share of the position: by value, or 1 for a lone placement without value.
double placementShare(const std::vector<InvestmentPlacement> &placements, std::size_t index);
// "12.5 sh", with " · 40%" when more than one account holds the position.
QString placementSharesLine(const std::vector<InvestmentPlacement> &placements, std::size_t index);
// The masked number with middle dots, as the panel writes it.
QString placementDetailText(const QString &accountDetail);

} // namespace fenlark::investments
