#include "localbackend/functions/savings/SavingsGoals.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/store/LocalDocumentStore.h"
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

double cents2(double amount) { return std::round(amount * 100.0) / 100.0; }

QString savingsDay(const QDate &day) { return day.toString(u"yyyy-MM-dd"_s); }

QDate realDay(const QString &text)
{
    const QDate day = QDate::fromString(text, u"yyyy-MM-dd"_s);
    // The format reads "2025-2-3" too; only the written form counts.
    return day.isValid() && savingsDay(day) == text ? day : QDate();
}

QDate savingsToday(const CallContext &ctx) { return QDateTime::fromMSecsSinceEpoch(ctx.now()).date(); }

bool followsBalance(const QJsonObject &goal) { return goal.value(u"fundingMode"_s).toString() == u"accountBalance"_s; }

DocumentQuery contributionsQuery(const CallContext &ctx) { return ctx.inHousehold(kSavingsContributions); }

DocumentQuery contributionsOf(const CallContext &ctx, const QString &goalId)
{
    return contributionsQuery(ctx).where(DocumentKey::Parent, goalId);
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
    QList<QJsonObject> followed;
    QSet<QString> followedIds;
    for (const auto &g : goals) {
        ids.append(g.value(u"_id"_s).toString());
        const QString accountId = g.value(u"accountId"_s).toString();
        if (accountId.isEmpty())
            continue;
        if (!accounts.contains(accountId))
            accounts.insert(accountId, access.account(accountId).value_or(QJsonObject()));
        const QJsonObject &account = accounts[accountId];
        if (followsBalance(g) && !account.isEmpty() && !followedIds.contains(accountId)) {
            followedIds.insert(accountId);
            followed.append(account);
        }
    }
    const auto counts = ChildCounts::read(ctx.db, contributionsQuery(ctx), ids);
    const auto balances = accountBalances(ctx, followed);
    for (const auto &g : goals) {
        const QString id = g.value(u"_id"_s).toString();
        Progress p;
        p.count = counts.value(id).count;
        p.accountName = accounts.value(g.value(u"accountId"_s).toString()).value(u"name"_s).toString();
        double current = 0;
        if (followsBalance(g)) {
            const QString account = g.value(u"accountId"_s).toString();
            current = balances.contains(account) ? balances.value(account) - g.value(u"baselineAmount"_s).toDouble() : 0;
        } else {
            current = g.value(u"baselineAmount"_s).toDouble() + double(counts.value(id).cents) / 100.0;
        }
        const double target = g.value(u"targetAmount"_s).toDouble();
        p.current = cents2(current);
        p.percent = target > 0 ? cents2(std::clamp(p.current / target * 100, 0.0, 100.0)) : 0.0;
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
