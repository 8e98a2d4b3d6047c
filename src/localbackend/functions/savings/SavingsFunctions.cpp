#include "localbackend/functions/savings/SavingsFunctions.h"

#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

double savingsRound2(double v) { return std::round(v * 100.0) / 100.0; }

QList<QJsonObject> contributionsOf(const CallContext &ctx, const QString &goalId)
{
    auto contributions = ctx.householdDocs(kSavingsContributions);
    contributions.removeIf([&](const QJsonObject &c) { return c.value(u"goalId"_s).toString() != goalId; });
    return contributions;
}

// Newest day first; on the same day the one made last.
void sortNewestFirst(QList<QJsonObject> &contributions)
{
    std::stable_sort(contributions.begin(), contributions.end(), [](const QJsonObject &a, const QJsonObject &b) {
        const QString da = a.value(u"date"_s).toString(), db = b.value(u"date"_s).toString();
        if (da != db)
            return da > db;
        return a.value(u"_creationTime"_s).toDouble() > b.value(u"_creationTime"_s).toDouble();
    });
}

struct Progress
{
    double current = 0;
    double percent = 0;
    int count = 0;
};

Progress progressOf(const CallContext &ctx, const QJsonObject &goal)
{
    const auto contributions = contributionsOf(ctx, goal.value(u"_id"_s).toString());
    double current = goal.value(u"baselineAmount"_s).toDouble();
    for (const auto &c : contributions)
        current += c.value(u"amount"_s).toDouble();
    const double target = goal.value(u"targetAmount"_s).toDouble();
    const double percent = target > 0 ? std::clamp(current / target * 100, 0.0, 100.0) : 0.0;
    return {savingsRound2(current), savingsRound2(percent), int(contributions.size())};
}

// The goal as the client reads it: the organization instead of the household, with its progress.
// A linked account the caller may not see (another member's private one, or one deleted) is
// not named: the goal reads as linked to none.
QJsonObject goalJson(const CallContext &ctx, const QJsonObject &goal, bool withCounts)
{
    QJsonObject out = goal;
    out.remove(u"householdId"_s);
    out.insert(u"clerkOrgId"_s, goal.value(u"householdId"_s));
    const QString account = goal.value(u"accountId"_s).toString();
    if (!account.isEmpty() && !AccountAccess(ctx).account(account)) {
        out.remove(u"accountId"_s);
        out.remove(u"accountName"_s);
    }
    const Progress p = progressOf(ctx, goal);
    out.insert(u"currentAmount"_s, p.current);
    out.insert(u"percentComplete"_s, p.percent);
    if (withCounts) {
        out.insert(u"contributionCount"_s, p.count);
    } else {
        out.remove(u"fundingMode"_s);
        out.remove(u"baselineAmount"_s);
    }
    return out;
}

QJsonObject contributionJson(const QJsonObject &c)
{
    QJsonObject out = c;
    out.remove(u"householdId"_s);
    return out;
}

FunctionResult getSavingsGoals(CallContext &ctx, const QJsonObject &args)
{
    const bool includeInactive = args.value(u"includeInactive"_s).toBool();
    QJsonArray out;
    for (const auto &g : ctx.householdDocs(kSavingsGoals))
        if (includeInactive || g.value(u"isActive"_s).toBool())
            out.append(goalJson(ctx, g, true));
    return QJsonValue(out);
}

// Totals over the active goals: archived goals are out of sight and out of the totals.
FunctionResult getSavingsGoalSummary(CallContext &ctx, const QJsonObject &)
{
    int active = 0, reached = 0;
    double saved = 0, target = 0;
    for (const auto &g : ctx.householdDocs(kSavingsGoals)) {
        if (!g.value(u"isActive"_s).toBool())
            continue;
        const Progress p = progressOf(ctx, g);
        const double goalTarget = g.value(u"targetAmount"_s).toDouble();
        ++active;
        saved += p.current;
        target += goalTarget;
        reached += goalTarget > 0 && p.current >= goalTarget ? 1 : 0;
    }
    return QJsonValue(QJsonObject{{u"totalGoals"_s, active}, {u"activeGoals"_s, active}, {u"totalSaved"_s, savingsRound2(saved)},
                                  {u"totalTarget"_s, savingsRound2(target)}, {u"goalsReached"_s, reached}});
}

