/*
 * Words and illustrates the choice between linking an incoming bank account to an existing one and
 * creating a new one. The functions depend on their arguments alone, and the trigger reuses the
 * icon and the account line.
 */
#include "features/accounts/setup/LinkChoiceTexts.h"

#include "features/accounts/rules/AccountsText.h"

#include <algorithm>

namespace fenlark::accounts::linkchoice {

namespace {

QString q(const std::string &text) { return QString::fromStdString(text); }

} // namespace

// The type is compared by its exact spelling, and every other type gets the bank icon.
QString accountIcon(const Linkable &account)
{
    return account.type == "Credit Card" ? QStringLiteral("credit-card") : QStringLiteral("landmark");
}

QString accountLine(const Linkable &account)
{
    return accountsText("%1 · %2 #%3").arg(q(account.type), q(account.issuer), q(account.last4));
}

// No selection means a new account will be created. Otherwise the second line wraps accountLine,
// as in "Checking · Bank #1234 · history kept".
Trigger trigger(const std::optional<Linkable> &selected)
{
    if (!selected)
        return {QStringLiteral("plus"), accountsText("Create a new account"), accountsText("Imports the bank's transaction history")};
    return {accountIcon(*selected), accountsText("Link to %1").arg(q(selected->name)),
            accountsText("%1 · history kept").arg(accountLine(*selected))};
}

QString incomingTitle(const bankconnections::PendingAccountSetup::IncomingAccount &account)
{
    // Without a mask the name stands alone, with no dots after it.
    return account.mask ? accountsText("%1 ••%2").arg(q(account.name), q(*account.mask)) : q(account.name);
}

// False when there are no candidates.
bool hasLastFourMatch(const bankconnections::PendingAccountSetup::IncomingAccount &account)
{
    return std::any_of(account.candidates.begin(), account.candidates.end(), [](const auto &c) { return c.matchedOnLast4; });
}

} // namespace fenlark::accounts::linkchoice
