/*
 * Maps an account's type, subtype and balance to a group, a displayed figure, an icon and a label.
 * displayBalance relies on owedFigure, whose debt results pass through noNegativeZero.
 */
#include "features/accounts/exports/AccountKinds.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::accounts {

namespace {

// -0.0 == 0 holds, so either zero returns as +0.0; negating a zero balance would otherwise give
// -0.
double noNegativeZero(double value) { return value == 0 ? 0.0 : value; }

} // namespace

AccountGroup groupOf(records::AccountType type)
{
    switch (type) {
    case records::AccountType::Checking:
    case records::AccountType::Savings: return AccountGroup::CashAndBank;
    case records::AccountType::Investment: return AccountGroup::Investments;
    case records::AccountType::Asset: return AccountGroup::Assets;
    case records::AccountType::CreditCard: return AccountGroup::CreditCards;
    case records::AccountType::Loan: return AccountGroup::Loans;
    // Leaves the switch for the shared return below, which also covers a value outside the
    // enumerators.
    case records::AccountType::Other: break;
    }
    return AccountGroup::OtherAccounts;
}

bool isDebtType(records::AccountType type) { return type == records::AccountType::CreditCard || type == records::AccountType::Loan; }

double owedFigure(const records::BudgetAccount &account, double balance)
{
    // The sign counts only on a synced card: -250 gives 250 and 40 gives -40, while an unsynced
    // card gives 250 for both -250 and 250.
    if (account.type == records::AccountType::CreditCard)
        return noNegativeZero(account.isProviderSynced() ? -balance : std::fabs(balance));
    if (account.type == records::AccountType::Loan)
        return noNegativeZero(std::fabs(balance));
    return balance;
}

double displayBalance(const records::BudgetAccount &account)
{
    if (account.type == records::AccountType::CreditCard) {
        // A credit above zero is returned as it is; at zero or below, the owed figure is used.
        const double credit = account.creditBalance();
        return credit > 0 ? credit : owedFigure(account, account.currentBalance);
    }
    return owedFigure(account, account.currentBalance);
}

QString typeIcon(records::AccountType type, const std::optional<records::Text> &subtype)
{
    if (type == records::AccountType::Asset) {
        // An absent subtype, or one that is neither of these two, ends at the gem.
        if (subtype && *subtype == "home")
            return QStringLiteral("house");
        if (subtype && *subtype == "vehicle")
            return QStringLiteral("car-front");
        return QStringLiteral("gem");
    }
    if (type == records::AccountType::CreditCard)
        return QStringLiteral("credit-card");
    if (type == records::AccountType::Savings)
        return QStringLiteral("wallet");
    // Checking, investment, loan and other accounts share this icon.
    return QStringLiteral("building-2");
}

QString assetKindLabel(const std::optional<records::Text> &subtype)
{
    if (subtype && *subtype == "home")
        return QCoreApplication::translate("Accounts", "Home");
    if (subtype && *subtype == "vehicle")
        return QCoreApplication::translate("Accounts", "Vehicle");
    return QCoreApplication::translate("Accounts", "Asset");
}

} // namespace fenlark::accounts
