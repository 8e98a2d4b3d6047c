/*
 * Maps an account type to the name of the icon the forms draw beside it, with one shared fallback.
 */
#include "features/accounts/rules/AccountTypeOption.h"


namespace fenlark::accounts {

QString typeOptionIcon(AccountTypeOption option)
{
    switch (option) {
    case AccountTypeOption::Checking: return QStringLiteral("landmark");
    case AccountTypeOption::Savings: return QStringLiteral("wallet");
    case AccountTypeOption::CreditCard: return QStringLiteral("credit-card");
    case AccountTypeOption::Investment: return QStringLiteral("trending-up");
    case AccountTypeOption::Loan: return QStringLiteral("file-text");
    case AccountTypeOption::Asset: return QStringLiteral("house");
    case AccountTypeOption::Other: break;
    }
    // Reached by Other and by a value outside the enumerators, so the caller gets a name in every
    // case.
    return QStringLiteral("circle-ellipsis");
}

} // namespace fenlark::accounts
