#include "localbackend/functions/debt/DebtWrites.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountFunctions.h"
#include "localbackend/functions/debt/DebtChecks.h"
#include "localbackend/functions/debt/HouseholdDebts.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {


FunctionResult addDebt(CallContext &ctx, const QJsonObject &args)
{
    auto fields = debtchecks::debtFields(args);
    if (!fields)
        return Unexpected(fields.error());
    if (ctx.db.count(DocumentQuery::from(kDebts).inHousehold(ctx.householdId)) >= debtchecks::kDebtsMost)
        return Unexpected(refuse(u"TOO_MANY_DEBTS"_s, u"A household keeps at most 200 debts."_s));
    QJsonObject doc = *fields;
    if (args.contains(u"accountId"_s)) {
        const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
        if (!account)
            return Unexpected(accountNotFound());
        if (account->value(u"type"_s).toString() == u"Asset"_s)
            return Unexpected(refuse(u"INVALID_ACCOUNT"_s, u"A debt can't be linked to an asset account."_s));
        const QString accountId = account->value(u"_id"_s).toString();
        // A second debt on the account would count what it owes twice.
        for (const auto &d : ctx.householdDocs(kDebts))
            if (d.value(u"isActive"_s).toBool() && d.value(u"accountId"_s).toString() == accountId)
                return Unexpected(refuse(u"ACCOUNT_HAS_DEBT"_s, u"%1 already has a debt: edit that one instead."_s.arg(
                                                                   account->value(u"name"_s).toString())));
        // Every read takes a linked debt's balance from its account: one sent would never show.
        if (fields->contains(u"currentBalance"_s))
            return Unexpected(refuse(u"BALANCE_FROM_ACCOUNT"_s, u"This debt's balance comes from %1: change it in Accounts."_s.arg(
                                                                    account->value(u"name"_s).toString())));
        // The row keeps what the account owes now, as a linked debt's stored balance does.
        const auto balances = accountBalances(ctx, {*account});
        doc.insert(u"currentBalance"_s, roundCents(owedOn(*account, balances.value(accountId))));
        doc.insert(u"accountId"_s, accountId);
    } else if (!fields->contains(u"currentBalance"_s)) {
        return Unexpected(refuse(u"INVALID_AMOUNT"_s, u"Enter the debt's current balance."_s));
    }
    if (doc.value(u"notes"_s).toString().isEmpty())
        doc.remove(u"notes"_s);
    doc.insert(u"householdId"_s, ctx.householdId);
    doc.insert(u"isActive"_s, true);
    doc.insert(u"sourceType"_s, u"manual"_s);
    return QJsonValue(ctx.db.insert(kDebts, doc));
}

// The field keys that no longer hold once the person entered the field: an estimate the form
// showed is confirmed by saving it, a missing figure by entering one.
QJsonArray without(const QJsonArray &list, const QSet<QString> &fields)
{
    QJsonArray out;
    for (const auto &v : list)
        if (!fields.contains(v.toString()))
            out.append(v);
    return out;
}

FunctionResult updateDebt(CallContext &ctx, const QJsonObject &args)
{
    const auto debt = ctx.owned(kDebts, args.value(u"debtId"_s).toString());
    if (!debt)
        return Unexpected(debtchecks::debtNotFound());
    auto fields = debtchecks::debtFields(args);
    if (!fields)
        return Unexpected(fields.error());
    if (fields->contains(u"type"_s) && !debt->value(u"accountId"_s).toString().isEmpty())
        return Unexpected(refuse(u"INVALID_TYPE"_s, u"A debt linked to an account keeps its type."_s));
    // Every read takes a linked debt's balance from its account: one stored here would never show.
    if (fields->contains(u"currentBalance"_s) && !debt->value(u"accountId"_s).toString().isEmpty()) {
        const auto account = AccountAccess(ctx).account(debt->value(u"accountId"_s).toString());
        const QString name = account ? account->value(u"name"_s).toString() : u"its account"_s;
        return Unexpected(refuse(u"BALANCE_FROM_ACCOUNT"_s,
                                 u"This debt's balance comes from %1: change it in Accounts."_s.arg(name)));
    }
    QJsonObject patch = *fields;
    // Cleared notes go.
    if (patch.contains(u"notes"_s) && patch.value(u"notes"_s).toString().isEmpty())
        patch.insert(u"notes"_s, QJsonValue::Null);
    QSet<QString> entered, changed;
    for (const QString &key : {u"interestRate"_s, u"minimumPayment"_s, u"paymentDueDay"_s, u"currentBalance"_s, u"originalBalance"_s})
        if (fields->contains(key)) {
            entered.insert(key);
            if (fields->value(key).toDouble() != debt->value(key).toDouble() || !debt->contains(key))
                changed.insert(key);
        }
    if (debt->contains(u"estimatedFields"_s))
        patch.insert(u"estimatedFields"_s, without(debt->value(u"estimatedFields"_s).toArray(), entered));
    if (debt->contains(u"missingFields"_s)) {
        // A payment above 0 is a payment, whatever it was before.
        if (fields->value(u"minimumPayment"_s).toDouble() > 0)
            changed.insert(u"minimumPayment"_s);
        patch.insert(u"missingFields"_s, without(debt->value(u"missingFields"_s).toArray(), changed));
    }
    ctx.db.patch(kDebts, debt->value(u"_id"_s).toString(), patch);
    return QJsonValue(QJsonValue::Null);
}