FunctionResult getAllContributions(CallContext &ctx, const QJsonObject &args)
{
    QHash<QString, QJsonObject> goals;
    for (const auto &g : ctx.householdDocs(kSavingsGoals))
        goals.insert(g.value(u"_id"_s).toString(), g);
    auto contributions = ctx.householdDocs(kSavingsContributions);
    sortNewestFirst(contributions);
    const double limit = args.contains(u"limit"_s) ? args.value(u"limit"_s).toDouble() : 50;
    QJsonArray out;
    for (const auto &c : contributions) {
        if (double(out.size()) >= limit)
            break;
        const auto goal = goals.constFind(c.value(u"goalId"_s).toString());
        if (goal == goals.constEnd())
            continue;
        QJsonObject row = contributionJson(c);
        row.insert(u"goalName"_s, goal->value(u"name"_s));
        if (goal->contains(u"color"_s))
            row.insert(u"goalColor"_s, goal->value(u"color"_s));
        out.append(row);
    }
    return QJsonValue(out);
}

FunctionResult getSavingsGoal(CallContext &ctx, const QJsonObject &args)
{
    const auto goal = ctx.owned(kSavingsGoals, args.value(u"goalId"_s).toString());
    if (!goal)
        return Unexpected(FunctionFailure::notFound());
    auto contributions = contributionsOf(ctx, goal->value(u"_id"_s).toString());
    sortNewestFirst(contributions);
    QJsonArray rows;
    for (const auto &c : contributions) {
        QJsonObject row = contributionJson(c);
        row.remove(u"goalId"_s);
        rows.append(row);
    }
    return QJsonValue(QJsonObject{{u"goal"_s, goalJson(ctx, *goal, false)}, {u"contributions"_s, rows}});
}

// ---- writes ----

// The goal of a write: it must belong to the caller's household, and the caller may write.
Expected<QJsonObject, FunctionFailure> writableGoal(const CallContext &ctx, const QJsonObject &args)
{
    return ctx.ownedForWrite(kSavingsGoals, args.value(u"goalId"_s).toString());
}

FunctionResult setGoalActive(CallContext &ctx, const QJsonObject &args, bool active)
{
    const auto goal = writableGoal(ctx, args);
    if (!goal)
        return Unexpected(goal.error());
    ctx.db.patch(kSavingsGoals, goal->value(u"_id"_s).toString(), {{u"isActive"_s, active}});
    return QJsonValue(QJsonValue::Null);
}

FunctionResult deleteSavingsGoal(CallContext &ctx, const QJsonObject &args) { return setGoalActive(ctx, args, false); }
FunctionResult restoreSavingsGoal(CallContext &ctx, const QJsonObject &args) { return setGoalActive(ctx, args, true); }

FunctionResult permanentlyDeleteSavingsGoal(CallContext &ctx, const QJsonObject &args)
{
    const auto goal = writableGoal(ctx, args);
    if (!goal)
        return Unexpected(goal.error());
    const QString id = goal->value(u"_id"_s).toString();
    for (const auto &c : contributionsOf(ctx, id))
        ctx.db.remove(kSavingsContributions, c.value(u"_id"_s).toString());
    ctx.db.remove(kSavingsGoals, id);
    return QJsonValue(QJsonValue::Null);
}

constexpr qsizetype kMaxGoalName = 100;
constexpr qsizetype kMaxGoalDescription = 500;
constexpr qsizetype kMaxGoalStyle = 32; // a colour or an icon
constexpr double kLargestTarget = 1e12;

FunctionFailure invalidGoal(const QString &sentence) { return FunctionFailure::refusal(u"INVALID_GOAL"_s, sentence); }

// The fields of a goal write, checked: trimmed texts within their lengths, a positive target, a
// real day, and an account the caller may see (else the same NOT_FOUND as for any hidden
// account). A null or absent optional field is none.
Expected<QJsonObject, FunctionFailure> goalFields(const CallContext &ctx, const QJsonObject &args)
{
    const QString name = args.value(u"name"_s).toString().trimmed();
    if (name.isEmpty() || name.size() > kMaxGoalName)
        return Unexpected(invalidGoal(u"A goal needs a name of at most 100 characters."_s));
    const double target = args.value(u"targetAmount"_s).toDouble();
    if (!std::isfinite(target) || target <= 0 || target > kLargestTarget)
        return Unexpected(invalidGoal(u"A goal's target is an amount above zero."_s));
    QJsonObject fields{{u"name"_s, name}, {u"targetAmount"_s, savingsRound2(target)}};
    for (const auto &key : {u"color"_s, u"icon"_s}) {
        const QString style = args.value(key).toString();
        if (style.size() > kMaxGoalStyle)
            return Unexpected(invalidGoal(u"That colour or icon is not one the app offers."_s));
        fields.insert(key, style.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(style));
    }
    const QString description = args.value(u"description"_s).toString().trimmed();
    if (description.size() > kMaxGoalDescription)
        return Unexpected(invalidGoal(u"Keep the description to 500 characters."_s));
    fields.insert(u"description"_s, description.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(description));
    const QString day = args.value(u"targetDate"_s).toString();
    const QDate date = QDate::fromString(day, u"yyyy-MM-dd"_s);
    if (!day.isEmpty() && !date.isValid())
        return Unexpected(invalidGoal(u"targetDate must be a yyyy-MM-dd date"_s));
    fields.insert(u"targetDate"_s, day.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(date.toString(u"yyyy-MM-dd"_s)));
    const QString account = args.value(u"accountId"_s).toString();
    if (!account.isEmpty() && !AccountAccess(ctx).account(account))
        return Unexpected(accountNotFound());
    fields.insert(u"accountId"_s, account.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(account));
    return fields;
}

