/*
 * Turns one position's detail into the texts, tones and arrow names that the holding panel shows.
 * The figure rows draw on the same gain text and tone helpers as the header chip, so a change to a
 * helper shows in both places. Price dates go through the shared date rules for wording and
 * staleness. Missing figures become a dash with a caption giving the reason where there is one.
 * Nothing is stored between calls.
 */
#include "features/investments/rules/HoldingDetailRules.h"

#include "features/investments/rules/AccountHoldingsRules.h"
#include "features/investments/rules/InvestmentDates.h"
#include "ui/MoneyText.h"
#include "ui/kit/FigureFormat.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::investments {

namespace {

struct HoldingDetailTr
{
    Q_DECLARE_TR_FUNCTIONS(HoldingDetail)
};

// Two separate cut-offs: the plus sign starts at 0.005, while tone and arrow already react around
// 0.004.
constexpr double kHalfCent = 0.005;
constexpr double kGainNoise = 0.004;

QString dash()
{
    return QStringLiteral("\u2014");
}

QString capitalized(const QString &text)
{
    // Only the first character is raised and the rest stays as written, so "of portfolio" becomes
    // "Of portfolio".
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

} // namespace

QString signedGainText(double amount)
{
    if (amount >= kHalfCent)
        return HoldingDetailTr::tr("+%1").arg(ui::MoneyText::full(amount));
    return ui::MoneyText::full(amount);
}

HoldingTone holdingGainTone(std::optional<double> gain)
{
    if (!gain || std::fabs(*gain) < kGainNoise)
        return HoldingTone::Muted;
    return *gain > 0 ? HoldingTone::Positive : HoldingTone::Negative;
}

std::optional<QString> holdingGainArrow(std::optional<double> gain)
{
    if (!gain || !(std::fabs(*gain) > kGainNoise))
        return std::nullopt;
    return *gain > 0 ? QStringLiteral("arrow-up-right") : QStringLiteral("arrow-down-right");
}

QString holdingGainChipText(double gain, std::optional<double> gainPercent)
{
    // Negative zero also equals 0, so it is written from a plain 0 and cannot bring a minus sign
    // along.
    const QString amount = gain == 0 ? ui::MoneyText::full(0) : signedGainText(gain);
    if (const auto percent = ui::kit::signedPercent(gainPercent))
        return HoldingDetailTr::tr("%1 (%2)").arg(amount, *percent);
    return amount;
}

std::vector<HoldingFigureRow> holdingFigureRows(const InvestmentPositionDetail &d, const QDateTime &now)
{
    std::vector<HoldingFigureRow> rows;
    HoldingFigureRow shares{QStringLiteral("shares"), HoldingDetailTr::tr("Shares"), ui::kit::quantityText(d.quantity)};
    if (d.isCombined && d.placements.size() >= 2)
        shares.caption = HoldingDetailTr::tr("Across %n account(s)", nullptr, int(d.placements.size()));
    rows.push_back(shares);

    HoldingFigureRow price{QStringLiteral("price"), HoldingDetailTr::tr("Price"), d.price ? ui::MoneyText::full(*d.price) : dash()};
    // A date without a price gets no caption, as there is nothing for it to qualify. An unreadable
    // date is shown as it came and never counts as stale, so it keeps the neutral tone.
    if (d.price && d.priceAsOf) {
        const std::string day = d.priceAsOf->toStdString();
        const QString date = formatPriceDate(day);
        if (isPriceDateStale(std::string_view(day), now)) {
            price.caption = HoldingDetailTr::tr("As of %1 · may be out of date").arg(date);
            price.captionTone = HoldingTone::Warning;
        } else {
            price.caption = HoldingDetailTr::tr("As of %1").arg(date);
        }
    }
    rows.push_back(price);

    HoldingFigureRow cost{QStringLiteral("costBasis"), HoldingDetailTr::tr("Cost basis"),
                          d.costBasis ? ui::MoneyText::full(*d.costBasis) : dash()};
    if (!d.costBasis)
        cost.caption = HoldingDetailTr::tr("Not reported by your institution");
    rows.push_back(cost);

    HoldingFigureRow gain{QStringLiteral("gain"), HoldingDetailTr::tr("Gain/loss"), dash()};
    // Set before the check on purpose: without a gain the tone is Muted, which suits the dash.
    gain.valueTone = holdingGainTone(d.gain);
    if (d.gain) {
        gain.value = *d.gain == 0 ? ui::MoneyText::full(0) : signedGainText(*d.gain);
        // A gain of exactly zero drops its percent here, whereas the header chip still shows one
        // if it is given.
        if (*d.gain != 0)
            if (const auto percent = ui::kit::signedPercent(d.gainPercent))
                gain.secondary = HoldingDetailTr::tr(" (%1)").arg(*percent);
        gain.caption = HoldingDetailTr::tr("Against cost basis");
    } else {
        gain.caption = HoldingDetailTr::tr("Needs a cost basis");
    }
    rows.push_back(gain);

    HoldingFigureRow weight{QStringLiteral("weight"), HoldingDetailTr::tr("Weight"), ui::kit::percentText(d.weight)};
    weight.caption = capitalized(d.weightCaption);
    rows.push_back(weight);

    HoldingFigureRow kind{QStringLiteral("assetClass"), HoldingDetailTr::tr("Asset class"), assetClassLabel(d.assetClass)};
    kind.isFigure = false;
    // The last row has no divider below it; a row added after this one would need this flag moved.
    kind.showsDivider = false;
    rows.push_back(kind);
    return rows;
}

double placementShare(const std::vector<InvestmentPlacement> &placements, std::size_t index)
{
    double total = 0;
    for (const InvestmentPlacement &p : placements)
        total += p.value;
    // Placements worth 300 and 100 give 0.75 and 0.25. Without a positive total there is nothing
    // to divide by, so a lone placement counts as the whole and several count as 0 each. The index
    // must be within the list, as it is not checked.
    if (total > 0)
        return placements[index].value / total;
    return placements.size() == 1 ? 1 : 0;
}

QString placementSharesLine(const std::vector<InvestmentPlacement> &placements, std::size_t index)
{
    const QString shares = HoldingDetailTr::tr("%1 sh").arg(ui::kit::quantityText(placements[index].quantity));
    if (placements.size() < 2)
        return shares;
    return HoldingDetailTr::tr("%1 · %2").arg(shares, ui::kit::percentText(placementShare(placements, index)));
}

QString placementDetailText(const QString &accountDetail)
{
    QString text = accountDetail;
    // Bullets are replaced in pairs, so a single one stays. The copy is needed because replace
    // edits the string in place.
    return text.replace(QStringLiteral("\u2022\u2022"), QStringLiteral("\u00B7\u00B7"));
}

} // namespace fenlark::investments
