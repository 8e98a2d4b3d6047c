#pragma once

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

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

// An account's balance at the end of `day` ("yyyy-MM-dd") as the accounts page counts it, in whole
// cents: the latest value recorded through the day and the rows after it through the day; without
// one, the opening balance and every row through the day.
qint64 balanceCentsAt(const CallContext &ctx, const QJsonObject &account, const QString &day);

// The same, none before the day the account has a balance from (its opening day, else its first
// row or value).
std::optional<qint64> begunBalanceCentsAt(const CallContext &ctx, const QJsonObject &account, const QString &day);

// The same at the end of each day through `through` on which it may change (the day the account
// has a balance from: its opening day, else its first row or value; a row's day; a value's day),
// oldest first, from that first day on.
std::vector<std::pair<QString, qint64>> balanceCentsByDay(const CallContext &ctx, const QJsonObject &account, const QString &through);

// What an account with `balance` owes, as the accounts page counts it among the debts: a loan's
// or card's balance owed; 0 for a synced card in credit and for every other kind of account.
double owedOn(const QJsonObject &account, double balance);

} // namespace fenlark::localbackend
