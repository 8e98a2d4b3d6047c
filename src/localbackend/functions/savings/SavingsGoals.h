#pragma once

#include "platform/core/Expected.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <algorithm>

namespace fenlark::localbackend {

struct CallContext;
struct DocumentQuery;
struct FunctionFailure;

// What the savings functions share: the caps of a goal's values, a goal's saved amount, and how
// a goal's contributions are found (through their goal, the indexed parent reference).
namespace savings {

constexpr double kLargestAmount = 1e12;
constexpr int kMostGoals = 200;

QString docId(const QJsonObject &doc);
QDate savingsToday(const CallContext &ctx);

bool followsBalance(const QJsonObject &goal);

// The household's contributions, as a query (`inHousehold`), and those of one goal.
DocumentQuery contributionsQuery(const CallContext &ctx);
DocumentQuery contributionsOf(const CallContext &ctx, const QString &goalId);

// An account's envelopes never hold more than the account. A goal that takes money holds its
// baseline and its contributions; the goals that follow an account hold what its other active
// goals leave of its balance: the first of them by id that, less what it kept out when it began
// ("baselineAmount"), never below zero; a later one nothing more. Archived goals hold nothing of
// an account's balance. Deposits may go to an account's goals up to its room: its balance less
// what its goals that take money hold.
struct Envelopes {
    double balance = 0;
    double held = 0;  // by the account's active goals that take money
    QString follower; // the account's first active goal that follows its balance, by id
    double room() const { return std::max(0.0, balance - held); }
};
// The envelopes of each of `accountIds` the caller sees, by account id.
QHash<QString, Envelopes> envelopesOf(const CallContext &ctx, const QSet<QString> &accountIds);
// What a goal that follows its account holds of `envelopes`.
double followerHolds(const QJsonObject &goal, const Envelopes &envelopes);

// A goal's saved amount: what it holds of its account's envelopes above.
struct Progress {
    double current = 0;
    double percent = 0;
    qint64 count = 0;
    QString accountName; // the linked account's, "" without one the caller sees
};
// The progress of each of `goals` (the caller sees them), by id: one read of the counts and sums
// the store keeps of each goal's contributions, and the balances of the accounts followed.
// `everyGoal`, when the caller has read them already, is every goal of the household the caller
// sees (else they are read here when a goal follows an account).
QHash<QString, Progress> progressOf(const CallContext &ctx, const QList<QJsonObject> &goals,
                                    const QList<QJsonObject> *everyGoal = nullptr);

// The goal as the client reads it: the organization instead of the household, with its progress;
// `withCounts` adds the count, the funding mode and the baseline (the list's goal).
QJsonObject goalJson(const QJsonObject &goal, const Progress &progress, bool withCounts);

// The goal of `goalId` when the caller may see it (the household's, not on another member's
// private account), else NOT_FOUND; `forWrite` also checks the caller may write (FORBIDDEN).
Expected<QJsonObject, FunctionFailure> goalFor(const CallContext &ctx, const QString &goalId, bool forWrite);

} // namespace savings

} // namespace fenlark::localbackend
