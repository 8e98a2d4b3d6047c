/*
 * Reports how much of a credit card's last bank statement is still unpaid, and whether that figure
 * can be relied on. The balance and closing day come from the account document, the payments are
 * summed from the transactions after that day, and the result is worked out on each call without
 * writing anything. The card's state is then given both as a code and as a sentence.
 */
#include "localbackend/functions/accounts/AccountFunctionGroups.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/Wording.h"
#include "localbackend/functions/accounts/AccountBalances.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::accounts {

namespace {

FunctionResult getCardStatement(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    const QDate closed = dayOfKey(account->value(u"providerStatementDate"_s).toString());
    // A readable account without a usable statement is no error: the answer is null when it is not
    // a card, has no numeric balance or has no valid closing day.
    if (account->value(u"type"_s).toString() != u"Credit Card"_s || !account->value(u"providerStatementBalance"_s).isDouble()
        || !closed.isValid())
        return QJsonValue(QJsonValue::Null);
    const double balance = account->value(u"providerStatementBalance"_s).toDouble();
    double paid = 0;
    // Starts the day after closing, so a payment dated on the closing day is not counted against
    // this statement.
    for (const auto &t : ctx.db.select(ctx.inHousehold(kTransactions).where(DocumentKey::Account, idOf(*account)).days(dayKey(closed.addDays(1)), {}))) {
        const double amount = t.value(u"amount"_s).toDouble();
        // Money coming in counts when it is a card payment or a transfer; a refund that is neither
        // leaves the remaining amount as it is.
        if (amount > 0 && (t.value(u"type"_s).toString() == u"Credit Card Payment"_s || t.value(u"isTransfer"_s).toBool()))
            paid += amount;
    }
    const double syncedAt = account->value(u"providerLiabilitiesSyncedAt"_s).toDouble();
    // Stale when there is no sync time, the last sync is over 7 days old, or the statement closed
    // more than 45 days ago; exactly 45 days still passes.
    const bool stale = syncedAt <= 0 || double(ctx.now()) - syncedAt > 7.0 * 24 * 3600 * 1000 || closed.daysTo(clockDay(ctx)) > 45;
    // Paying 520 on a balance of 500 leaves 0, not -20.
    const double remaining = std::max(0.0, roundCents(balance - paid));
    // The card's own payments since the statement closed fall short of it and its due day has gone.
    const QDate due = dayOfKey(account->value(u"providerNextPaymentDueDate"_s).toString().left(10));
    // The due day itself is not yet overdue, and less than a cent left counts as paid.
    const bool overdue = due.isValid() && due < clockDay(ctx) && remaining >= 0.01;
    QString notice;
    if (overdue)
        notice = u"The payment was due %1 and %2 of this statement is still unpaid."_s.arg(
            wording::date(due, u"MMM d, yyyy"_s), wording::money(remaining));
    else if (stale)
        notice = u"The bank has not updated this statement lately, so these figures may be out of date."_s;
    QJsonObject out{{u"statementBalance"_s, balance},
                    {u"statementDate"_s, dayKey(closed)},
                    {u"postedPayments"_s, roundCents(paid)},
                    {u"estimatedRemaining"_s, remaining},
                    {u"stale"_s, stale},
                    {u"explanation"_s, u"Posted payments are the card payments recorded since the statement closed; the remaining "
                                       "amount is the statement balance less those payments."_s},
                    {u"availability"_s, overdue ? u"overdue"_s : stale ? u"stale"_s : u"available"_s},
                    {u"availabilityMessage"_s, notice}};
    for (const auto &[from, to] : {std::pair{u"providerNextPaymentDueDate"_s, u"dueDate"_s},
                                   std::pair{u"providerMinimumPayment"_s, u"minimumPayment"_s}})
        if (account->contains(from))
            out.insert(to, account->value(from));
    // The due day as a key beside the notice, so that a client words the notice in its own language.
    if (due.isValid())
        out.insert(u"dueDay"_s, dayKey(due));
    return QJsonValue(out);
}

} // namespace

void registerCardStatementFunctions(FunctionTable &t)
{
    const ArgSpec accountId{u"accountId"_s, ArgKind::String};
    t.add(u"cardStatements:getCardStatement"_s, query({accountId}, getCardStatement));
}

} // namespace fenlark::localbackend::accounts
