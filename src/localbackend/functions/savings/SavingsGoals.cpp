/*
 * Works out what each savings goal holds and shapes goals for the client. Goal documents are first
 * flattened into GoalFields, then joined with the account balances and the kept contribution sums
 * into one Envelopes per account. progressOf turns these into amounts and percents, and goalJson
 * writes them over a copy of the goal. What the money-taking goals hold must be summed before a
 * follower is asked for its share, because that share is what they leave.
 */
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

// The day comes from the call's clock but in the machine's local time zone, so around midnight it
// can differ from the UTC day.
QDate savingsToday(const CallContext &ctx) { return QDateTime::fromMSecsSinceEpoch(ctx.now()).date(); }

// A goal with no funding mode, or with another one, counts as a goal that takes money.
bool followsBalance(const QJsonObject &goal) { return goal.value(u"fundingMode"_s).toString() == u"accountBalance"_s; }

DocumentQuery contributionsQuery(const CallContext &ctx) { return ctx.inHousehold(kSavingsContributions); }

DocumentQuery contributionsOf(const CallContext &ctx, const QString &goalId)
{
    return contributionsQuery(ctx).where(DocumentKey::Parent, goalId);
}

namespace {

// What the envelopes and the progress read of a goal, looked up once: a goal's fields were looked
// up again by every step over the household's goals.
struct GoalFields {
    QString id, accountId;
    bool active = false, follows = false;
    double baseline = 0, target = 0;
};

// Keeps the order and length of `goals`: progressOf pairs the two lists by index. Missing fields
// read as an empty string, false or 0.
std::vector<GoalFields> fieldsOf(const QList<QJsonObject> &goals)
{
    std::vector<GoalFields> out;
    out.reserve(std::size_t(goals.size()));
    for (const auto &g : goals)
        out.push_back({docId(g), g.value(u"accountId"_s).toString(), g.value(u"isActive"_s).toBool(), followsBalance(g),
                       g.value(u"baselineAmount"_s).toDouble(), g.value(u"targetAmount"_s).toDouble()});
    return out;
}

// The envelopes of `accounts` (the caller sees them) from `goals`, every goal of the household
// the caller sees, and the kept counts of at least those of them that take money.
QHash<QString, Envelopes> envelopesFrom(const CallContext &ctx, const QList<QJsonObject> &accounts, const std::vector<GoalFields> &goals,
                                        const QHash<QString, ChildCounts::Children> &counts)
{
    QHash<QString, Envelopes> out;
    if (accounts.isEmpty())
        return out;
    const auto balances = accountBalances(ctx, accounts);
    // Accounts go in before the goals are walked, so an account without goals still gets its
    // envelopes, and a goal on an account outside `accounts` finds no entry and is skipped.
    for (const auto &a : accounts)
        out.insert(docId(a), Envelopes{balances.value(docId(a)), 0, {}});
    for (const auto &g : goals) {
        const auto envelopes = out.find(g.accountId);
        if (envelopes == out.end() || !g.active)
            continue;
        // Kept sums are in cents while baselines are in whole units: a baseline of 50 with 2550
        // cents adds 75.5 to `held`. Among followers the first in the order of `goals` wins, so
        // that order decides who gets the remainder.
        if (!g.follows)
            envelopes->held += g.baseline + double(counts.value(g.id).cents) / 100.0;
        else if (envelopes->follower.isEmpty())
            envelopes->follower = g.id;
    }
    return out;
}

// The active goals among `goals` that take money from one of `accounts`: those that fill
// their envelopes.
QStringList holdersOn(const std::vector<GoalFields> &goals, const QSet<QString> &accounts)
{
    // Followers are left out because their contributions never enter the envelopes, which saves
    // reading their counts.
    QStringList out;
    for (const auto &g : goals)
        if (g.active && !g.follows && accounts.contains(g.accountId))
            out.append(g.id);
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
    // Built from the accounts that came back rather than the ids asked for, so no counts are read
    // for goals on accounts the caller can't see.
    QSet<QString> seen;
    for (const auto &a : accounts)
        seen.insert(docId(a));
    const auto goals = fieldsOf(ctx.householdDocs(kSavingsGoals));
    return envelopesFrom(ctx, accounts, goals, ChildCounts::read(ctx.db, contributionsQuery(ctx), holdersOn(goals, seen)));
}

double followerHolds(const QJsonObject &goal, const Envelopes &envelopes)
{
    // An archived follower is shown what it would hold as the account's first.
    if (!envelopes.follower.isEmpty() && envelopes.follower != docId(goal))
        return 0;
    // With a balance of 1000, 300 held and a baseline of 200, the room is 700 and the follower
    // holds 500. A baseline of 800 would give -100, which becomes 0.
    return std::max(0.0, envelopes.room() - goal.value(u"baselineAmount"_s).toDouble());
}

// Gathers the accounts, the household's goals and the counts first, then computes each goal from
// memory, so the number of reads doesn't grow with the number of goals.
QHash<QString, Progress> progressOf(const CallContext &ctx, const QList<QJsonObject> &goals, const QList<QJsonObject> *everyGoal)
{
    QHash<QString, Progress> out;
    if (goals.isEmpty())
        return out;
    const auto fields = fieldsOf(goals);
    // The few accounts the goals name, in one read.
    QSet<QString> named;
    for (const auto &g : fields)
        if (!g.accountId.isEmpty())
            named.insert(g.accountId);
    QHash<QString, QJsonObject> accounts;
    for (auto &a : AccountAccess(ctx).accounts(std::vector<QString>(named.cbegin(), named.cend())))
        accounts.insert(docId(a), std::move(a));
    QSet<QString> followed;
    QList<QJsonObject> followedAccounts;
    for (const auto &g : fields) {
        // Several goals may follow one account, which is added only once. A followed account the
        // caller can't see is left out, and its goal later shows 0.
        if (g.follows && !followed.contains(g.accountId)) {
            if (const auto account = accounts.constFind(g.accountId); account != accounts.cend()) {
                followed.insert(g.accountId);
                followedAccounts.append(*account);
            }
        }
    }
    // The goals' own counts and, for the accounts followed, those of the goals that fill their
    // envelopes: the household's goals and the kept counts each read once.
    std::vector<GoalFields> household;
    // The envelopes need the whole household's goals, not just `goals`: a goal the caller didn't
    // ask about still takes money from the account and lowers what the follower holds.
    if (!followed.isEmpty())
        household = everyGoal ? fieldsOf(*everyGoal) : fieldsOf(ctx.householdDocs(kSavingsGoals));
    QStringList ids;
    for (const auto &g : fields)
        ids.append(g.id);
    if (!followed.isEmpty())
        ids.append(holdersOn(household, followed));
    // A goal can be both asked for and a holder on a followed account, so its id may have been
    // added twice.
    ids.removeDuplicates();
    const auto counts = ChildCounts::read(ctx.db, contributionsQuery(ctx), ids);
    const auto envelopes = followed.isEmpty() ? QHash<QString, Envelopes>() : envelopesFrom(ctx, followedAccounts, household, counts);
    QHash<QString, QString> names;
    for (auto a = accounts.cbegin(); a != accounts.cend(); ++a)
        names.insert(a.key(), a->value(u"name"_s).toString());
    for (qsizetype i = 0; i < goals.size(); ++i) {
        const GoalFields &g = fields[std::size_t(i)];
        Progress p;
        const auto count = counts.constFind(g.id);
        p.count = count != counts.cend() ? count->count : 0;
        p.accountName = names.value(g.accountId);
        double current = 0;
        if (g.follows) {
            const auto account = envelopes.find(g.accountId);
            // Only a follower drops to 0 without its account. A goal that takes money needs no
            // balance and keeps its baseline plus contributions.
            current = account != envelopes.end() ? followerHolds(goals[i], *account) : 0;
        } else {
            current = g.baseline + double(count != counts.cend() ? count->cents : 0) / 100.0;
        }
        p.current = roundCents(current);
        // The percent uses the rounded amount, so it agrees with the one shown: 150 of 200 gives
        // 75, and 250 of 200 stops at 100. A target of zero or less gives 0 instead of a division
        // by zero.
        p.percent = g.target > 0 ? roundCents(std::clamp(p.current / g.target * 100, 0.0, 100.0)) : 0.0;
        out.insert(g.id, p);
    }
    return out;
}

QJsonObject goalJson(const QJsonObject &goal, const Progress &progress, bool withCounts)
{
    // Starts from the whole document, so a stored field that isn't removed or replaced below
    // reaches the client as it is.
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
    // Only NOT_FOUND is reworded. Other failures pass through unchanged, so a caller who may not
    // write is still told so, rather than that the goal is gone.
    if (!goal && goal.error().code() == u"NOT_FOUND"_s)
        return Unexpected(FunctionFailure::notFound(u"This goal no longer exists."_s));
    return goal;
}

} // namespace fenlark::localbackend::savings
