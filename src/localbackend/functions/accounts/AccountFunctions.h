#pragma once

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
struct CallContext;
class LocalDocumentStore;

// The household's accounts as the whole app reads them: balances, trust states, institution
// branding, the net-worth history, one account's trend, statement and recorded values, the
// investment questions and account checks; and the writes of the
// accounts page (recorded values, answers, stopping a sync, deleting an account). Every call
// is limited to the caller's household and to the accounts the caller may see.
void registerAccountFunctions(FunctionTable &table);

// The balances of `accounts` today as the accounts page shows them, by id.
QHash<QString, double> accountBalances(const CallContext &ctx, const QList<QJsonObject> &accounts);

// What an account with `balance` owes, as the accounts page counts it among the debts: a loan's
// or card's balance owed; 0 for a synced card in credit and for every other kind of account.
double owedOn(const QJsonObject &account, double balance);

} // namespace fenlark::localbackend