// Fields that are none are left out of the stored goal.
QJsonObject withFields(QJsonObject goal, const QJsonObject &fields)
{
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it.value().isNull())
            goal.remove(it.key());
        else
            goal.insert(it.key(), it.value());
    }
    return goal;
}

FunctionResult createSavingsGoal(CallContext &ctx, const QJsonObject &args)
{
    const auto fields = goalFields(ctx, args);
    if (!fields)
        return Unexpected(fields.error());
    QJsonObject goal = withFields({{u"householdId"_s, ctx.householdId}, {u"isActive"_s, true}}, *fields);
    // How the goal is funded is chosen once, with an account to follow.
    if (args.contains(u"fundingMode"_s)) {
        if (args.value(u"fundingMode"_s).toString() != u"accountBalance"_s || !goal.contains(u"accountId"_s))
            return Unexpected(invalidGoal(u"Only a goal with a linked account can follow its balance."_s));
        goal.insert(u"fundingMode"_s, u"accountBalance"_s);
        goal.insert(u"includeExistingBalance"_s, args.value(u"includeExistingBalance"_s).toBool());
    }
    return QJsonValue(ctx.db.insert(kSavingsGoals, goal));
}

FunctionResult updateSavingsGoal(CallContext &ctx, const QJsonObject &args)
{
    const auto goal = writableGoal(ctx, args);
    if (!goal)
        return Unexpected(goal.error());
    const auto fields = goalFields(ctx, args);
    if (!fields)
        return Unexpected(fields.error());
    QJsonObject updated = withFields(*goal, *fields);
    // A link the caller cannot see is not theirs to drop: the form showed them none.
    const QString stored = goal->value(u"accountId"_s).toString();
    if (!stored.isEmpty() && !updated.contains(u"accountId"_s) && !AccountAccess(ctx).account(stored))
        updated.insert(u"accountId"_s, stored);
    if (goal->value(u"fundingMode"_s).toString() == u"accountBalance"_s && !updated.contains(u"accountId"_s))
        return Unexpected(invalidGoal(u"A goal that follows an account's balance keeps its account."_s));
    ctx.db.replace(kSavingsGoals, goal->value(u"_id"_s).toString(), updated);
    return QJsonValue(QJsonValue::Null);
}

// The amount, day and note of a contribution write, checked; the note trimmed, none when blank.
Expected<QJsonObject, FunctionFailure> contributionFields(const QJsonObject &args)
{
    const double amount = args.value(u"amount"_s).toDouble();
    if (!std::isfinite(amount) || savingsRound2(amount) == 0)
        return Unexpected(FunctionFailure::refusal(u"INVALID_AMOUNT"_s, u"amount must be a non-zero amount"_s));
    const QDate date = QDate::fromString(args.value(u"date"_s).toString(), u"yyyy-MM-dd"_s);
    if (!date.isValid())
        return Unexpected(FunctionFailure::refusal(u"INVALID_DATE"_s, u"date must be a yyyy-MM-dd date"_s));
    QJsonObject fields{{u"amount"_s, savingsRound2(amount)}, {u"date"_s, date.toString(u"yyyy-MM-dd"_s)}};
    const QString note = args.value(u"note"_s).toString().trimmed();
    fields.insert(u"note"_s, note.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(note));
    return fields;
}

FunctionResult addManualContribution(CallContext &ctx, const QJsonObject &args)
{
    const auto goal = writableGoal(ctx, args);
    if (!goal)
        return Unexpected(goal.error());
    auto fields = contributionFields(args);
    if (!fields)
        return Unexpected(fields.error());
    QJsonObject doc = *fields;
    if (doc.value(u"note"_s).isNull())
        doc.remove(u"note"_s);
    doc.insert(u"householdId"_s, ctx.householdId);
    doc.insert(u"goalId"_s, goal->value(u"_id"_s));
    doc.insert(u"type"_s, u"manual"_s);
    return QJsonValue(ctx.db.insert(kSavingsContributions, doc));
}

