/*
 * Chooses the words and icons shown for an account's holdings. Each function maps its arguments to
 * text, an icon name, an enum or a number and keeps no state between calls. An empty optional
 * means there is no line to show, so callers test it first. Amounts, dates and percentages are
 * formatted by shared helpers, and the sentences pass through one translation context.
 */
#include "features/investments/rules/AccountHoldingsRules.h"

#include "backend/records/QtText.h"
#include "features/investments/rules/InvestmentDates.h"
#include "ui/MoneyText.h"
#include "ui/kit/FigureFormat.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace fenlark::investments {

namespace {

struct HoldingsTr
{
    // AccountHoldings is the translation context. Changing it cuts the texts off from their
    // existing translations.
    Q_DECLARE_TR_FUNCTIONS(AccountHoldings)
};

using records::InvestmentAssetClass;

} // namespace

// Manual, Ready and NeedsConsent give no note; the consent wording lives in consentPromptNote and
// consentLineNote.
std::optional<HoldingsNote> holdingsStatusNote(InvestmentAccountStatus status)
{
    switch (status) {
    case InvestmentAccountStatus::Empty:
        return HoldingsNote{HoldingsTr::tr("No positions reported for this account."), QStringLiteral("inbox")};
    case InvestmentAccountStatus::Pending:
        return HoldingsNote{HoldingsTr::tr("Holdings are on the way — they appear after the next sync."), QStringLiteral("clock")};
    case InvestmentAccountStatus::Unavailable:
        return HoldingsNote{HoldingsTr::tr("This institution doesn't share holdings for this account."), QStringLiteral("ban")};
    case InvestmentAccountStatus::Unrecognized:
        return HoldingsNote{HoldingsTr::tr("Holdings aren't available for this account right now."), QStringLiteral("circle-help")};
    // Listed by name with no default, so a compiler can point out a status that is added later and
    // not handled.
    case InvestmentAccountStatus::Manual:
    case InvestmentAccountStatus::Ready:
    case InvestmentAccountStatus::NeedsConsent:
        break;
    }
    return std::nullopt;
}

HoldingsNote holdingsFailureNote()
{
    return {HoldingsTr::tr("Holdings are unavailable right now."), QStringLiteral("circle-alert")};
}

HoldingsNote consentPromptNote()
{
    return {HoldingsTr::tr("Your bank connection isn't sharing investment holdings yet. Allow it once to see positions and "
                           "allocation for this account."),
            QStringLiteral("eye")};
}

// The order decides: a read-only viewer gets EditorNote even if canShowHoldings is false, and that
// restriction in turn comes before the question of an item.
ConsentLine consentLine(bool isReadOnly, std::optional<bool> canShowHoldings, bool hasItemId)
{
    if (isReadOnly)
        return ConsentLine::EditorNote;
    // An absent value does not equal false, so it goes on to the next step, in line with
    // mayShowHoldings.
    if (canShowHoldings == false)
        return ConsentLine::OwnerNote;
    return hasItemId ? ConsentLine::ShowButton : ConsentLine::Nothing;
}

HoldingsNote consentLineNote(ConsentLine line)
{
    switch (line) {
    case ConsentLine::EditorNote:
        return {HoldingsTr::tr("A household editor can turn on holdings."), QStringLiteral("key-round")};
    case ConsentLine::OwnerNote:
        return {HoldingsTr::tr("The person who connected this bank can turn on holdings."), QStringLiteral("key-round")};
    // These two have no words, so the caller gets an empty note and has to go by the line itself.
    case ConsentLine::Nothing:
    case ConsentLine::ShowButton:
        break;
    }
    return {};
}

QString priceDatesLine(const InvestmentAccountSummary &account)
{
    if (!account.pricesAsOf)
        return HoldingsTr::tr("No price dates reported");
    const QString newest = formatPriceDate(account.pricesAsOf->view());
    // Equal dates give the short form, and so does an absent oldest date.
    if (account.oldestPriceAsOf && account.oldestPriceAsOf->view() != account.pricesAsOf->view())
        return HoldingsTr::tr("Prices as of %1 (oldest %2)").arg(newest, formatPriceDate(account.oldestPriceAsOf->view()));
    return HoldingsTr::tr("Prices as of %1").arg(newest);
}

std::optional<QString> holdingsReceivedLine(const InvestmentAccountSummary &account)
{
    if (!account.holdingsUpdatedAt)
        return std::nullopt;
    return HoldingsTr::tr("Holdings received %1").arg(ui::kit::timestampText(*account.holdingsUpdatedAt));
}

std::optional<QString> estimateLine(const InvestmentAccountSummary &account)
{
    if (!account.estimate)
        return std::nullopt;
    // Both values go into one arg call, so a percent sign in the first can't be taken for the
    // place of the second.
    return HoldingsTr::tr("Estimated %1 at the %2 market close. Your bank's value above stays the balance.")
        .arg(ui::MoneyText::full(account.estimate->value), formatPriceDate(account.estimate->asOf.view()));
}

