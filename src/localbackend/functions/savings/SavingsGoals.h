#pragma once

#include "platform/core/Expected.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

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
// Money rounded to the cent, as every savings figure is kept and answered.
double cents2(double amount);
QString savingsDay(const QDate &day);
// A real day written "yyyy-MM-dd", else invalid.
QDate realDay(const QString &text);
QDate savingsToday(const CallContext &ctx);

bool followsBalance(const QJsonObject &goal);

// The household's contributions, as a query (`inHousehold`), and those of one goal.
DocumentQuery contributionsQuery(const CallContext &ctx);
DocumentQuery contributionsOf(const CallContext &ctx, const QString &goalId);

// A goal's saved amount: a goal that follows its account has that account's balance less the
// balance kept out at creation ("baselineAmount"); any other its baseline and its contributions.
struct Progress {
    double current = 0;
    double percent = 0;
    qint64 count = 0;
    QString accountName; // the linked account's, "" without one the caller sees
};
// The progress of each of `goals` (the caller sees them), by id: one read of the counts and sums
// the store keeps of each goal's contributions, and the balances of the accounts followed.
QHash<QString, Progress> progressOf(const CallContext &ctx, const QList<QJsonObject> &goals);

// The goal as the client reads it: the organization instead of the household, with its progress;
// `withCounts` adds the count, the funding mode and the baseline (the list's goal).
QJsonObject goalJson(const QJsonObject &goal, const Progress &progress, bool withCounts);

// The goal of `goalId` when the caller may see it (the household's, not on another member's
// private account), else NOT_FOUND; `forWrite` also checks the caller may write (FORBIDDEN).
Expected<QJsonObject, FunctionFailure> goalFor(const CallContext &ctx, const QString &goalId, bool forWrite);

} // namespace savings

} // namespace fenlark::localbackend
