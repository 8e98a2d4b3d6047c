#pragma once

#include <QJsonObject>
#include <QString>

namespace fenlark::localbackend {

class FunctionTable;
struct CallContext;

// A deposit split over savings goals: each part is a contribution of type "transaction" to its
// goal (its parent), carrying the deposit's id, account and day. The account index narrows a
// deposit's parts to those of its account and day, and adds up what its account's deposits
// have given to goals.
void registerAllocationFunctions(FunctionTable &table);

// Goes with the transaction: called by every write that removes one, or moves it to another day.
void removeAllocationsOf(const CallContext &ctx, const QJsonObject &transaction);
void removeAllocationsOnAccount(const CallContext &ctx, const QString &accountId);
void moveAllocationsOf(const CallContext &ctx, const QJsonObject &transaction, const QString &day);

} // namespace fenlark::localbackend