std::optional<QString> stalePricesLine(const InvestmentAccountSummary &account, const QDateTime &now)
{
    // The presence test must come first, as the staleness test reads the date.
    if (!account.pricesAsOf || !isPriceDateStale(account.pricesAsOf->view(), now))
        return std::nullopt;
    return HoldingsTr::tr("Prices may be out of date. Your bank last priced these positions on %1.")
        .arg(formatPriceDate(account.pricesAsOf->view()));
}

std::optional<QString> balanceMismatchLine(double unpricedValue)
{
    // The negation lets NaN give no line either, along with 0 and positive values.
    if (!(unpricedValue < 0))
        return std::nullopt;
    // The direction is in the wording, so -120 is shown as 120 more.
    return HoldingsTr::tr("Positions add up to %1 more than the balance the bank reported. The account value above uses the "
                          "bank's balance.")
        .arg(ui::MoneyText::full(std::fabs(unpricedValue)));
}

double unpricedShare(double unpricedValue, double holdingsValue)
{
    const double total = holdingsValue + unpricedValue;
    // 900 in holdings and 100 unpriced give 0.1. A total of 0 or less gives 0 and avoids the
    // division; a negative unpriced value with a positive total gives a negative share.
    return total > 0 ? unpricedValue / total : 0;
}

QString assetClassLabel(InvestmentAssetClass kind)
{
    switch (kind) {
    case InvestmentAssetClass::Stocks:
        return HoldingsTr::tr("Stocks");
    case InvestmentAssetClass::Funds:
        return HoldingsTr::tr("Funds & ETFs");
    case InvestmentAssetClass::Bonds:
        return HoldingsTr::tr("Bonds");
    case InvestmentAssetClass::Cash:
        return HoldingsTr::tr("Cash");
    case InvestmentAssetClass::Crypto:
        return HoldingsTr::tr("Crypto");
    case InvestmentAssetClass::Unpriced:
        return HoldingsTr::tr("Other / unpriced");
    case InvestmentAssetClass::Other:
        break;
    }
    return HoldingsTr::tr("Other");
}

// Parallel to assetClassLabel: a new class needs a case in both, or it shows as Other with the
// general icon.
QString assetClassIcon(InvestmentAssetClass kind)
{
    switch (kind) {
    case InvestmentAssetClass::Stocks:
        return QStringLiteral("chart-line");
    case InvestmentAssetClass::Funds:
        return QStringLiteral("layers");
    case InvestmentAssetClass::Bonds:
        return QStringLiteral("landmark");
    case InvestmentAssetClass::Cash:
        return QStringLiteral("banknote");
    case InvestmentAssetClass::Crypto:
        return QStringLiteral("bitcoin");
    case InvestmentAssetClass::Unpriced:
        return QStringLiteral("circle-help");
    case InvestmentAssetClass::Other:
        break;
    }
    return QStringLiteral("shapes");
}

GainTone gainTone(double gain, double threshold)
{
    // The threshold itself is neutral: with 0.5, a gain of 0.5 is Neutral and 0.51 is Positive.
    // The lower limit is its mirror image, so the threshold is expected to be 0 or more.
    if (gain > threshold)
        return GainTone::Positive;
    if (gain < -threshold)
        return GainTone::Negative;
    return GainTone::Neutral;
}

QString positionGainText(std::optional<double> gainPercent)
{
    // A dash stands for a missing percentage; a true 0 is still formatted as a number.
    return gainPercent ? ui::kit::gainPercentText(*gainPercent) : QStringLiteral("\u2014");
}

QString positionAccessibleName(const std::optional<QString> &ticker, const std::optional<QString> &name, double value,
                               std::optional<double> gainPercent)
{
    // Parts are collected in reading order and joined at the end, so a missing one leaves no empty
    // gap between commas.
    QStringList parts{ui::kit::securityDisplayName(ticker, name)};
    if (auto secondary = ui::kit::securitySecondaryName(ticker, name))
        parts << *secondary;
    parts << ui::MoneyText::full(value);
    if (gainPercent)
        parts << HoldingsTr::tr("%1 versus cost basis").arg(ui::kit::gainPercentText(*gainPercent));
    return parts.join(QStringLiteral(", "));
}

std::optional<QString> heldInHeading(int placements)
{
    if (placements <= 0)
        return std::nullopt;
    // The count fills %n and also picks the plural form in a translation.
    return HoldingsTr::tr("Held in %n account(s)", nullptr, placements);
}

std::optional<QString> sharesCaption(bool isCombined, int placements)
{
    // A combined row held in 2 accounts gets the caption; a single account or an uncombined row
    // does not.
    if (!isCombined || placements <= 1)
        return std::nullopt;
    return HoldingsTr::tr("across %n account(s)", nullptr, placements);
}

} // namespace fenlark::investments
