#include "localbackend/functions/accounts/AccountFunctionGroups.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountBalances.h"
#include "localbackend/functions/savings/AllocationFunctions.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::accounts {

namespace {

// ---- removing an account or its sync ----

FunctionResult deleteAccountAndHistory(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    const QString id = idOf(*account);
    const auto history = ctx.db.select(ctx.inHousehold(kTransactions).where(DocumentKey::Account, id));
    QSet<QString> removed;
    for (const auto &t : history)
        removed.insert(idOf(t));
    // The other side of a transfer stays in its account, unlinked, even in an account the caller
    // does not see: it must name neither the account nor a row that is gone. Neither
    // link is indexed; deleting an account is rare enough to read the household's rows once.
    const auto allRows = DocumentQuery::from(kTransactions).inHousehold(ctx.householdId);
    QList<QJsonObject> naming; // rows of other accounts that name it or a row of it
    for (const auto &t : ctx.db.select(allRows))
        if (removed.contains(t.value(u"linkedTransactionId"_s).toString()) || t.value(u"transferAccountId"_s).toString() == id)
            if (!removed.contains(idOf(t)))
                naming.append(t);
    // All or nothing: a closed month keeps its rows, those of the account and those naming it.
    const SealedMonths sealed = ctx.sealedMonths();
    QString closed;
    const auto notice = [&](const QJsonObject &t) {
        if (const QString month = t.value(u"month"_s).toString(); sealed.contains(t) && (closed.isEmpty() || month < closed))
            closed = month;
    };
    std::for_each(history.begin(), history.end(), notice);
    std::for_each(naming.begin(), naming.end(), notice);
    // A private account's debts go with it, and their payments: one in a closed month stays.
    if (!AccountAccess(ctx).ownerOf(*account).isEmpty())
        for (const auto &debt : ctx.db.select(ctx.inHousehold(kDebts).where(DocumentKey::Account, id)))
            for (const auto &p : ctx.children(kDebtPayments, idOf(debt)))
                if (const QString month = p.value(u"date"_s).toString().left(7); sealed.contains(id, month) && (closed.isEmpty() || month < closed))
                    closed = month;
    if (!closed.isEmpty())
        return Unexpected(FunctionFailure::monthClosed(closed, u"this account and its history stay"_s));
    for (const auto &t : history) {
        for (const auto &q : ctx.children(u"transactionQuestions"_s, idOf(t)))
            ctx.db.remove(u"transactionQuestions"_s, idOf(q));
        ctx.db.remove(kTransactions, idOf(t));
    }
    removeAllocationsOnAccount(ctx, id);
    for (const auto &t : naming) {
        QJsonObject unlinked{{u"transferAccountId"_s, QJsonValue::Null}};
        if (removed.contains(t.value(u"linkedTransactionId"_s).toString()))
            unlinked.insert(u"linkedTransactionId"_s, QJsonValue::Null);
        ctx.db.patch(kTransactions, idOf(t), unlinked);
    }
    for (const auto &v : ctx.db.select(ctx.inHousehold(kAccountValues).where(DocumentKey::Account, id)))
        ctx.db.remove(kAccountValues, idOf(v));
    // A series paid from this account goes with its history. One that rows on other accounts
    // still belong to (any member's) stays for them, ended: no bill is due from a missing account.
    for (const auto &series : ctx.db.select(ctx.inHousehold(kRecurringSeries).where(DocumentKey::Account, id))) {
        if (ctx.db.count(DocumentQuery(allRows).where(DocumentKey::Parent, idOf(series))) > 0)
            ctx.db.patch(kRecurringSeries, idOf(series), {{u"status"_s, u"ended"_s}, {u"accountId"_s, QJsonValue::Null}});
        else
            ctx.db.remove(kRecurringSeries, idOf(series));
    }
    // A debt on the account ends with it and names it no more. A private account's debts go with
    // it: no longer tied to a hidden account, they would show to every member.
    const bool isPrivate = !AccountAccess(ctx).ownerOf(*account).isEmpty();
    for (const auto &debt : ctx.db.select(ctx.inHousehold(kDebts).where(DocumentKey::Account, id))) {
        if (!isPrivate) {
            ctx.db.patch(kDebts, idOf(debt), {{u"isActive"_s, false}, {u"accountId"_s, QJsonValue::Null}});
            continue;
        }
        for (const auto &p : ctx.children(kDebtPayments, idOf(debt)))
            ctx.db.remove(kDebtPayments, idOf(p));
        ctx.db.remove(kDebts, idOf(debt));
    }
    // Notices only who sees the account may read go with it.
    for (const auto &n : ctx.db.select(ctx.inHousehold(u"notifications"_s).where(DocumentKey::Account, id)))
        ctx.db.remove(u"notifications"_s, idOf(n));
    ctx.db.remove(kAccounts, id);
    return QJsonValue(QJsonValue::Null);
}

FunctionResult unlinkAccountSync(CallContext &ctx, const QJsonObject &args)
{
    const auto account = AccountAccess(ctx).account(args.value(u"accountId"_s).toString());
    if (!account)
        return Unexpected(accountNotFound());
    if (!isProviderSynced(*account))
        return Unexpected(refuse(u"NOT_SYNCED"_s, u"This account is already kept by hand."_s));
    // Later syncs of the link pass over the bank's account instead of making it again.
    const QString itemId = account->value(u"externalConnectionId"_s).toString();
    const QString external = account->value(u"externalAccountId"_s).toString();
    if (const auto item = ctx.owned(kBankLinks, itemId); item && !external.isEmpty()) {
        QJsonArray ignored = item->value(u"ignoredExternalAccountIds"_s).toArray();
        if (!ignored.contains(external))
            ignored.append(external);
        ctx.db.patch(kBankLinks, itemId, {{u"ignoredExternalAccountIds"_s, ignored}});
    }
    QJsonObject patch;
    for (const auto &key : {u"syncProvider"_s, u"externalConnectionId"_s, u"providerBalance"_s, u"providerUpdatedAt"_s})
        patch.insert(key, QJsonValue::Null);
    ctx.db.patch(kAccounts, idOf(*account), patch);
    return QJsonValue(QJsonValue::Null);
}

} // namespace

void registerAccountRemovalFunctions(FunctionTable &t)
{
    const ArgSpec accountId{u"accountId"_s, ArgKind::String};
    t.add(u"accounts:deleteAccountAndHistory"_s, writeMutation({accountId}, deleteAccountAndHistory));
    t.add(u"accounts:unlinkAccountSync"_s, writeMutation({accountId}, unlinkAccountSync));
}

} // namespace fenlark::localbackend::accounts
