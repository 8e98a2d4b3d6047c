#include "localbackend/functions/savings/SavingsGoals.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/store/projections/ChildCounts.h"

#include <QDateTime>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::savings {

QString docId(const QJsonObject &doc) { return doc.value(u"_id"_s).toString(); }

QDate savingsToday(const CallContext &ctx) { return QDateTime::fromMSecsSinceEpoch(ctx.now()).date(); }

bool followsBalance(const QJsonObject &goal) { return goal.value(u"fundingMode"_s).toString() == u"accountBalance"_s; }

DocumentQuery contributionsQuery(const CallContext &ctx) { return ctx.inHousehold(kSavingsContributions); }

DocumentQuery contributionsOf(const CallContext &ctx, const QString &goalId)
{
    return contributionsQuery(ctx).where(DocumentKey::Parent, goalId);
}

namespace {

// The envelopes of `accounts` (the caller sees them) from `goals`, every goal of the household
// the caller sees, and the kept counts of at least those of them that take money.
QHash<QString, Envelopes> envelopesFrom(const CallContext &ctx, const QList<QJsonObject> &accounts, const QList<QJsonObject> &goals,
                                        const QHash<QString, ChildCounts::Children> &counts)
{
    QHash<QString, Envelopes> out;
    if (accounts.isEmpty())
        return out;
    const auto balances = accountBalances(ctx, accounts);
    for (const auto &a : accounts)
        out.insert(docId(a), Envelopes{balances.value(docId(a)), 0, {}});
    for (const auto &g : goals) {
        const auto envelopes = out.find(g.value(u"accountId"_s).toString());
        if (envelopes == out.end() || !g.value(u"isActive"_s).toBool())
            continue;
        if (!followsBalance(g))
            envelopes->held += g.value(u"baselineAmount"_s).toDouble() + double(counts.value(docId(g)).cents) / 100.0;
        else if (envelopes->follower.isEmpty())
            envelopes->follower = docId(g);
    }
    return out;
}

// The active goals among `goals` that take money from one of `accounts`: those that fill
// their envelopes.
QStringList holdersOn(const QList<QJsonObject> &goals, const QSet<QString> &accounts)
{
    QStringList out;
    for (const auto &g : goals)
        if (g.value(u"isActive"_s).toBool() && !followsBalance(g) && accounts.contains(g.value(u"accountId"_s).toString()))
            out.append(docId(g));
    return out;
}

} // namespace

QHash<QString, Envelopes> envelopesOf(const CallContext &ctx, const QSet<QString> &accountIds)
{
    if (accountIds.isEmpty())
        return {};
    const auto accounts = AccountAccess(ctx).accounts(std::vector<QString>(accountIds.cbegin(), accountIds.cend()));
    if (accounts.isEmpty())
        return {};
    QSet<QString> seen;
    for (const auto &a : accounts)
        seen.insert(docId(a));
    const auto goals = ctx.householdDocs(kSavingsGoals);
    return envelopesFrom(ctx, accounts, goals, ChildCounts::read(ctx.db, contributionsQuery(ctx), holdersOn(goals, seen)));
}

double followerHolds(const QJsonObject &goal, const Envelopes &envelopes)
{
    // An archived follower is shown what it would hold as the account's first.
    if (!envelopes.follower.isEmpty() && envelopes.follower != docId(goal))
        return 0;
    return std::max(0.0, envelopes.room() - goal.value(u"baselineAmount"_s).toDouble());
}

