/*
 * Derives an account row's texts, balance note, sparkline and menu from the account record. Kicker
 * and subtitle are a pair that split the institution and digits between them, and owedFigure turns
 * stored balances of cards and loans into owed amounts before they are shown. The sparkline's
 * points also feed the judgement of whether its movement is good.
 */
#include "features/accounts/rules/AccountRowTexts.h"

#include "backend/records/QtText.h"
#include "features/accounts/rules/AccountKinds.h"
#include "features/accounts/rules/AccountsText.h"
#include "ui/MoneyText.h"

#include <cmath>

namespace fenlark::accounts {

QString rowKicker(const records::BudgetAccount &account)
{
    if (account.type == records::AccountType::Asset)
        return assetKindLabel(account.subtype);
    const std::string label = account.institutionLabel();
    return label.empty() ? AccountsTr::tr("Manual account") : records::qstr(label);
}

QString rowSubtitle(const records::BudgetAccount &account)
{
    if (account.type == records::AccountType::Asset)
        return AccountsTr::tr("Manual value");
    const QString last4 = records::qstr(account.last4);
    // With an institution the kicker already names it, so the digits are enough here.
    if (!account.institutionLabel().empty())
        return AccountsTr::tr("•••• %1").arg(last4);
    return AccountsTr::tr("Manual account • •••• %1").arg(last4);
}

QString rowBalanceText(const records::BudgetAccount &account)
{
    if (account.type == records::AccountType::Loan && account.isAwaitingLenderBalance())
        return AccountsTr::tr("Awaiting balance");
    return ui::MoneyText::full(displayBalance(account));
}

BalanceNote balanceNote(const records::BudgetAccount &account)
{
    if (account.type != records::AccountType::CreditCard)
        return {};
    // Credit is tested before the limit, so an overpaid card shows its credit and not a used
    // share.
    if (account.creditBalance() > 0)
        return {BalanceNote::Kind::Credit, AccountsTr::tr("Credit balance"), AccountTone::Gain};
    // Without a positive limit there is no share to work out, and the default note of kind None is
    // returned.
    if (account.creditLimit && *account.creditLimit > 0) {
        const Utilisation use = creditUtilisation(owedFigure(account, account.currentBalance), *account.creditLimit);
        return {BalanceNote::Kind::Utilisation, AccountsTr::tr("%1 utilized").arg(use.text), use.tone};
    }
    return {};
}

std::vector<records::AccountTrendPoint> sparklinePoints(const records::BudgetAccount &account,
                                                       const std::optional<std::vector<records::AccountTrendPoint>> &trend)
{
    // A trend that is present but empty is returned as it is; only an absent one gets the single
    // point.
    if (trend)
        return *trend;
    // Replaces a negative zero with plain zero; debts then take the owed figure instead.
    double current = account.currentBalance == 0 ? 0.0 : account.currentBalance;
    if (isDebtType(account.type))
        current = owedFigure(account, account.currentBalance);
    return {{records::Text("current"), records::Text(AccountsTr::tr("Current", "the balance now, on a trend").toStdString()), current}};
}

bool sparklineIsGood(const records::BudgetAccount &account, const std::vector<records::AccountTrendPoint> &points)
{
    const bool valued = account.type == records::AccountType::Investment || account.type == records::AccountType::Asset;
    // Investments and assets are measured from their first point, but only when there are at least
    // two, as a lone point may just be the current figure. Otherwise the opening balance is the
    // start.
    const double baseline = valued && points.size() > 1 ? points.front().balance : account.openingBalance;
    // Dividing by the absolute baseline keeps the direction right below zero: from -200 to -100 is
    // +50. A zero baseline gives 0, which counts as good for every type.
    const double change = baseline == 0 ? 0 : (account.currentBalance - baseline) / std::fabs(baseline) * 100;
    return isDebtType(account.type) ? change <= 0 : change >= 0;
}

// Edit and Delete are always present and last. The caller decides canUpdateValue; it is not worked
// out here.
std::vector<RowMenuItem> rowMenuItems(const records::BudgetAccount &account, bool canUpdateValue)
{
    std::vector<RowMenuItem> items;
    if (account.type == records::AccountType::Investment)
        items.push_back(RowMenuItem::ViewHoldings);
    if (canUpdateValue)
        items.push_back(RowMenuItem::UpdateValue);
    items.push_back(RowMenuItem::Edit);
    items.push_back(RowMenuItem::Delete);
    return items;
}

} // namespace fenlark::accounts