FunctionResult deleteDebt(CallContext &ctx, const QJsonObject &args)
{
    const auto debt = ctx.owned(kDebts, args.value(u"debtId"_s).toString());
    if (!debt)
        return Unexpected(debtchecks::debtNotFound());
    ctx.db.patch(kDebts, debt->value(u"_id"_s).toString(), {{u"isActive"_s, false}});
    return QJsonValue(QJsonValue::Null);
}

// A payment is logged on its debt. A balance kept by hand drops by the principal entered, or by
// the whole payment without a breakdown; a debt on an account owes what the account does, so a
// loan's or a synced account's payment is only logged and any other account's is refused.
FunctionResult recordDebtPayment(CallContext &ctx, const QJsonObject &args)
{
    const auto owned = ctx.owned(kDebts, args.value(u"debtId"_s).toString());
    if (!owned)
        return Unexpected(debtchecks::debtNotFound());
    if (auto refused = debtchecks::payment(args))
        return Unexpected(*refused);
    const QJsonObject debt = debts::withAccounts(ctx, {*owned}).first();
    const QJsonObject account = debt.value(u"linkedAccount"_s).toObject();
    const bool accountKeepsBalance = account.value(u"balanceAutoSyncs"_s).toBool() || account.value(u"type"_s).toString() == u"Loan"_s;
    // Any other account's balance moves only with a row on it, which the ledger records.
    if (!account.isEmpty() && !accountKeepsBalance)
        return Unexpected(refuse(u"PAYMENT_ON_ACCOUNT"_s,
                                 u"This debt's balance comes from its account, %1: add the payment as a transfer to that account in "
                                 "Transactions, and the debt follows."_s.arg(account.value(u"name"_s).toString())));
    if (const auto refused = ctx.sealedMonths().refuseDay(debt.value(u"accountId"_s).toString(), args.value(u"date"_s).toString(),
                                                          u"a payment can't be dated in it"_s))
        return Unexpected(*refused);
    const double amount = args.value(u"amount"_s).toDouble();
    const bool split = args.contains(u"principalPaid"_s);
    const double principal = split ? args.value(u"principalPaid"_s).toDouble() : amount;
    QJsonObject payment{{u"householdId"_s, ctx.householdId},
                        {u"debtId"_s, debt.value(u"_id"_s)},
                        {u"amount"_s, amount},
                        {u"principalPaid"_s, roundCents(principal)},
                        {u"interestPaid"_s, roundCents(args.value(u"interestPaid"_s).toDouble())},
                        {u"date"_s, args.value(u"date"_s)}};
    for (const char *part : {"escrowPaid", "feesPaid"})
        if (args.contains(QLatin1String(part)))
            payment.insert(QLatin1String(part), args.value(QLatin1String(part)).toDouble());
    if (split)
        payment.insert(u"allocationSource"_s, u"statement"_s);
    const QString id = ctx.db.insert(kDebtPayments, payment);
    if (account.isEmpty()) {
        const double balance = debt.value(u"currentBalance"_s).toDouble();
        ctx.db.patch(kDebts, debt.value(u"_id"_s).toString(), {{u"currentBalance"_s, roundCents(std::max(0.0, balance - principal))}});
    }
    return QJsonValue(id);
}

