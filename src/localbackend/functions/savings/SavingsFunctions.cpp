#include "localbackend/functions/savings/SavingsFunctions.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/savings/AllocationFunctions.h"
#include "localbackend/functions/savings/FundingTargetFunctions.h"
#include "localbackend/functions/savings/SavingsGoals.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/JsonText.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"

#include <QHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

using namespace savings;

constexpr qsizetype kMaxGoalName = 100;
constexpr qsizetype kMaxText = 500; // a description, a note
constexpr int kMostContributionsListed = 200;
constexpr int kDefaultContributionsListed = 50;


// ---- reads ----

// A goal as the list answers it, goalJson's object with its counts, written as text in the
// stored document's key order with the added fields merged in where they sort: the bytes that
// object would write, without building it and the list of them.
void appendListedGoal(std::string &out, const QJsonObject &goal, const Progress &progress)
{
    const bool named = !progress.accountName.isEmpty();
    const QJsonValue household = goal.value(u"householdId"_s);
    QLatin1StringView added[5];
    std::size_t count = 0;
    if (named)
        added[count++] = "accountName"_L1;
    if (!household.isUndefined())
        added[count++] = "clerkOrgId"_L1;
    added[count++] = "contributionCount"_L1;
    added[count++] = "currentAmount"_L1;
    added[count++] = "percentComplete"_L1;
    const auto put = [&](QLatin1StringView key) {
        appendJsonUtf8(out, std::string_view(key.data(), std::size_t(key.size())));
        out += ':';
        if (key == "accountName"_L1)
            appendJsonString(out, progress.accountName);
        else if (key == "clerkOrgId"_L1)
            appendJsonText(out, household);
        else if (key == "contributionCount"_L1)
            appendJsonDouble(out, double(progress.count));
        else if (key == "currentAmount"_L1)
            appendJsonDouble(out, progress.current);
        else
            appendJsonDouble(out, progress.percent);
    };
    std::size_t next = 0;
    bool first = true;
    const auto open = [&] {
        out += first ? '{' : ',';
        first = false;
    };
    for (auto it = goal.constBegin(); it != goal.constEnd(); ++it) {
        const QString key = it.key();
        if (key == u"householdId" || key == u"fundingTarget" || key == u"includeExistingBalance"
            || (!named && (key == u"accountId" || key == u"accountName")))
            continue;
        for (; next < count && added[next] < key; ++next) {
            open();
            put(added[next]);
        }
        if (next < count && added[next] == key)
            continue; // the added one stands for the stored one
        open();
        appendJsonString(out, key);
        out += ':';
        appendJsonText(out, it.value());
    }
    for (; next < count; ++next) {
        open();
        put(added[next]);
    }
    out += first ? "{}" : "}";
}

TextResult getSavingsGoals(CallContext &ctx, const QJsonObject &args)
{
    const bool includeInactive = args.value(u"includeInactive"_s).toBool();
    const auto every = ctx.householdDocs(kSavingsGoals);
    auto goals = every;
    if (!includeInactive)
        goals.removeIf([](const QJsonObject &g) { return !g.value(u"isActive"_s).toBool(); });
    const auto progress = progressOf(ctx, goals, &every);
    std::string out = "[";
    out.reserve(std::size_t(goals.size()) * 320);
    for (qsizetype i = 0; i < goals.size(); ++i) {
        if (i > 0)
            out += ',';
        appendListedGoal(out, goals[i], progress.value(docId(goals[i])));
    }
    out += ']';
    return out;
}

// Totals over the active goals: archived goals are out of sight and out of the totals, and
// counted only among all the goals.
FunctionResult getSavingsGoalSummary(CallContext &ctx, const QJsonObject &)
{
    const auto every = ctx.householdDocs(kSavingsGoals);
    const int all = int(every.size());
    auto goals = every;
    goals.removeIf([](const QJsonObject &g) { return !g.value(u"isActive"_s).toBool(); });
    const auto progress = progressOf(ctx, goals, &every);
    int reached = 0;
    double saved = 0, target = 0;
    for (const auto &g : goals) {
        const double current = progress.value(docId(g)).current;
        const double goalTarget = g.value(u"targetAmount"_s).toDouble();
        saved += current;
        target += goalTarget;
        reached += goalTarget > 0 && current >= goalTarget ? 1 : 0;
    }
    const int active = int(goals.size());
    return QJsonValue(QJsonObject{{u"totalGoals"_s, all}, {u"activeGoals"_s, active}, {u"totalSaved"_s, roundCents(saved)},
                                  {u"totalTarget"_s, roundCents(target)}, {u"goalsReached"_s, reached}});
}