// Only hand-entered contributions change here; the others change through their transaction.
Expected<QJsonObject, FunctionFailure> writableManualContribution(const CallContext &ctx, const QJsonObject &args)
{
    auto contribution = ctx.ownedForWrite(kSavingsContributions, args.value(u"contributionId"_s).toString());
    if (!contribution)
        return contribution;
    if (contribution->value(u"type"_s).toString() != u"manual"_s)
        return Unexpected(FunctionFailure::refusal(u"NOT_MANUAL"_s, u"This contribution comes from a transaction; change the transaction."_s));
    return *contribution;
}

FunctionResult updateContribution(CallContext &ctx, const QJsonObject &args)
{
    const auto contribution = writableManualContribution(ctx, args);
    if (!contribution)
        return Unexpected(contribution.error());
    const auto fields = contributionFields(args);
    if (!fields)
        return Unexpected(fields.error());
    QJsonObject doc = *contribution;
    for (auto it = fields->begin(); it != fields->end(); ++it) {
        if (it.value().isNull())
            doc.remove(it.key());
        else
            doc.insert(it.key(), it.value());
    }
    ctx.db.replace(kSavingsContributions, doc.value(u"_id"_s).toString(), doc);
    return QJsonValue(QJsonValue::Null);
}

FunctionResult removeContribution(CallContext &ctx, const QJsonObject &args)
{
    const auto contribution = writableManualContribution(ctx, args);
    if (!contribution)
        return Unexpected(contribution.error());
    ctx.db.remove(kSavingsContributions, contribution->value(u"_id"_s).toString());
    return QJsonValue(QJsonValue::Null);
}

} // namespace

void registerSavingsFunctions(FunctionTable &t)
{
    const ArgSpec goalId{u"goalId"_s, ArgKind::String};
    const ArgSpec contributionId{u"contributionId"_s, ArgKind::String};
    const ArgSpec amount{u"amount"_s, ArgKind::Number};
    const ArgSpec date{u"date"_s, ArgKind::String};
    const ArgSpec note{u"note"_s, ArgKind::String, true};
    t.add(u"savingsGoals:getSavingsGoals"_s, query({{u"includeInactive"_s, ArgKind::Boolean, true}}, getSavingsGoals));
    t.add(u"savingsGoals:getSavingsGoalSummary"_s, query({}, getSavingsGoalSummary));
    t.add(u"savingsGoals:getAllContributions"_s, query({{u"limit"_s, ArgKind::Number, true}}, getAllContributions));
    t.add(u"savingsGoals:getSavingsGoal"_s, query({goalId}, getSavingsGoal));
    const std::vector<ArgSpec> goalArgs{{u"name"_s, ArgKind::String},         {u"targetAmount"_s, ArgKind::Number},
                                        {u"color"_s, ArgKind::String, true},  {u"icon"_s, ArgKind::String, true},
                                        {u"description"_s, ArgKind::String, true, true},
                                        {u"accountId"_s, ArgKind::String, true, true},
                                        {u"targetDate"_s, ArgKind::String, true, true}};
    std::vector<ArgSpec> createArgs = goalArgs, updateArgs = goalArgs;
    createArgs.push_back({u"fundingMode"_s, ArgKind::String, true});
    createArgs.push_back({u"includeExistingBalance"_s, ArgKind::Boolean, true});
    updateArgs.insert(updateArgs.begin(), goalId);
    t.add(u"savingsGoals:createSavingsGoal"_s, writeMutation(std::move(createArgs), createSavingsGoal));
    t.add(u"savingsGoals:updateSavingsGoal"_s, writeMutation(std::move(updateArgs), updateSavingsGoal));
    t.add(u"savingsGoals:deleteSavingsGoal"_s, writeMutation({goalId}, deleteSavingsGoal));
    t.add(u"savingsGoals:restoreSavingsGoal"_s, writeMutation({goalId}, restoreSavingsGoal));
    t.add(u"savingsGoals:permanentlyDeleteSavingsGoal"_s, writeMutation({goalId}, permanentlyDeleteSavingsGoal));
    t.add(u"savingsGoals:addManualContribution"_s, writeMutation({goalId, amount, date, note}, addManualContribution));
    t.add(u"savingsGoals:updateContribution"_s, writeMutation({contributionId, amount, date, note}, updateContribution));
    t.add(u"savingsGoals:removeContribution"_s, writeMutation({contributionId}, removeContribution));
}

} // namespace fenlark::localbackend
