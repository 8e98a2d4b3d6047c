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

QHash<QString, Envelopes> envelopesOf(const CallContext &ctx, const QSet<QString> &accountIds)
{
    QHash<QString, Envelopes> out;
    const AccountAccess access(ctx);
    QList<QJsonObject> accounts;
    for (const QString &id : accountIds)
        if (const auto account = access.account(id))
            accounts.append(*account);
    if (accounts.isEmpty())
        return out;
    const auto balances = accountBalances(ctx, accounts);
    for (const auto &a : accounts)
        out.insert(docId(a), Envelopes{balances.value(docId(a)), 0, {}});
    QList<QJsonObject> holders;
    QStringList ids;
    for (const auto &g : ctx.householdDocs(kSavingsGoals)) {
        const auto envelopes = out.find(g.value(u"accountId"_s).toString());
        if (envelopes == out.end() || !g.value(u"isActive"_s).toBool())
            continue;
        if (!followsBalance(g)) {
            holders.append(g);
            ids.append(docId(g));
        } else if (envelopes->follower.isEmpty()) {
            envelopes->follower = docId(g);
        }
    }
    const auto counts = ChildCounts::read(ctx.db, contributionsQuery(ctx), ids);
    for (const auto &g : holders)
        out[g.value(u"accountId"_s).toString()].held += g.value(u"baselineAmount"_s).toDouble() + double(counts.value(docId(g)).cents) / 100.0;
    return out;
}

double followerHolds(const QJsonObject &goal, const Envelopes &envelopes)
{
    // An archived follower is shown what it would hold as the account's first.
    if (!envelopes.follower.isEmpty() && envelopes.follower != docId(goal))
        return 0;
    return std::max(0.0, envelopes.room() - goal.value(u"baselineAmount"_s).toDouble());
}

QHash<QString, Progress> progressOf(const CallContext &ctx, const QList<QJsonObject> &goals)
{
    QHash<QString, Progress> out;
    if (goals.isEmpty())
        return out;
    QStringList ids;
    // The few accounts the goals name, each looked up once.
    QHash<QString, QJsonObject> accounts;
    const AccountAccess access(ctx);
    QSet<QString> followed;
    for (const auto &g : goals) {
        ids.append(g.value(u"_id"_s).toString());
        const QString accountId = g.value(u"accountId"_s).toString();
        if (accountId.isEmpty())
            continue;
        if (!accounts.contains(accountId))
            accounts.insert(accountId, access.account(accountId).value_or(QJsonObject()));
        if (followsBalance(g) && !accounts[accountId].isEmpty())
            followed.insert(accountId);
    }
    const auto counts = ChildCounts::read(ctx.db, contributionsQuery(ctx), ids);
    const auto envelopes = envelopesOf(ctx, followed);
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
