#include "features/accounts/exports/AccountKinds.h"

#include <QCoreApplication>

#include <cmath>

namespace fenlark::accounts {

namespace {

double noNegativeZero(double value) { return value == 0 ? 0.0 : value; }

} // namespace

AccountGroup groupOf(const std::string &type)
{
    if (type == "Checking" || type == "Savings")
        return AccountGroup::CashAndBank;
    if (type == "Investment")
        return AccountGroup::Investments;
    if (type == "Asset")
        return AccountGroup::Assets;
    if (type == "Credit Card")
        return AccountGroup::CreditCards;
    if (type == "Loan")
        return AccountGroup::Loans;
    return AccountGroup::OtherAccounts;
}

bool isDebtType(const std::string &type) { return type == "Credit Card" || type == "Loan"; }

double owedFigure(const records::BudgetAccount &account, double balance)
{
    if (account.type == "Credit Card")
        return noNegativeZero(account.isProviderSynced() ? -balance : std::fabs(balance));
    if (account.type == "Loan")
        return noNegativeZero(std::fabs(balance));
    return balance;
}

double displayBalance(const records::BudgetAccount &account)
{
    if (account.type == "Credit Card") {
        const double credit = account.creditBalance();
        return credit > 0 ? credit : owedFigure(account, account.currentBalance);
    }
    return owedFigure(account, account.currentBalance);
}

QString typeIcon(const std::string &type, const std::optional<records::Text> &subtype)
{
    if (type == "Asset") {
        if (subtype && *subtype == "home")
            return QStringLiteral("house");
        if (subtype && *subtype == "vehicle")
            return QStringLiteral("car-front");
        return QStringLiteral("gem");
    }
    if (type == "Credit Card")
        return QStringLiteral("credit-card");
    if (type == "Savings")
        return QStringLiteral("wallet");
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