QJsonObject contributionJson(const QJsonObject &c)
{
    QJsonObject out = c;
    out.remove(u"householdId"_s);
    out.remove(u"accountId"_s);
    return out;
}

// A whole count of 1 to 200, 50 when absent.
std::optional<int> listLimit(const QJsonObject &args)
{
    if (!args.contains(u"limit"_s))
        return kDefaultContributionsListed;
    const double limit = args.value(u"limit"_s).toDouble();
    if (limit < 1 || limit > kMostContributionsListed || std::floor(limit) != limit)
        return std::nullopt;
    return int(limit);
}

// A contribution as the recent list answers it: the stored document less its household and
// account, with its goal's name and colour. Written as text in the stored document's key order,
// the goal's two merged in where they sort: the bytes a QJsonObject of it would write, without
// building one.
void appendRecentContribution(std::string &out, const QJsonObject &c, const QJsonObject &goal)
{
    std::pair<QLatin1StringView, QJsonValue> added[2];
    std::size_t count = 0;
    if (goal.contains(u"color"_s))
        added[count++] = {"goalColor"_L1, goal.value(u"color"_s)};
    added[count++] = {"goalName"_L1, goal.value(u"name"_s)};
    std::size_t next = 0;
    bool first = true;
    const auto put = [&](QLatin1StringView key, const QJsonValue &value) {
        out += first ? '{' : ',';
        first = false;
        appendJsonUtf8(out, std::string_view(key.data(), std::size_t(key.size())));
        out += ':';
        appendJsonText(out, value);
    };
    for (auto it = c.constBegin(); it != c.constEnd(); ++it) {
        const QString key = it.key();
        if (key == u"householdId" || key == u"accountId")
            continue;
        for (; next < count && added[next].first < key; ++next)
            put(added[next].first, added[next].second);
        if (next < count && added[next].first == key)
            continue; // the goal's stands for the stored one
        out += first ? '{' : ',';
        first = false;
        appendJsonString(out, key);
        out += ':';
        appendJsonText(out, it.value());
    }
    for (; next < count; ++next)
        put(added[next].first, added[next].second);
    out += '}';
}

// The newest contributions first, a page at a time through the day index: those of goals the
// caller does not see are passed over.
TextResult getAllContributions(CallContext &ctx, const QJsonObject &args)
{
    const auto limit = listLimit(args);
    if (!limit)
        return Unexpected(refuse(u"INVALID_LIMIT"_s, u"Ask for 1 to 200 contributions."_s));
    // The goals of the rows shown, each looked up once; none for a goal the caller does not see.
    QHash<QString, std::optional<QJsonObject>> goals;
    const auto goalOf = [&](const QString &id) -> const std::optional<QJsonObject> & {
        auto found = goals.find(id);
        if (found == goals.end())
            found = goals.insert(id, ctx.owned(kSavingsGoals, id));
        return *found;
    };
    std::string out = "[";
    out.reserve(std::size_t(*limit) * 320);
    int listed = 0;
    DocumentQuery query = contributionsQuery(ctx).orderNewestFirst();
    while (listed < *limit) {
        const auto page = ctx.db.page(query, *limit);
        for (const auto &c : page.rows) {
            const auto &goal = goalOf(c.value(u"goalId"_s).toString());
            if (!goal)
                continue;
            if (listed++)
                out += ',';
            appendRecentContribution(out, c, *goal);
            if (listed == *limit)
                break;
        }
        if (!page.hasMore || page.rows.isEmpty())
            break;
        const QJsonObject &last = page.rows.last();
        query.continueAfter(PagePosition{last.value(u"date"_s).toString(), docId(last)});
    }
    out += ']';
    return out;
}

