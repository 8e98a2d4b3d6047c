/*
 * Turns a linkable account or an incoming bank account into the icon and text lines a setup card
 * shows. No state is kept: trigger builds on accountIcon and accountLine when an account is
 * chosen, and the other functions read only their argument.
 */
#include "features/ledgerkit/banksetup/rules/LinkChoiceTexts.h"

#include <QCoreApplication>

#include <algorithm>

namespace fenlark::bankconnections::linkchoice {

namespace {

QString q(const std::string &text) { return QString::fromStdString(text); }

struct SetupTr
{
    Q_DECLARE_TR_FUNCTIONS(BankAccountSetup)
};

} // namespace

QString accountIcon(const Linkable &account)
{
    return account.type == records::AccountType::CreditCard ? QStringLiteral("credit-card") : QStringLiteral("landmark");
}

QString accountLine(const Linkable &account)
{
    // All three values go into one arg call, so a percent marker inside an issuer's name is not
    // replaced by a later value.
    return SetupTr::tr("%1 · %2 #%3").arg(records::label(account.type), q(account.issuer), q(account.last4));
}

Trigger trigger(const std::optional<Linkable> &selected)
{
    if (!selected)
        return {QStringLiteral("plus"), SetupTr::tr("Create a new account"), SetupTr::tr("Imports the bank's transaction history")};
    return {accountIcon(*selected), SetupTr::tr("Link to %1").arg(q(selected->name)),
            SetupTr::tr("%1 · history kept").arg(accountLine(*selected))};
}

QString incomingTitle(const PendingAccountSetup::IncomingAccount &account)
{
    return account.mask ? SetupTr::tr("%1 ••%2").arg(q(account.name), q(*account.mask)) : q(account.name);
}

QString officialNameLine(const PendingAccountSetup::IncomingAccount &account)
{
    // The comparison is exact: "Checking" against "Checking" gives no line, while "CHECKING"
    // against "Checking" still shows one.
    if (!account.officialName || account.officialName->empty() || *account.officialName == account.name)
        return {};
    return q(*account.officialName);
}

bool hasLastFourMatch(const PendingAccountSetup::IncomingAccount &account)
{
    return std::any_of(account.candidates.begin(), account.candidates.end(), [](const auto &c) { return c.matchedOnLast4; });
}

} // namespace fenlark::bankconnections::linkchoice
