/*
 * Lays out a month's investing figures as four tiles of label, value and hint. Invested and Market
 * take their value through the signed formatter, Dividends and Fees are printed as they come. The
 * Market tile alone can be marked negative.
 */
#include "features/investments/rules/MonthlyInvestingTiles.h"

#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::investments {

namespace {

struct TileTr
{
    Q_DECLARE_TR_FUNCTIONS(InvestmentsPage)
};

// The comparison below includes the limit: a change of -0.005 is marked negative, -0.004 is not.
constexpr double kNegativeFrom = -0.005;

} // namespace

QString investingSignedAmount(double amount)
{
    // The sign is put on by hand, so the amount is formatted without its own; zero passes both
    // tests and stays bare.
    const QString magnitude = ui::MoneyText::full(std::fabs(amount));
    if (amount > 0)
        return QLatin1Char('+') + magnitude;
    if (amount < 0)
        return QChar(0x2212) + magnitude;
    return magnitude;
}

std::vector<InvestingTile> investingTiles(const MonthlyInvesting &month)
{
    using ui::MoneyText::full;
    std::vector<InvestingTile> tiles;
    tiles.push_back({TileTr::tr("Invested"), investingSignedAmount(month.netInvested),
                     month.withdrawals > 0 ? TileTr::tr("%1 in · %2 out").arg(full(month.contributions), full(month.withdrawals))
                                           : TileTr::tr("Added from other accounts")});
    tiles.push_back({TileTr::tr("Dividends"), full(month.dividends), TileTr::tr("Earned by your holdings")});
    tiles.push_back({TileTr::tr("Fees"), full(month.fees), TileTr::tr("Advisory and account fees")});
    // Tests presence, not value: a change of exactly 0 is shown as an amount, not as the dash.
    if (month.marketChange) {
        tiles.push_back({TileTr::tr("Market"), investingSignedAmount(*month.marketChange), TileTr::tr("Change minus what you invested"),
                         *month.marketChange <= kNegativeFrom});
    } else {
        tiles.push_back({TileTr::tr("Market"), QStringLiteral("—"), TileTr::tr("Needs a value from the start of the month")});
    }
    return tiles;
}

} // namespace fenlark::investments