FunctionResult getSavingsGoal(CallContext &ctx, const QJsonObject &args)
{
    const auto goal = goalFor(ctx, args.value(u"goalId"_s).toString(), false);
    if (!goal)
        return Unexpected(goal.error());
    QJsonArray rows;
    for (const auto &c : ctx.db.select(contributionsOf(ctx, docId(*goal)).orderNewestFirst())) {
        QJsonObject row = contributionJson(c);
        row.remove(u"goalId"_s);
        rows.append(row);
    }
    const auto progress = progressOf(ctx, {*goal});
    return QJsonValue(QJsonObject{{u"goal"_s, goalJson(*goal, progress.value(docId(*goal)), false)}, {u"contributions"_s, rows}});
}

// A contribution dated in a closed month stays as it was closed with.
std::optional<FunctionFailure> closedContributionMonth(const CallContext &ctx, const QJsonObject &goal, std::initializer_list<QString> days)
{
    const SealedMonths sealed = ctx.sealedMonths();
    for (const auto &day : days)
        if (auto refused = sealed.refuseDay(goal.value(u"accountId"_s).toString(), day, u"its contributions stay as they were"_s))
            return refused;
    return std::nullopt;
}

// ---- goal writes ----

FunctionResult setGoalActive(CallContext &ctx, const QJsonObject &args, bool active)
{
    const auto goal = goalFor(ctx, args.value(u"goalId"_s).toString(), true);
    if (!goal)
        return Unexpected(goal.error());
    ctx.db.patch(kSavingsGoals, docId(*goal), {{u"isActive"_s, active}});
    return QJsonValue(QJsonValue::Null);
}

FunctionResult deleteSavingsGoal(CallContext &ctx, const QJsonObject &args) { return setGoalActive(ctx, args, false); }
FunctionResult restoreSavingsGoal(CallContext &ctx, const QJsonObject &args) { return setGoalActive(ctx, args, true); }

FunctionResult permanentlyDeleteSavingsGoal(CallContext &ctx, const QJsonObject &args)
{
    const auto goal = goalFor(ctx, args.value(u"goalId"_s).toString(), true);
    if (!goal)
        return Unexpected(goal.error());
    const QString id = docId(*goal);
    // A deletion deletes: a closed month that counted its contributions drifts.
    for (const auto &c : ctx.db.select(contributionsOf(ctx, id)))
        ctx.db.remove(kSavingsContributions, docId(c));
    ctx.db.remove(kSavingsGoals, id);
    return QJsonValue(QJsonValue::Null);
}

FunctionFailure invalidGoal(const QString &sentence) { return refuse(u"INVALID_GOAL"_s, sentence); }

bool isColour(const QString &text)
{
    static const QRegularExpression colour(u"^#[0-9A-Fa-f]{6}$"_s);
    return colour.match(text).hasMatch();
}

// One character as the person sees it (an emoji with its modifiers), of at most 32 bytes.
bool isIcon(const QString &text)
{
    if (text.isEmpty() || text.toUtf8().size() > 32)
        return false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    return finder.toNextBoundary() == text.size();
}

