/*
 * Stores a category's monthly budget and its carry-over policy, and works out what a month has
 * available once the balances of earlier months are brought in. The registered mutation and
 * setBudgetAsCaller both run setBudget, which finishes its checks, closed months included, before
 * its first write. No carried balance is stored: summaryOf derives it on each read from budgets,
 * policy and spending, so a change to an old budget shows in the later months it reaches. Lookups
 * by category go through scoped, which keeps joint documents and the caller's personal ones apart.
 */
#include "localbackend/functions/categories/BudgetWrite.h"
#include "localbackend/functions/categories/CategoryFunctions.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

namespace budgetfns {

using namespace categories;

// How many months back a carry-over is followed; an older effective month starts from nothing.
constexpr int kMaxLookbackMonths = 12;

// A budget is a finite amount; anything else is none.
double cents(double v)
{
    // Tested after rounding, so a value that stops being finite while it is rounded also becomes
    // 0.
    const double r = roundCents(v);
    return std::isfinite(r) ? r : 0.0;
}

// "joint" or "personal"; anything else is none.
std::optional<bool> personalScope(const QJsonObject &args)
{
    // A scope that is left out, or is not a string, reads as joint; only some other string gives
    // nothing.
    const QString scope = args.value(u"scope"_s).toString(u"joint"_s);
    if (scope == u"joint"_s)
        return false;
    if (scope == u"personal"_s)
        return true;
    return std::nullopt;
}

// Matching the scope alone is not enough: another member's personal budget is personal too, and
// only isVisibleBudget keeps it out.
bool sameScope(const CallContext &ctx, const QJsonObject &doc, bool personal)
{
    return isPersonal(doc) == personal && isVisibleBudget(ctx, doc);
}

// The caller's documents of `table` for the category in the scope, through the category index,
// of the months from `first` to `last` (either may be empty).
QList<QJsonObject> scoped(const CallContext &ctx, const QString &table, const QString &categoryId, bool personal,
                          const QString &first = {}, const QString &last = {})
{
    DocumentQuery query = ctx.inHousehold(table).where(DocumentKey::Category, categoryId);
    if (!first.isEmpty() || !last.isEmpty())
        query.days(first, last);
    QList<QJsonObject> docs = ctx.db.select(query);
    // The query narrows by household, category and month only; scope and owner are sorted out
    // here, on the documents already read.
    docs.removeIf([&](const QJsonObject &d) { return !sameScope(ctx, d, personal); });
    return docs;
}

// The fields that mark a new document's scope. A joint one gets none, which works because
// isPersonal takes a missing scope as joint. A personal one needs the caller's identity to be set,
// as its user id is read here.
QJsonObject scopeFields(const CallContext &ctx, bool personal)
{
    if (!personal)
        return {};
    return {{u"scope"_s, u"personal"_s}, {u"userId"_s, ctx.identity->userId}};
}

// Whether the policy brings anything into `month`: it is enabled and starts in that month or
// before. An empty policy carries nothing.
bool carries(const QJsonObject &policy, const QDate &month)
{
    const auto effective = monthOf(policy.value(u"effectiveMonth"_s).toString());
    return policy.value(u"enabled"_s).toBool() && effective && *effective <= month;
}

// What a closed month keeps of the budgets: its own, and the carry-over into it, which a budget
// of the year before brings (while a carry-over runs) and a carry-over's terms reach from its
// first month on.
std::optional<FunctionFailure> closedMonthReached(const CallContext &ctx, const QString &month, bool budgetChanges,
                                                  const QJsonObject &policyNow, const QJsonObject &policySent)
{
    // Two changes are looked at in turn: the budget's amount, then the policy's terms. An empty
    // policySent means the call leaves the policy alone. The month must have passed monthOf
    // already, since its result is used below without a test.
    const SealedMonths sealed = ctx.sealedMonths();
    if (budgetChanges) {
        if (auto refused = sealed.refuseBudget(month, u"its budgets stay as they were"_s))
            return refused;
        const QDate first = *monthOf(month);
        // The policy that will hold after the write decides, so a sent one goes before the stored
        // one. summaryOf looks back 12 months, so a budget of 2024-03 enters the carry-overs of
        // 2024-04 to 2025-03: the next month and the 11 after it, hence the limit less one.
        if (carries(policySent.isEmpty() ? policyNow : policySent, first))
            if (auto refused = sealed.refuseCarryOver(monthKey(first.addMonths(1)), kMaxLookbackMonths - 1,
                                                      u"a budget carried into it stays as it was"_s))
                return refused;
    }
    // The opening balance is compared after rounding, as it is stored, so sending the same policy
    // again is no change and is not refused over a closed month.
    const auto terms = [](const QJsonObject &p) {
        return std::tuple(p.value(u"enabled"_s).toBool(), p.value(u"effectiveMonth"_s).toString(), cents(p.value(u"openingBalance"_s).toDouble()));
    };
    if (policySent.isEmpty() || (!policyNow.isEmpty() && terms(policyNow) == terms(policySent)))
        return std::nullopt;
    // Terms that carry nothing, before and after, reach no month.
    if (!policySent.value(u"enabled"_s).toBool() && !policyNow.value(u"enabled"_s).toBool())
        return std::nullopt;
    // Moving a start changes the months from the earlier of the two on: from 2025-03 to 2025-06
    // also takes the carry-over out of March to May. Month keys are year first with fixed width,
    // so the smaller text is the earlier month.
    QString from = policySent.value(u"effectiveMonth"_s).toString();
    if (policyNow.value(u"enabled"_s).toBool())
        from = std::min(from, policyNow.value(u"effectiveMonth"_s).toString());
    return sealed.refuseCarryOver(from, -1, u"its carry-over stays as it was"_s);
}

// Sets the budget of one category, month and scope, adding or replacing its carry-over policy when
// one is sent. Each refusal returns before the first write, so a refused call leaves both tables
// as they were.
FunctionResult setBudget(CallContext &ctx, const QJsonObject &args)
{
    const auto category = ctx.owned(kCategories, args.value(u"categoryId"_s).toString());
    if (!category)
        return Unexpected(FunctionFailure::notFound(u"This category does not exist."_s));
    const QString categoryId = category->value(u"_id"_s).toString();
    const QString month = args.value(u"month"_s).toString();
    if (!monthOf(month))
        return Unexpected(refuse(u"INVALID_MONTH"_s, u"Pick a real month."_s));
    // Zero is a valid budget and differs from having none: it is stored as a document of its own.
    const QJsonValue amount = args.value(u"amount"_s);
    if (!isSaneAmount(amount) || amount.toDouble() < 0)
        return Unexpected(refuse(u"INVALID_AMOUNT"_s, u"A budget is an amount from 0 to a trillion."_s));
    const auto personal = personalScope(args);
    if (!personal)
        return Unexpected(refuse(u"INVALID_SCOPE"_s, u"A budget is the household's or your own."_s));
    // Stays empty when no policy is sent. closedMonthReached and the write below both read
    // emptiness as "leave the stored policy alone", so a sent policy has to fill it.
    QJsonObject policy;
    if (args.contains(u"rolloverPolicy"_s)) {
        const QJsonObject given = args.value(u"rolloverPolicy"_s).toObject();
        const QString effective = given.value(u"effectiveMonth"_s).toString();
        // Asked for explicitly because toBool would read a wrong type as false and quietly switch
        // the carry-over off.
        if (!given.value(u"enabled"_s).isBool())
            return Unexpected(FunctionFailure::invalidArguments(u"Value does not match validator.\nPath: .rolloverPolicy.enabled"_s));
        if (!monthOf(effective))
            return Unexpected(refuse(u"INVALID_MONTH"_s, u"Pick a real month for the carry-over to start."_s));
        if (!isSaneAmount(given.value(u"openingBalance"_s)))
            return Unexpected(refuse(u"INVALID_AMOUNT"_s, u"The opening balance must be at most a trillion either way."_s));
        policy = {{u"enabled"_s, given.value(u"enabled"_s).toBool()}, {u"effectiveMonth"_s, effective},
                  {u"openingBalance"_s, cents(given.value(u"openingBalance"_s).toDouble())}};
    }
    // Rounded before it is compared and stored. Saving the amount a month already has therefore
    // counts as no budget change, even if the month is closed; a first budget counts as one even
    // at 0.
    const double value = cents(amount.toDouble());
    const auto budgets = scoped(ctx, kBudgets, categoryId, *personal, month, month);
    // Without a month range: a policy belongs to the category and scope as a whole, and its
    // effective month is only one of its fields.
    const auto policies = scoped(ctx, kBudgetRolloverPolicies, categoryId, *personal);
    if (const auto refused = closedMonthReached(ctx, month, budgets.isEmpty() || cents(budgets.first().value(u"amount"_s).toDouble()) != value,
                                                policies.isEmpty() ? QJsonObject() : policies.first(), policy))
        return Unexpected(*refused);
    if (!budgets.isEmpty()) {
        ctx.db.patch(kBudgets, budgets.first().value(u"_id"_s).toString(), {{u"amount"_s, value}});
    } else {
        QJsonObject doc = scopeFields(ctx, *personal);
        doc.insert(u"householdId"_s, ctx.householdId);
        doc.insert(u"categoryId"_s, categoryId);
        doc.insert(u"month"_s, month);
        doc.insert(u"amount"_s, value);
        ctx.db.insert(kBudgets, doc);
    }
    // A sent policy replaces all three terms at once, so a patch cannot leave an old start month
    // beside a new opening balance.
    if (!policy.isEmpty()) {
        if (!policies.isEmpty()) {
            ctx.db.patch(kBudgetRolloverPolicies, policies.first().value(u"_id"_s).toString(), policy);
        } else {
            QJsonObject doc = scopeFields(ctx, *personal);
            for (auto it = policy.begin(); it != policy.end(); ++it)
                doc.insert(it.key(), it.value());
            doc.insert(u"householdId"_s, ctx.householdId);
            doc.insert(u"categoryId"_s, categoryId);
            ctx.db.insert(kBudgetRolloverPolicies, doc);
        }
    }
    return QJsonValue(QJsonValue::Null);
}

// The carry-over of one category and scope in `month`: the opening balance comes in at the
// effective month, then each month brings in the one before's closing balance, followed back at
// most a year.
QJsonObject summaryOf(const CallContext &ctx, const QJsonObject &category, bool personal, const std::optional<QJsonObject> &policy,
                      const QDate &month)
{
    const QString categoryId = category.value(u"_id"_s).toString();
    const QString key = monthKey(month);
    const bool enabled = policy && policy->value(u"enabled"_s).toBool();
    const auto effective = policy ? monthOf(policy->value(u"effectiveMonth"_s).toString()) : std::nullopt;
    const double opening = policy ? cents(policy->value(u"openingBalance"_s).toDouble()) : 0.0;
    const bool isEffective = enabled && effective && *effective <= month;
    // The walk starts at the effective month or 12 months back, whichever is later. For 2025-06, a
    // policy from 2025-04 starts there, while one from 2024-01 starts at 2024-06. Without an
    // effective policy it starts at the month itself, so only that month is read.
    const QDate start = isEffective ? std::max(*effective, month.addMonths(-kMaxLookbackMonths)) : month;
    std::map<QString, double> base;
    // Should a month have several budgets, the first usable one counts and the rest are left out,
    // not added up.
    for (const auto &b : scoped(ctx, kBudgets, categoryId, personal, monthKey(start), key))
        if (isSaneAmount(b.value(u"amount"_s)) && !base.count(b.value(u"month"_s).toString()))
            base[b.value(u"month"_s).toString()] = b.value(u"amount"_s).toDouble();
    // Read once for the whole span, so the loop below needs no query of its own for each month.
    const auto spent = monthlySpent(ctx, category, personal, monthKey(start), key);
    const auto of = [](const std::map<QString, double> &m, const QString &k) {
        const auto it = m.find(k);
        return it == m.end() ? 0.0 : it->second;
    };
    // The opening balance belongs to the effective month alone. When the walk is cut short at 12
    // months, that month lies before the start and the carry begins at 0.
    double carry = isEffective && start == *effective ? opening : 0.0;
    int lookback = 0;
    // Each pass closes one month, and overspending carries on as a negative. With an opening
    // balance of 50 in April, a budget of 200 and 180 spent leave 70; in May 200 and 230 leave 40,
    // which is June's carry-in. Rounding at each step keeps fractions of a cent from building up.
    // A policy that starts in `month` itself makes no pass and brings in just the opening balance.
    for (QDate m = start; m < month; m = m.addMonths(1), ++lookback)
        carry = cents(carry + of(base, monthKey(m)) - of(spent, monthKey(m)));
    const double carryIn = isEffective ? carry : 0.0;
    const double baseBudget = cents(of(base, key)), actual = cents(of(spent, key));
    const double available = cents(baseBudget + carryIn);
    // Without a policy the summary is still complete: an empty policyId, the asked month as
    // effectiveMonth and nothing carried. lookbackMonths is the number of months actually walked,
    // 0 to 12.
    return {{u"policyId"_s, policy ? policy->value(u"_id"_s).toString() : QString()},
            {u"categoryId"_s, categoryId},
            {u"categoryName"_s, category.value(u"name"_s).toString()},
            {u"scope"_s, personal ? u"personal"_s : u"joint"_s},
            {u"month"_s, key},
            {u"effectiveMonth"_s, effective ? monthKey(*effective) : key},
            {u"policyEnabled"_s, enabled},
            {u"isEffective"_s, isEffective},
            {u"openingBalance"_s, opening},
            {u"baseBudget"_s, baseBudget},
            {u"carryIn"_s, carryIn},
            {u"available"_s, available},
            {u"actualExpense"_s, actual},
            {u"closingBalance"_s, cents(available - actual)},
            {u"lookbackMonths"_s, double(lookback)},
            {u"maxLookbackMonths"_s, double(kMaxLookbackMonths)}};
}

// With a categoryId the answer is exactly one summary, policy or not. Without one it lists only
// categories that have a policy, and each policy's own scope is used instead of the scope
// argument, which is still checked.
FunctionResult getMonthlySummary(CallContext &ctx, const QJsonObject &args)
{
    const auto month = monthOf(args.value(u"month"_s).toString());
    if (!month)
        return Unexpected(refuse(u"INVALID_MONTH"_s, u"Pick a real month."_s));
    const auto personal = personalScope(args);
    if (!personal)
        return Unexpected(refuse(u"INVALID_SCOPE"_s, u"A budget is the household's or your own."_s));
    QJsonArray out;
    if (args.contains(u"categoryId"_s)) {
        const auto category = ctx.owned(kCategories, args.value(u"categoryId"_s).toString());
        if (!category)
            return Unexpected(FunctionFailure::notFound(u"This category does not exist."_s));
        const auto policies = scoped(ctx, kBudgetRolloverPolicies, category->value(u"_id"_s).toString(), *personal);
        out.append(summaryOf(ctx, *category, *personal, policies.isEmpty() ? std::nullopt : std::optional(policies.first()), *month));
        return QJsonValue(out);
    }
    // The month's feed: every policy the caller may see, joint and the caller's own.
    for (const auto &policy : ctx.householdDocs(kBudgetRolloverPolicies)) {
        if (!isVisibleBudget(ctx, policy))
            continue;
        // A policy whose category cannot be found for this household is passed over, so it does
        // not fail the whole feed.
        const auto category = ctx.owned(kCategories, policy.value(u"categoryId"_s).toString());
        if (category)
            out.append(summaryOf(ctx, *category, isPersonal(policy), policy, *month));
    }
    return QJsonValue(out);
}

} // namespace budgetfns

} // namespace

