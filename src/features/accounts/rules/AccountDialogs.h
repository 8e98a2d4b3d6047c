#pragma once

#include "backend/records/BudgetAccount.h"
#include "features/bankconnections/exports/BankConnection.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::accounts {

// The delete dialog: its message, and its buttons in order. `count` is the account's
// transaction count; none until it arrives (the dialog then assumes a history).
QString deletionMessage(const records::BudgetAccount &account, std::optional<double> count);
struct DeletionAction
{
    enum class Kind { StopSyncing, Delete };
    Kind kind = Kind::Delete;
    QString title;
    bool destructive = false;
    bool operator==(const DeletionAction &) const = default;
};
std::vector<DeletionAction> deletionActions(const records::BudgetAccount &account, std::optional<double> count);

// The disconnect dialog's message.
QString unlinkMessage(const records::BudgetAccount &account);
// The bank link "Disconnect" acts on: a Plaid account's connection; none for any other.
std::optional<std::string> disconnectItemId(const records::BudgetAccount &account);
// May the person disconnect this account's bank: the backend's flag on its link, allowed
// whenever there is no such link to ask.
bool canDisconnect(const std::string &accountId, const std::vector<records::BudgetAccount> &accounts,
                   const std::vector<bankconnections::BankConnection> &connections);

// The bank links still waiting for their accounts to be set up, in the list's order, and a
// waiting link's title and message.
std::vector<bankconnections::BankConnection> waitingSetups(const std::vector<bankconnections::BankConnection> &connections);
QString setupTitle(const bankconnections::BankConnection &connection);
QString setupMessage(const bankconnections::BankConnection &connection);

// An investment question's title and body.
struct InvestmentQuestionText
{
    QString title;
    QString body;
};
InvestmentQuestionText investmentQuestionText(const QString &name, const std::optional<QString> &institution,
                                              const std::optional<QString> &last4);

} // namespace fenlark::accounts