// What a goal write changes, checked: a key whose value is null clears that field, a key that is
// absent keeps it (on a new goal: leaves it out). Names are trimmed to 1–100 characters, the
// description to 500; a target above zero and at most 1e12; a colour "#" and six hex digits;
// an icon one character; a real day; an account the caller sees (else the same NOT_FOUND as for
// any hidden account).
Expected<QJsonObject, FunctionFailure> goalChanges(const CallContext &ctx, const QJsonObject &args)
{
    QJsonObject changes;
    const auto given = [&](const QString &key) { return args.contains(key) && !args.value(key).isNull(); };
    if (given(u"name"_s)) {
        const QString name = args.value(u"name"_s).toString().trimmed();
        if (name.isEmpty() || name.size() > kMaxGoalName)
            return Unexpected(invalidGoal(u"Give the goal a name of up to 100 characters."_s));
        changes.insert(u"name"_s, name);
    }
    if (given(u"targetAmount"_s)) {
        const double target = args.value(u"targetAmount"_s).toDouble();
        if (!std::isfinite(target) || roundCents(target) <= 0 || target > kLargestAmount)
            return Unexpected(invalidGoal(u"Enter a target above zero."_s));
        changes.insert(u"targetAmount"_s, roundCents(target));
    }
    for (const auto &key : {u"color"_s, u"icon"_s, u"description"_s, u"accountId"_s, u"targetDate"_s})
        if (args.contains(key) && args.value(key).isNull())
            changes.insert(key, QJsonValue::Null);
    if (given(u"color"_s)) {
        if (!isColour(args.value(u"color"_s).toString()))
            return Unexpected(invalidGoal(u"Choose one of the colours offered."_s));
        changes.insert(u"color"_s, args.value(u"color"_s).toString());
    }
    if (given(u"icon"_s)) {
        const QString icon = args.value(u"icon"_s).toString();
        if (!icon.isEmpty() && !isIcon(icon))
            return Unexpected(invalidGoal(u"Choose one icon for the goal."_s));
        changes.insert(u"icon"_s, icon.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(icon));
    }
    if (given(u"description"_s)) {
        const QString description = args.value(u"description"_s).toString().trimmed();
        if (description.size() > kMaxText)
            return Unexpected(invalidGoal(u"Keep the description to 500 characters."_s));
        changes.insert(u"description"_s, description.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(description));
    }
    if (given(u"targetDate"_s)) {
        const QDate day = dayOfKey(args.value(u"targetDate"_s).toString());
        if (!day.isValid())
            return Unexpected(refuse(u"INVALID_DATE"_s, u"Choose a real day for the target date."_s));
        changes.insert(u"targetDate"_s, dayKey(day));
    }
    if (given(u"accountId"_s)) {
        const QString account = args.value(u"accountId"_s).toString();
        if (!AccountAccess(ctx).account(account))
            return Unexpected(accountNotFound());
        changes.insert(u"accountId"_s, account);
    }
    return changes;
}

QJsonObject withChanges(QJsonObject goal, const QJsonObject &changes)
{
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value().isNull())
            goal.remove(it.key());
        else
            goal.insert(it.key(), it.value());
    }
    return goal;
}

// A goal that follows an account starts from what the account's other goals leave of its
// balance today, unless that counts: it holds only what comes in from now on.
void followAccount(const CallContext &ctx, QJsonObject &goal)
{
    double baseline = 0;
    const QString account = goal.value(u"accountId"_s).toString();
    if (!goal.value(u"includeExistingBalance"_s).toBool())
        baseline = roundCents(envelopesOf(ctx, {account}).value(account).room());
    goal.insert(u"baselineAmount"_s, baseline);
}

FunctionResult createSavingsGoal(CallContext &ctx, const QJsonObject &args)
{
    if (ctx.db.count(DocumentQuery::from(kSavingsGoals).inHousehold(ctx.householdId)) >= kMostGoals)
        return Unexpected(refuse(u"TOO_MANY_GOALS"_s, u"A household can keep up to 200 goals. Delete one to add another."_s));
    const auto changes = goalChanges(ctx, args);
    if (!changes)
        return Unexpected(changes.error());
    QJsonObject goal = withChanges({{u"householdId"_s, ctx.householdId}, {u"isActive"_s, true}}, *changes);
    // How the goal is funded is chosen once, with an account to follow.
    if (args.contains(u"fundingMode"_s)) {
        if (args.value(u"fundingMode"_s).toString() != u"accountBalance"_s || !goal.contains(u"accountId"_s))
            return Unexpected(invalidGoal(u"Only a goal with a linked account can follow its balance."_s));
        goal.insert(u"fundingMode"_s, u"accountBalance"_s);
        goal.insert(u"includeExistingBalance"_s, args.value(u"includeExistingBalance"_s).toBool());
        followAccount(ctx, goal);
    }
    return QJsonValue(ctx.db.insert(kSavingsGoals, goal));
}

FunctionResult updateSavingsGoal(CallContext &ctx, const QJsonObject &args)
{
    const auto goal = goalFor(ctx, args.value(u"goalId"_s).toString(), true);
    if (!goal)
        return Unexpected(goal.error());
    const auto changes = goalChanges(ctx, args);
    if (!changes)
        return Unexpected(changes.error());
    QJsonObject updated = withChanges(*goal, *changes);
    if (followsBalance(*goal)) {
        if (!updated.contains(u"accountId"_s))
            return Unexpected(invalidGoal(u"A goal that follows an account's balance keeps its account."_s));
        // Moved to another account: it follows that one from now, as a new goal would.
        if (updated.value(u"accountId"_s) != goal->value(u"accountId"_s))
            followAccount(ctx, updated);
    }
    ctx.db.replace(kSavingsGoals, docId(*goal), updated);
    return QJsonValue(QJsonValue::Null);
}

