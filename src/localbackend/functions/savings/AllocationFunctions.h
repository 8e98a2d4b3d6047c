#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace fenlark::localbackend {

class FunctionTable;
struct CallContext;
struct FunctionFailure;

// A deposit split over savings goals: each part is a contribution of type "transaction" to its
// goal (its parent), carrying the deposit's id, account and day. The account index narrows a
// deposit's parts to those of its account and day, and adds up what its account's deposits
// have given to goals.
void registerAllocationFunctions(FunctionTable &table);

// Goes with the transaction: called by every write that removes one, or moves it to another
// account or day (the parts are found by both).
void removeAllocationsOf(const CallContext &ctx, const QJsonObject &transaction);
void removeAllocationsOnAccount(const CallContext &ctx, const QString &accountId);
void moveAllocationsOf(const CallContext &ctx, const QJsonObject &transaction, const QString &accountId, const QString &day);
// The refusal of a new amount below what the deposit's parts add up to (a deposit that is no
// longer one has none left to hold them); none when they fit.
std::optional<FunctionFailure> partsAboveAmount(const CallContext &ctx, const QJsonObject &transaction, double amount);

} // namespace fenlark::localbackend
