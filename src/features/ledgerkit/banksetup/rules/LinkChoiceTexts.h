#pragma once

#include "features/ledgerkit/banksetup/rules/AccountSetupChoices.h"

#include <QString>

#include <optional>

namespace fenlark::bankconnections::linkchoice {

using setupchoices::Linkable;

// The texts of a new link's setup shared by the accounts page's panel and the add-account sheet.

// "credit-card" for a card, "landmark" for any other account.
QString accountIcon(const Linkable &account);
// "Checking · Harbor Bank #7310".
QString accountLine(const Linkable &account);

// What a closed picker shows of its choice: the account to link, or a new account.
struct Trigger
{
    QString icon;
    QString title;
    QString subtitle;

    bool operator==(const Trigger &) const = default;
};
Trigger trigger(const std::optional<Linkable> &selected);

// The card's first line: the bank's name, and " ••" with the mask when there is one.
QString incomingTitle(const PendingAccountSetup::IncomingAccount &account);
// The bank's official name when it says more than the name; empty otherwise.
QString officialNameLine(const PendingAccountSetup::IncomingAccount &account);
bool hasLastFourMatch(const PendingAccountSetup::IncomingAccount &account);

} // namespace fenlark::bankconnections::linkchoice