// ---- contribution writes ----

// The amount, day and note of a contribution write, checked; the note trimmed, none when blank.
Expected<QJsonObject, FunctionFailure> contributionFields(const QJsonObject &args)
{
    const double amount = args.value(u"amount"_s).toDouble();
    if (!std::isfinite(amount) || std::abs(amount) > kLargestAmount || roundCents(amount) == 0)
        return Unexpected(refuse(u"INVALID_AMOUNT"_s, u"Enter an amount other than zero."_s));
    const QDate date = dayOfKey(args.value(u"date"_s).toString());
    if (!date.isValid())
        return Unexpected(refuse(u"INVALID_DATE"_s, u"Choose a real day for this contribution."_s));
    QJsonObject fields{{u"amount"_s, roundCents(amount)}, {u"date"_s, dayKey(date)}};
    const QString note = args.value(u"note"_s).toString().trimmed();
    if (note.size() > kMaxText)
        return Unexpected(refuse(u"INVALID_NOTE"_s, u"Keep the note to 500 characters."_s));
    fields.insert(u"note"_s, note.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(note));
    return fields;
}

FunctionFailure goalArchived() { return refuse(u"GOAL_ARCHIVED"_s, u"This goal is archived. Restore it to add money."_s); }

FunctionResult addManualContribution(CallContext &ctx, const QJsonObject &args)
{
    const auto goal = goalFor(ctx, args.value(u"goalId"_s).toString(), true);
    if (!goal)
        return Unexpected(goal.error());
    if (!goal->value(u"isActive"_s).toBool())
        return Unexpected(goalArchived());
    auto fields = contributionFields(args);
    if (!fields)
        return Unexpected(fields.error());
    if (const auto refused = closedContributionMonth(ctx, *goal, {fields->value(u"date"_s).toString()}))
        return Unexpected(*refused);
    QJsonObject doc = withChanges({}, *fields);
    doc.insert(u"householdId"_s, ctx.householdId);
    doc.insert(u"goalId"_s, docId(*goal));
    doc.insert(u"type"_s, u"manual"_s);
    return QJsonValue(ctx.db.insert(kSavingsContributions, doc));
}

// Only hand-entered contributions of a goal the caller sees change here; the others change
// through their transaction.
struct ManualContribution {
    QJsonObject contribution, goal;
};
Expected<ManualContribution, FunctionFailure> writableManualContribution(const CallContext &ctx, const QJsonObject &args)
{
    auto contribution = ctx.ownedForWrite(kSavingsContributions, args.value(u"contributionId"_s).toString());
    if (!contribution)
        return Unexpected(contribution.error());
    auto goal = goalFor(ctx, contribution->value(u"goalId"_s).toString(), true);
    if (!goal)
        return Unexpected(FunctionFailure::notFound());
    if (contribution->value(u"type"_s).toString() != u"manual"_s)
        return Unexpected(refuse(u"NOT_MANUAL"_s, u"This contribution comes from a transaction; change the transaction."_s));
    return ManualContribution{std::move(*contribution), std::move(*goal)};
}

FunctionResult updateContribution(CallContext &ctx, const QJsonObject &args)
{
    const auto found = writableManualContribution(ctx, args);
    if (!found)
        return Unexpected(found.error());
    if (!found->goal.value(u"isActive"_s).toBool())
        return Unexpected(goalArchived());
    const auto fields = contributionFields(args);
    if (!fields)
        return Unexpected(fields.error());
    if (const auto refused = closedContributionMonth(ctx, found->goal, {found->contribution.value(u"date"_s).toString(), fields->value(u"date"_s).toString()}))
        return Unexpected(*refused);
    ctx.db.replace(kSavingsContributions, docId(found->contribution), withChanges(found->contribution, *fields));
    return QJsonValue(QJsonValue::Null);
}

FunctionResult removeContribution(CallContext &ctx, const QJsonObject &args)
{
    const auto found = writableManualContribution(ctx, args);
    if (!found)
        return Unexpected(found.error());
    if (const auto refused = closedContributionMonth(ctx, found->goal, {found->contribution.value(u"date"_s).toString()}))
        return Unexpected(*refused);
    ctx.db.remove(kSavingsContributions, docId(found->contribution));
    return QJsonValue(QJsonValue::Null);
}

} // namespace