QHash<QString, Progress> progressOf(const CallContext &ctx, const QList<QJsonObject> &goals, const QList<QJsonObject> *everyGoal)
{
    QHash<QString, Progress> out;
    if (goals.isEmpty())
        return out;
    // The few accounts the goals name, in one read.
    QSet<QString> named;
    for (const auto &g : goals)
        if (const QString accountId = g.value(u"accountId"_s).toString(); !accountId.isEmpty())
            named.insert(accountId);
    QHash<QString, QJsonObject> accounts;
    for (auto &a : AccountAccess(ctx).accounts(std::vector<QString>(named.cbegin(), named.cend())))
        accounts.insert(docId(a), std::move(a));
    QSet<QString> followed;
    QList<QJsonObject> followedAccounts;
    for (const auto &g : goals) {
        const QString accountId = g.value(u"accountId"_s).toString();
        if (followsBalance(g) && accounts.contains(accountId) && !followed.contains(accountId)) {
            followed.insert(accountId);
            followedAccounts.append(accounts.value(accountId));
        }
    }
    // The goals' own counts and, for the accounts followed, those of the goals that fill their
    // envelopes: the household's goals and the kept counts each read once.
    QList<QJsonObject> household;
    if (!followed.isEmpty() && !everyGoal) {
        household = ctx.householdDocs(kSavingsGoals);
        everyGoal = &household;
    }
    QStringList ids;
    for (const auto &g : goals)
        ids.append(docId(g));
    if (!followed.isEmpty())
        ids.append(holdersOn(*everyGoal, followed));
    ids.removeDuplicates();
    const auto counts = ChildCounts::read(ctx.db, contributionsQuery(ctx), ids);
    const auto envelopes = followed.isEmpty() ? QHash<QString, Envelopes>() : envelopesFrom(ctx, followedAccounts, *everyGoal, counts);
    for (const auto &g : goals) {
        const QString id = g.value(u"_id"_s).toString();
        Progress p;
        p.count = counts.value(id).count;
        p.accountName = accounts.value(g.value(u"accountId"_s).toString()).value(u"name"_s).toString();
        double current = 0;
        if (followsBalance(g)) {
            const auto account = envelopes.find(g.value(u"accountId"_s).toString());
            current = account != envelopes.end() ? followerHolds(g, *account) : 0;
        } else {
            current = g.value(u"baselineAmount"_s).toDouble() + double(counts.value(id).cents) / 100.0;
        }
        const double target = g.value(u"targetAmount"_s).toDouble();
        p.current = roundCents(current);
        p.percent = target > 0 ? roundCents(std::clamp(p.current / target * 100, 0.0, 100.0)) : 0.0;
        out.insert(id, p);
    }
    return out;
}

QJsonObject goalJson(const QJsonObject &goal, const Progress &progress, bool withCounts)
{
    QJsonObject out = goal;
    out.remove(u"householdId"_s);
    out.remove(u"fundingTarget"_s);
    out.remove(u"includeExistingBalance"_s);
    out.insert(u"clerkOrgId"_s, goal.value(u"householdId"_s));
    // A link to an account that is gone reads as none.
    if (progress.accountName.isEmpty()) {
        out.remove(u"accountId"_s);
        out.remove(u"accountName"_s);
    } else {
        out.insert(u"accountName"_s, progress.accountName);
    }
    out.insert(u"currentAmount"_s, progress.current);
    out.insert(u"percentComplete"_s, progress.percent);
    if (withCounts) {
        out.insert(u"contributionCount"_s, progress.count);
    } else {
        out.remove(u"fundingMode"_s);
        out.remove(u"baselineAmount"_s);
    }
    return out;
}

Expected<QJsonObject, FunctionFailure> goalFor(const CallContext &ctx, const QString &goalId, bool forWrite)
{
    if (!forWrite) {
        if (auto goal = ctx.owned(kSavingsGoals, goalId))
            return std::move(*goal);
        return Unexpected(FunctionFailure::notFound(u"This goal no longer exists."_s));
    }
    auto goal = ctx.ownedForWrite(kSavingsGoals, goalId);
    if (!goal && goal.error().code() == u"NOT_FOUND"_s)
        return Unexpected(FunctionFailure::notFound(u"This goal no longer exists."_s));
    return goal;
}

} // namespace fenlark::localbackend::savings