FunctionResult savePayoffStrategy(CallContext &ctx, const QJsonObject &args)
{
    const auto method = debtchecks::method(args.value(u"strategy"_s));
    if (!method)
        return Unexpected(method.error());
    const auto extra = debtchecks::extra(args);
    if (!extra)
        return Unexpected(extra.error());
    QJsonObject fields{{u"strategy"_s, QString::fromLatin1(payoff::methodKey(*method))}, {u"monthlyExtraPayment"_s, *extra}};
    // What the call leaves out stays as it was saved; an empty target clears it.
    if (args.contains(u"targetPayoffDate"_s)) {
        const auto target = debtchecks::target(args.value(u"targetPayoffDate"_s).toString(), debts::today(ctx));
        if (!target)
            return Unexpected(target.error());
        fields.insert(u"targetPayoffDate"_s, *target);
    }
    if (args.contains(u"customPriorityOrder"_s)) {
        const QJsonArray order = args.value(u"customPriorityOrder"_s).toArray();
        QSet<QString> seen;
        for (const auto &v : order) {
            const QString id = v.toString();
            if (seen.contains(id))
                return Unexpected(refuse(u"INVALID_ORDER"_s, u"The priority order names a debt twice."_s));
            seen.insert(id);
            if (!ctx.owned(kDebts, id))
                return Unexpected(debtchecks::debtNotFound());
        }
        fields.insert(u"customPriorityOrder"_s, order);
    }
    if (const auto plan = debts::savedPlan(ctx)) {
        const QString id = plan->value(u"_id"_s).toString();
        ctx.db.patch(u"debtPayoffStrategies"_s, id, fields);
        return QJsonValue(id);
    }
    fields.insert(u"householdId"_s, ctx.householdId);
    return QJsonValue(ctx.db.insert(u"debtPayoffStrategies"_s, fields));
}

// Makes or refreshes a debt for every credit-card account of the household.
FunctionResult syncCreditCardDebts(CallContext &ctx, const QJsonObject &)
{
    int created = 0, updated = 0;
    const auto existing = ctx.householdDocs(kDebts);
    auto cards = ctx.householdDocs(kAccounts);
    cards.removeIf([](const QJsonObject &a) { return a.value(u"type"_s).toString() != u"Credit Card"_s || !a.value(u"isActive"_s).toBool(true); });
    // What each card owes is its balance as the accounts page shows it, never a figure of its own.
    const auto balances = accountBalances(ctx, cards);
    for (const auto &account : cards) {
        const QString accountId = account.value(u"_id"_s).toString();
        const double owed = roundCents(owedOn(account, balances.value(accountId)));
        const auto linked = std::find_if(existing.begin(), existing.end(),
                                         [&](const QJsonObject &d) { return d.value(u"accountId"_s).toString() == accountId; });
        if (linked != existing.end()) {
            // The stored figure follows the account's; every read takes the account's anyway.
            if (linked->value(u"currentBalance"_s).toDouble() != owed) {
                ctx.db.patch(kDebts, linked->value(u"_id"_s).toString(), {{u"currentBalance"_s, owed}});
                ++updated;
            }
            continue;
        }
        ctx.db.insert(kDebts, {{u"householdId"_s, ctx.householdId},
                               {u"name"_s, account.value(u"name"_s).toString()},
                               {u"type"_s, u"Credit Card"_s},
                               {u"accountId"_s, accountId},
                               {u"originalBalance"_s, owed},
                               {u"currentBalance"_s, owed},
                               {u"interestRate"_s, 0.0},
                               {u"minimumPayment"_s, roundCents(std::max(25.0, owed * 0.02))},
                               {u"isActive"_s, true},
                               {u"startDate"_s, dayKey(debts::today(ctx))},
                               {u"sourceType"_s, u"account_sync"_s},
                               {u"missingFields"_s, QJsonArray{u"interestRate"_s}},
                               {u"estimatedFields"_s, QJsonArray{u"minimumPayment"_s}}});
        ++created;
    }
    return QJsonValue(QJsonObject{{u"created"_s, created}, {u"updated"_s, updated}});
}

} // namespace