// Answers, as the client's savings records read them (amounts in currency units, days
// "yyyy-MM-dd", documents with "_id" and "_creationTime"):
//   getSavingsGoals {includeInactive?: bool} → [goal]: {_id, _creationTime, clerkOrgId, name,
//     description?, targetAmount, currentAmount, accountId?, accountName?, targetDate?, isActive,
//     color?, icon?, percentComplete, contributionCount, fundingMode?, baselineAmount?}
//   getSavingsGoalSummary {} → {totalGoals, activeGoals, totalSaved, totalTarget, goalsReached}
//   getAllContributions {limit?: whole 1–200, 50} → [{_id, _creationTime, amount, type,
//     transactionId?, date, note?, goalId, goalName, goalColor?}], newest first
//   getSavingsGoal {goalId} → {goal: the goal less contributionCount, fundingMode and
//     baselineAmount, contributions: [the contribution less goalId…]}
//   createSavingsGoal {name, targetAmount, color?, icon?, description?, accountId?, targetDate?,
//     fundingMode?: "accountBalance", includeExistingBalance?} → the new goal's id
//   updateSavingsGoal {goalId, and any of the fields above but the two funding ones: null
//     clears, absent keeps} → null
//   deleteSavingsGoal (archives), restoreSavingsGoal, permanentlyDeleteSavingsGoal {goalId} → null
//   addManualContribution {goalId, amount ≠ 0, date, note?} → the new contribution's id
//   updateContribution {contributionId, amount, date, note?: absent clears} → null
//   removeContribution {contributionId} → null
// Refusals carry {code, message}: NOT_FOUND, FORBIDDEN, INVALID_GOAL, INVALID_DATE,
// INVALID_AMOUNT, INVALID_NOTE, INVALID_LIMIT, TOO_MANY_GOALS, GOAL_ARCHIVED, NOT_MANUAL.
void registerSavingsFunctions(FunctionTable &t)
{
    const ArgSpec goalId{u"goalId"_s, ArgKind::String};
    const ArgSpec contributionId{u"contributionId"_s, ArgKind::String};
    const ArgSpec amount{u"amount"_s, ArgKind::Number};
    const ArgSpec date = ArgSpec{u"date"_s, ArgKind::String}.upTo(10);
    // The shapes bound what the body reads; the body words the refusal of a value too long.
    const ArgSpec note = ArgSpec{u"note"_s, ArgKind::String, true}.upTo(1000);
    t.add(u"savingsGoals:getSavingsGoals"_s, textQuery({{u"includeInactive"_s, ArgKind::Boolean, true}}, getSavingsGoals));
    t.add(u"savingsGoals:getSavingsGoalSummary"_s, query({}, getSavingsGoalSummary));
    t.add(u"savingsGoals:getAllContributions"_s, textQuery({{u"limit"_s, ArgKind::Number, true}}, getAllContributions));
    t.add(u"savingsGoals:getSavingsGoal"_s, query({goalId}, getSavingsGoal));
    const auto goalArgs = [](bool creating) {
        return std::vector<ArgSpec>{ArgSpec{u"name"_s, ArgKind::String, !creating}.upTo(200),
                                    {u"targetAmount"_s, ArgKind::Number, !creating},
                                    ArgSpec{u"color"_s, ArgKind::String, true, true}.upTo(7),
                                    ArgSpec{u"icon"_s, ArgKind::String, true, true}.upTo(32),
                                    ArgSpec{u"description"_s, ArgKind::String, true, true}.upTo(1000),
                                    {u"accountId"_s, ArgKind::String, true, true},
                                    ArgSpec{u"targetDate"_s, ArgKind::String, true, true}.upTo(10)};
    };
    std::vector<ArgSpec> createArgs = goalArgs(true), updateArgs = goalArgs(false);
    createArgs.push_back(ArgSpec{u"fundingMode"_s, ArgKind::String, true}.upTo(32));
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
    registerFundingTargetFunctions(t);
    registerAllocationFunctions(t);
}

} // namespace fenlark::localbackend
