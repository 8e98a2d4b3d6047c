/*
 * Answers how well each visible account's balance is backed, as one state key per account, and
 * reads the household's check mode and account issues. A synced account is judged by its bank link
 * first and then by comparing its balance with the one the bank reported. An account kept by hand
 * is judged by its loan source, its reconciled month or the age of its latest recorded value. The
 * first branch that fits gives the key, so their order is part of the result.
 */
#include "localbackend/functions/accounts/AccountFunctionGroups.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/accounts/AccountBalances.h"
#include "localbackend/functions/transactions/TransactionRecords.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>

#include <cmath>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::accounts {

namespace {

// A recorded value older than this no longer vouches for the balance.
constexpr qint64 kValueFreshDays = 90;

// How far each visible account's balance can be trusted.
FunctionResult getAccountTrustStates(CallContext &ctx, const QJsonObject &)
{
    const auto accounts = AccountAccess(ctx).accounts();
    const auto balance = currentBalances(ctx, accounts);
    const auto settings = ctx.householdDocs(u"householdSettings"_s);
    const bool automatic = !settings.isEmpty() && settings.first().value(u"accountChecksAutomatic"_s).toBool();
    const QString caller = ctx.identity ? ctx.identity->userId : QString();
    const QDate today = clockDay(ctx);
    QHash<QString, QString> latestValue;
    // The marks come oldest first and insert overwrites, so each account ends up with its latest
    // day.
    for (const auto &m : valueMarks(ctx, {}, {}))
        latestValue.insert(m.account, m.day);
    QHash<QString, std::optional<QJsonObject>> items;
    QJsonArray out;
    for (const auto &a : accounts) {
        const QString id = idOf(a);
        QJsonObject state{{u"accountId"_s, id}, {u"automatic"_s, automatic}};
        const QString type = a.value(u"type"_s).toString();
        const double b = roundCents(balance.value(id));
        QString key;
        if (isProviderSynced(a)) {
            const QString itemId = a.value(u"externalConnectionId"_s).toString();
            // Several accounts can share a link, so each link is looked up once; a failed lookup
            // is kept too, as an empty optional.
            if (!itemId.isEmpty() && !items.contains(itemId))
                items.insert(itemId, ctx.owned(kBankLinks, itemId));
            const auto item = itemId.isEmpty() ? std::nullopt : items.value(itemId);
            const QString status = item ? item->value(u"status"_s).toString() : QString();
            // A link in trouble outranks any balance comparison. A link that is disconnected or
            // not found falls through to the branches below.
            if (item && status != u"active"_s && status != u"disconnected"_s) {
                key = u"connection_issue"_s;
                state.insert(u"connectionItemId"_s, itemId);
                // The empty-caller test keeps a call without an identity from matching an empty
                // owner.
                state.insert(u"canReconnect"_s, !caller.isEmpty() && bankLinkOwner(ctx, *item) == caller);
            } else if (!a.contains(u"providerBalance"_s)) {
                // This has to come before the drift test: an absent bank balance would read as 0
                // there and the whole balance would count as drift.
                key = u"syncing"_s;
            } else if (type == u"Loan"_s && a.value(u"loanBalanceSource"_s).toString() == u"bank"_s) {
                key = u"bank_balance"_s;
            } else if (const double drift = roundCents(b - a.value(u"providerBalance"_s).toDouble()); std::abs(drift) >= 0.005) {
                // Drift is the balance here minus the bank's: 105.20 against 100.00 gives 5.20,
                // and the reverse gives -5.20. Both sides of the test are in rounded cents, so one
                // cent is already a drift.
                key = u"drifted"_s;
                state.insert(u"driftAmount"_s, drift);
            } else {
                key = u"matches"_s;
            }
        } else if (type == u"Loan"_s && a.value(u"loanBalanceSource"_s).toString() == u"statement"_s) {
            key = u"statement_balance"_s;
        } else if (const QString month = a.value(u"reconciledThrough"_s).toString(); !month.isEmpty()) {
            key = u"reconciled"_s;
            state.insert(u"lastReconciledMonth"_s, month);
        } else if (const QDate valued = dayOfKey(latestValue.value(id)); valued.isValid() && valued.daysTo(today) <= kValueFreshDays) {
            // A value exactly 90 days old still counts, one of 91 days does not.
            key = u"matches"_s;
        } else {
            key = u"needs_confirmation"_s;
        }
        state.insert(u"state"_s, key);
        out.append(state);
    }
    return QJsonValue(out);
}

FunctionResult getAccountCheckMode(CallContext &ctx, const QJsonObject &)
{
    const auto settings = ctx.householdDocs(u"householdSettings"_s);
    // A household without a settings document counts as not automatic.
    const bool automatic = !settings.isEmpty() && settings.first().value(u"accountChecksAutomatic"_s).toBool();
    return QJsonValue(QJsonObject{{u"automatic"_s, automatic}});
}

FunctionResult listAccountIssues(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    for (const auto &i : ctx.householdDocs(u"accountIssues"_s)) {
        QJsonObject issue = publicDoc(i);
        issue.insert(u"id"_s, i.value(u"_id"_s));
        out.append(issue);
    }
    return QJsonValue(out);
}

} // namespace

void registerAccountTrustFunctions(FunctionTable &t)
{
    t.add(u"accountTrust:getAccountTrustStates"_s, query({}, getAccountTrustStates));
    t.add(u"accountChecks:getMode"_s, query({}, getAccountCheckMode));
    t.add(u"accountChecks:listIssues"_s, query({}, listAccountIssues));
}

} // namespace fenlark::localbackend::accounts