void registerDebtWrites(FunctionTable &t)
{
    const ArgSpec debtId{u"debtId"_s, ArgKind::String};
    const auto field = [](const char *name, ArgKind kind, bool optional = false) {
        return ArgSpec{QString::fromLatin1(name), kind, optional};
    };
    // {name, type, originalBalance, currentBalance? (only, and then always, without an account),
    // interestRate, minimumPayment, paymentDueDay, startDate "yyyy-MM-dd", accountId?, notes?} ->
    // the new debt's id. INVALID_NAME (1-100 characters trimmed), INVALID_TYPE (one of the seven
    // kinds), INVALID_AMOUNT (0-1e9, or no balance without an account), INVALID_RATE (0-100),
    // INVALID_DUE_DAY (whole, 1-31), INVALID_DATE, INVALID_NOTES (1,000), NOT_FOUND (an account not
    // the household's), INVALID_ACCOUNT (an asset), ACCOUNT_HAS_DEBT (one that has an active debt
    // already), BALANCE_FROM_ACCOUNT (a balance with an account), TOO_MANY_DEBTS (200).
    t.add(u"debts:addDebt"_s,
          writeMutation({field("name", ArgKind::String), field("type", ArgKind::String), field("originalBalance", ArgKind::Number),
                         field("currentBalance", ArgKind::Number, true), field("interestRate", ArgKind::Number),
                         field("minimumPayment", ArgKind::Number), field("paymentDueDay", ArgKind::Number),
                         field("startDate", ArgKind::String), field("accountId", ArgKind::String, true),
                         field("notes", ArgKind::String, true)},
                        addDebt));
    // {debtId, originalBalance, currentBalance? (only on a debt without an account), interestRate,
    // minimumPayment, paymentDueDay, notes? ("" clears them), type? (only on a debt without an
    // account)} -> null. The caps of addDebt; DEBT_NOT_FOUND; INVALID_TYPE for a type and
    // BALANCE_FROM_ACCOUNT for a balance on a linked debt. Entering a figure takes it out of the
    // debt's estimated fields, changing it out of its missing ones.
    t.add(u"debts:updateDebt"_s,
          writeMutation({debtId, field("originalBalance", ArgKind::Number), field("currentBalance", ArgKind::Number, true),
                         field("interestRate", ArgKind::Number), field("minimumPayment", ArgKind::Number),
                         field("paymentDueDay", ArgKind::Number), field("notes", ArgKind::String, true),
                         field("type", ArgKind::String, true)},
                        updateDebt));
    // {strategy, monthlyExtraPayment (0-1e7), targetPayoffDate? ("" clears, else the first of a
    // month from this one to 100 years on), customPriorityOrder? (at most 200 of the household's
    // debt ids, none twice)} -> the plan's id. What is left out stays as saved.
    t.add(u"debts:savePayoffStrategy"_s,
          writeMutation({{u"strategy"_s, ArgKind::String},
                         {u"monthlyExtraPayment"_s, ArgKind::Number},
                         field("targetPayoffDate", ArgKind::String, true),
                         ArgSpec{u"customPriorityOrder"_s, ArgKind::Array, true}.of(stringShape()).upTo(debtchecks::kOrderMost)},
                        savePayoffStrategy));
    t.add(u"debts:deleteDebt"_s, writeMutation({debtId}, deleteDebt));
    // {debtId, amount (> 0), date "yyyy-MM-dd", principalPaid?, interestPaid?, escrowPaid?,
    // feesPaid? (0-1e9)} -> the payment's id. INVALID_PAYMENT, PAYMENT_PARTS_EXCEED_AMOUNT, INVALID_DATE, DEBT_NOT_FOUND,
    // PAYMENT_ON_ACCOUNT (a debt on an account that is neither a loan nor synced).
    t.add(u"debts:recordDebtPayment"_s,
          writeMutation({debtId, field("amount", ArgKind::Number), field("date", ArgKind::String),
                         field("principalPaid", ArgKind::Number, true), field("interestPaid", ArgKind::Number, true),
                         field("escrowPaid", ArgKind::Number, true), field("feesPaid", ArgKind::Number, true)},
                        recordDebtPayment));
    t.add(u"debts:syncCreditCardDebts"_s, writeMutation({}, syncCreditCardDebts));
}

} // namespace fenlark::localbackend
