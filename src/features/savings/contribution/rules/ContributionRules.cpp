/*
 * Works out what the contribution forms show, without keeping state: typed text becomes a signed
 * amount, and preview() adds it to the saved sum and runs the result through progress().
 */
#include "features/savings/contribution/rules/ContributionRules.h"

#include "ui/MoneyText.h"
#include "ui/controls/AmountFieldLogic.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace fenlark::savings::contribution {

namespace {

struct ContributionTr
{
    Q_DECLARE_TR_FUNCTIONS(SavingsContribution)
};

} // namespace

std::optional<double> signedAmount(const QString &amountText, const QLocale &locale, Direction direction)
{
    const auto amount = ui::parseAmountInput(amountText, locale);
    // Written as !(x > 0) so that NaN is refused along with 0 and negatives.
    if (!amount || !(*amount > 0))
        return std::nullopt;
    return direction == Direction::Withdrawal ? -*amount : *amount;
}

QString directionCaption(Direction direction)
{
    return direction == Direction::Withdrawal ? ContributionTr::tr("Removes funds from this savings goal.")
                                              : ContributionTr::tr("Adds funds to this savings goal.");
}

Progress progress(double saved, double target)
{
    const double percent = target > 0 ? saved / target * 100 : 0;
    // NaN is caught first because std::clamp would let it through. Saved 300 of 200 gives "100.0%"
    // here, while the fraction stays 1.5.
    const double shown = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0);
    return {percent / 100, ContributionTr::tr("%1%").arg(QString::number(shown, 'f', 1))};
}

Preview preview(double saved, double target, double signedAmount)
{
    // Saved 80 of 100 plus 20 gives 100, which already reaches the goal.
    const double after = saved + signedAmount;
    return {ui::MoneyText::full(after), progress(after, target), after >= target};
}

} // namespace fenlark::savings::contribution