namespace categories {
FunctionResult setBudgetAsCaller(CallContext &ctx, const QJsonObject &args) { return budgetfns::setBudget(ctx, args); }

// Budget plus carry-in, before the month's own spending is taken off. It goes below zero when
// earlier overspending outweighs the budget.
double availableBudget(const CallContext &ctx, const QJsonObject &category, bool personal, const QDate &month)
{
    const auto policies = budgetfns::scoped(ctx, kBudgetRolloverPolicies, category.value(u"_id"_s).toString(), personal);
    return budgetfns::summaryOf(ctx, category, personal, policies.isEmpty() ? std::nullopt : std::optional(policies.first()), month)
        .value(u"available"_s)
        .toDouble();
}
} // namespace categories

void registerBudgetFunctions(FunctionTable &t)
{
    using namespace budgetfns;
    const ArgSpec month{u"month"_s, ArgKind::String};
    const ArgSpec scope{u"scope"_s, ArgKind::String, true};
    // The policy may be left out. The flag true marks an optional argument; the policy's three
    // fields carry no such flag.
    t.add(u"budgets:setBudget"_s,
          writeMutation({{u"categoryId"_s, ArgKind::String}, month, {u"amount"_s, ArgKind::Number},
                         ArgSpec{u"rolloverPolicy"_s, ArgKind::Object, true}.with({{u"enabled"_s, ArgKind::Boolean},
                                                                                     {u"effectiveMonth"_s, ArgKind::String},
                                                                                     {u"openingBalance"_s, ArgKind::Number}}), scope},
                        setBudget));
    t.add(u"budgetRollovers:getMonthlySummary"_s,
          query({month, {u"categoryId"_s, ArgKind::String, true}, scope}, getMonthlySummary));
}

} // namespace fenlark::localbackend
