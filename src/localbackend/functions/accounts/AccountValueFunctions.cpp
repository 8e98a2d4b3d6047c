/*
 * Serves one account's balance trend, its transaction count and the values recorded for it, and
 * lets a caller record or delete such a value. Each function first resolves the account through
 * the caller's access and stops with a not-found failure if that fails. The trend replays
 * transactions and recorded values through a BalanceFold, so a value written here replaces the
 * running balance from the end of its day on. Both writes make all their checks, the closed-month
 * one included, before they touch the store.
 */
#include "localbackend/functions/accounts/AccountFunctionGroups.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountBalances.h"
#include "localbackend/functions/accounts/BalanceBuckets.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::accounts {

namespace {

// Both the page size of the list and the limit on recording, so an account filled up to the limit
// still lists in full.
constexpr int kMaxValuesPerAccount = 2000;
// Applies to the absolute value, so it bounds negative values as well. It is 1e14 in cents, which
// a double still holds exactly.
constexpr double kLargestValue = 1e12;

// Walks the range's days in order, moving one fold forward and reading the balance at each of
// them.
FunctionResult getAccountDetailTrend(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    const QString range = args.value(u"range"_s).toString();
    const QDate asOf = clockDay(ctx);
    // Tests the range before any history is read. The account's first day is not known yet, so
    // today stands in for it.
    if (!bucketsOf(range, asOf, asOf, true))
        return unknownRange();
    const QString id = idOf(*account);
    BalanceFold fold({*account});
    fold.feed(sums::dayTotals(ctx.db, ctx.inHousehold(kTransactions).where(DocumentKey::Account, id), dayKey(asOf)),
              valueMarks(ctx, id, dayKey(asOf)));
    // The start day may come from the first transaction or value held by the fold, so the fold
    // must be fed before this call.
    const QString start = startDays({*account}, fold).value(id);
    const Buckets buckets = *bucketsOf(range, asOf, dayOfKey(start), true);
    QJsonArray points;
    double first = 0, last = 0;
    for (const QDate &d : buckets.days) {
        const QString key = dayKey(d);
        // Runs for skipped days too: changes are taken in once, in day order, and carry over to
        // the next point.
        fold.advance(key);
        // Day keys compare as text in calendar order. Days before the account has a balance give
        // no point, and an account without a start day gets an empty trend.
        if (start.isEmpty() || start > key)
            continue;
        // The fold was built from this one account, so its index is 0.
        last = roundCents(fold.balance(0));
        if (points.isEmpty())
            first = last;
        points.append(QJsonObject{{u"bucketKey"_s, key}, {u"label"_s, bucketLabel(d, buckets.monthly)}, {u"balance"_s, last}});
    }
    // Dividing by the absolute value keeps the sign meaning up or down for negative balances: from
    // -200 to -150 is 50 / 200, so +25. A first balance of 0 has no percentage and gives 0, as
    // does an empty trend.
    const double delta = first != 0 ? roundCents((last - first) / std::abs(first) * 100.0) : 0.0;
    return QJsonValue(QJsonObject{{u"points"_s, points}, {u"deltaPercent"_s, delta}});
}

FunctionResult getAccountTransactionCount(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    return QJsonValue(double(ctx.db.count(ctx.inHousehold(kTransactions).where(DocumentKey::Account, idOf(*account)))));
}

// ---- recorded values ----

QJsonObject publicValue(const QJsonObject &v)
{
    // The stored row's householdId and accountId are left out.
    return {{u"_id"_s, v.value(u"_id"_s)}, {u"date"_s, v.value(u"date"_s)}, {u"value"_s, v.value(u"value"_s)},
            {u"source"_s, v.value(u"source"_s)}};
}

// Only an account valued as a whole keeps recorded values.
bool takesValues(const QJsonObject &account)
{
    const QString type = account.value(u"type"_s).toString();
    return type == u"Asset"_s || type == u"Investment"_s || type == u"Loan"_s;
}

FunctionResult listAccountValues(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    const auto page = ctx.db.page(ctx.inHousehold(kAccountValues).where(DocumentKey::Account, idOf(*account)), kMaxValuesPerAccount);
    QJsonArray out;
    for (const auto &v : page.rows)
        out.append(publicValue(v));
    return QJsonValue(out);
}

// Writes at most one row: it patches the value already held for that day or inserts a new one.
FunctionResult recordAccountValue(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    if (!takesValues(*account))
        return Unexpected(refuse(u"NOT_VALUED"_s, u"Only assets, investments and loans keep recorded values."_s));
    const double value = args.value(u"value"_s).toDouble();
    // NaN compares false with any limit, so the finite test is needed besides the range test.
    // Exactly 1e12 is accepted.
    if (!std::isfinite(value) || std::abs(value) > kLargestValue)
        return Unexpected(refuse(u"INVALID_VALUE"_s, u"Enter a value of at most a trillion."_s));
    const QDate day = dayOfKey(args.value(u"date"_s).toString());
    if (!day.isValid())
        return Unexpected(refuse(u"INVALID_DATE"_s, u"Pick a real day for this value."_s));
    // Today itself is allowed.
    if (day > clockDay(ctx))
        return Unexpected(refuse(u"FUTURE_DATE"_s, u"A value can't be recorded for a day that hasn't come yet."_s));
    const QString id = idOf(*account);
    // The key is rebuilt from the parsed day, so the lookup, the closed-month check and the stored
    // date all use the same form.
    const QString key = dayKey(day);
    // Stands before both write paths, since replacing a value changes a closed month as much as
    // adding one.
    if (const auto refused = ctx.sealedMonths().refuseDay(id, key, u"its values stay as they were"_s))
        return Unexpected(*refused);
    // One value a day: a second one for the same day replaces it.
    const auto sameDay = ctx.db.select(ctx.inHousehold(kAccountValues).where(DocumentKey::Account, id).days(key, key));
    const double cents = roundCents(value);
    // Comes before the limit check because a replacement adds no row: an account with 2,000 values
    // can still correct one of them.
    if (!sameDay.isEmpty()) {
        ctx.db.patch(kAccountValues, idOf(sameDay.first()), {{u"value"_s, cents}, {u"source"_s, u"manual"_s}});
        return QJsonValue(QJsonValue::Null);
    }
    if (ctx.db.count(ctx.inHousehold(kAccountValues).where(DocumentKey::Account, id)) >= kMaxValuesPerAccount)
        return Unexpected(refuse(u"TOO_MANY_VALUES"_s, u"This account already keeps 2,000 values; delete old ones first."_s));
    ctx.db.insert(kAccountValues, {{u"householdId"_s, ctx.householdId}, {u"accountId"_s, id}, {u"date"_s, key},
                            {u"value"_s, cents}, {u"source"_s, u"manual"_s}});
    return QJsonValue(QJsonValue::Null);
}

// The account is reached through the stored value. A value on an account the caller may not see
// gets the same answer as one that does not exist.
FunctionResult deleteAccountValue(CallContext &ctx, const QJsonObject &args)
{
    const auto value = ctx.owned(kAccountValues, args.value(u"valueId"_s).toString());
    const auto account = value ? AccountAccess(ctx).account(value->value(u"accountId"_s).toString()) : std::nullopt;
    if (!value || !account)
        return Unexpected(FunctionFailure::notFound(u"This value does not exist."_s));
    // The count includes the value about to go, so 1 means it is the last. Investments and loans
    // may lose their last value; their balance then falls back to the opening balance plus the
    // transactions.
    if (account->value(u"type"_s).toString() == u"Asset"_s
        && ctx.db.count(ctx.inHousehold(kAccountValues).where(DocumentKey::Account, idOf(*account))) <= 1)
        return Unexpected(refuse(u"LAST_VALUE"_s, u"An asset keeps at least one value; record a new one before deleting this."_s));
    // Checks the day stored with the value, since the caller sends only its id.
    if (const auto refused = ctx.sealedMonths().refuseDay(idOf(*account), value->value(u"date"_s).toString(), u"its values stay as they were"_s))
        return Unexpected(*refused);
    ctx.db.remove(kAccountValues, idOf(*value));
    return QJsonValue(QJsonValue::Null);
}

} // namespace

void registerAccountValueFunctions(FunctionTable &t)
{
    const ArgSpec accountId{u"accountId"_s, ArgKind::String};
    t.add(u"accounts:getAccountDetailTrend"_s, query({accountId, {u"range"_s, ArgKind::String}}, getAccountDetailTrend));
    t.add(u"accounts:getAccountTransactionCount"_s, query({accountId}, getAccountTransactionCount));
    t.add(u"accountValues:listAccountValues"_s, query({accountId}, listAccountValues));
    t.add(u"accountValues:recordAccountValue"_s,
          writeMutation({accountId, {u"value"_s, ArgKind::Number}, {u"date"_s, ArgKind::String}}, recordAccountValue));
    t.add(u"accountValues:deleteAccountValue"_s, writeMutation({{u"valueId"_s, ArgKind::String}}, deleteAccountValue));
}

} // namespace fenlark::localbackend::accounts
