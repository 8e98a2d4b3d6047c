#include "localbackend/functions/savings/FundingTargetFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/savings/SavingsGoals.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

using namespace savings;

const QStringList kPlanCadences{u"weekly"_s, u"monthly"_s, u"annual"_s};
const QStringList kPlanBehaviors{u"setAside"_s, u"refill"_s};

// The first day of period `k` of a plan that starts on `start`. Months and years count from the
// first day itself, so a plan from 31 January has its February period start on the 28th and
// its March one on the 31st.
QDate periodStart(const QDate &start, const QString &cadence, qint64 k)
{
    if (cadence == u"weekly"_s)
        return start.addDays(7 * k);
    if (cadence == u"annual"_s)
        return start.addYears(int(k));
    return start.addMonths(int(k));
}

// The period holding `day`, as its index from the plan's start (0 before the plan starts).
qint64 periodIndex(const QDate &start, const QString &cadence, const QDate &day)
{
    if (day <= start)
        return 0;
    qint64 k = 0;
    if (cadence == u"weekly"_s)
        k = start.daysTo(day) / 7;
    else if (cadence == u"annual"_s)
        k = day.year() - start.year();
    else
        k = qint64(day.year() - start.year()) * 12 + (day.month() - start.month());
    while (k > 0 && periodStart(start, cadence, k) > day)
        --k;
    return k;
}

double planPerMonth(double amount, const QString &cadence)
{
    if (cadence == u"weekly"_s)
        return amount * 52 / 12;
    if (cadence == u"annual"_s)
        return amount / 12;
    return amount;
}

FunctionResult getFundingTarget(CallContext &ctx, const QJsonObject &args)
{
    const auto goal = goalFor(ctx, args.value(u"goalId"_s).toString(), false);
    if (!goal)
        return Unexpected(goal.error());
    const QJsonObject plan = goal->value(u"fundingTarget"_s).toObject();
    if (plan.isEmpty())
        return QJsonValue(QJsonValue::Null);
    const double amount = plan.value(u"amount"_s).toDouble();
    const QString cadence = plan.value(u"cadence"_s).toString();
    const QString behavior = plan.value(u"behavior"_s).toString();
    const QDate start = dayOfKey(plan.value(u"startDate"_s).toString());
    const QDate now = savingsToday(ctx);
    const bool notStarted = now < start;
    const qint64 k = periodIndex(start, cadence, now);
    const QDate from = periodStart(start, cadence, k), to = periodStart(start, cadence, k + 1).addDays(-1);
    double funded = 0;
    for (const auto &c : ctx.db.select(contributionsOf(ctx, goal->value(u"_id"_s).toString()).days(dayKey(from), dayKey(to))))
        funded += std::max(0.0, c.value(u"amount"_s).toDouble());
    funded = roundCents(funded);
    double remaining = amount - funded;
    if (behavior == u"refill"_s)
        remaining = amount - progressOf(ctx, {*goal}).value(goal->value(u"_id"_s).toString()).current;
    remaining = roundCents(std::max(0.0, remaining));
    const double preview = notStarted ? 0.0 : remaining;
    return QJsonValue(QJsonObject{{u"amount"_s, amount},
                                  {u"cadence"_s, cadence},
                                  {u"behavior"_s, behavior},
                                  {u"startDate"_s, dayKey(start)},
                                  {u"periodStart"_s, dayKey(from)},
                                  {u"periodEnd"_s, dayKey(to)},
                                  {u"remaining"_s, remaining},
                                  {u"fundedThisPeriod"_s, funded},
                                  {u"monthlyEquivalent"_s, roundCents(planPerMonth(amount, cadence))},
                                  {u"notStarted"_s, notStarted},
                                  {u"previewContribution"_s, preview},
                                  {u"remainingAfterPreview"_s, roundCents(remaining - preview)}});
}

FunctionFailure invalidPlan(const QString &sentence) { return refuse(u"INVALID_PLAN"_s, sentence); }

FunctionResult saveFundingTarget(CallContext &ctx, const QJsonObject &args)
{
    const auto goal = goalFor(ctx, args.value(u"goalId"_s).toString(), true);
    if (!goal)
        return Unexpected(goal.error());
    const QString id = goal->value(u"_id"_s).toString();
    const QJsonValue target = args.value(u"target"_s);
    if (target.isNull()) {
        QJsonObject updated = *goal;
        updated.remove(u"fundingTarget"_s);
        ctx.db.replace(kSavingsGoals, id, updated);
        return QJsonValue(QJsonValue::Null);
    }
    const QJsonObject plan = target.toObject();
    const double amount = plan.value(u"amount"_s).toDouble();
    if (!std::isfinite(amount) || roundCents(amount) <= 0 || amount > kLargestAmount)
        return Unexpected(invalidPlan(u"Enter an amount above zero to save each period."_s));
    const QString cadence = plan.value(u"cadence"_s).toString();
    if (!kPlanCadences.contains(cadence))
        return Unexpected(invalidPlan(u"Choose weekly, monthly or annually."_s));
    QString behavior = plan.value(u"behavior"_s).toString();
    if (!kPlanBehaviors.contains(behavior))
        return Unexpected(invalidPlan(u"Choose how the plan saves."_s));
    // A goal that follows its account's balance can only be topped up to the amount.
    if (followsBalance(*goal))
        behavior = u"refill"_s;
    const QDate start = dayOfKey(plan.value(u"startDate"_s).toString());
    if (!start.isValid())
        return Unexpected(refuse(u"INVALID_DATE"_s, u"Choose a real day for the first period."_s));
    ctx.db.patch(kSavingsGoals, id,
                 {{u"fundingTarget"_s, QJsonObject{{u"amount"_s, roundCents(amount)}, {u"cadence"_s, cadence},
                                                   {u"behavior"_s, behavior}, {u"startDate"_s, dayKey(start)}}}});
    return QJsonValue(QJsonValue::Null);
}

} // namespace

// fundingTargets:get {goalId} → null for a goal without a plan, else {amount, cadence: "weekly" |
//   "monthly" | "annual", behavior: "setAside" | "refill", startDate, periodStart, periodEnd (the
//   period holding today, both days in it; the first period before the plan starts),
//   remaining (what the period still needs: the amount less what positive contributions put in
//   it, or for "refill" the amount less what the goal holds; never below 0), fundedThisPeriod,
//   monthlyEquivalent, notStarted, previewContribution (what would fund the period now: the
//   remaining amount, 0 before the start), remainingAfterPreview}
// fundingTargets:save {goalId, target: {amount, cadence, behavior, startDate} | null (removes the
//   plan)} → null; refusals INVALID_PLAN, INVALID_DATE, NOT_FOUND, FORBIDDEN.
void registerFundingTargetFunctions(FunctionTable &t)
{
    const ArgSpec goalId{u"goalId"_s, ArgKind::String};
    const ArgSpec target = ArgSpec{u"target"_s, ArgKind::Object, false, true}.with({
        {u"amount"_s, ArgKind::Number},
        ArgSpec{u"cadence"_s, ArgKind::String}.upTo(16),
        ArgSpec{u"behavior"_s, ArgKind::String}.upTo(16),
        ArgSpec{u"startDate"_s, ArgKind::String}.upTo(10),
    });
    t.add(u"fundingTargets:get"_s, query({goalId}, getFundingTarget));
    t.add(u"fundingTargets:save"_s, writeMutation({goalId, target}, saveFundingTarget));
}

} // namespace fenlark::localbackend
