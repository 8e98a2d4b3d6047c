/*
 * Answers the bank-link calls by reading and patching documents through the call context, with no
 * network access. A link document points to two kinds of children: bank accounts still waiting for
 * a decision, and household accounts already tied to the link. Reads turn these into what the
 * client shows. Finalizing a setup moves each waiting bank account into the accounts table and
 * removes its waiting document, and unlinking clears the tie again. Handlers look the link up
 * through the household check before using it, and they report failures as refusals. Registration
 * binds the handlers to their public names, and a separate seeding function writes sample links.
 */
#include "localbackend/BankConnectionFunctions.h"

#include "localbackend/AccountAccess.h"
#include "localbackend/FunctionTable.h"
#include "localbackend/LocalDocumentStore.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// Table of the link documents. The `_id` of a document here is what clients send back as `itemId`,
// and what `externalConnectionId` on an account refers to.
const QString kItems = u"plaidItems"_s;

// Built with `refusal`, so the code ends up in the message and the readable sentence in the
// failure's data.
Unexpected<FunctionFailure> notAvailable()
{
    return Unexpected(FunctionFailure::refusal(u"NOT_AVAILABLE"_s, u"Bank linking is not available in the local backend."_s));
}

// One reply covers two cases, because `owned` returns nothing both for an unknown id and for a
// link that belongs to another household.
Unexpected<FunctionFailure> connectionNotFound()
{
    return Unexpected(FunctionFailure::refusal(u"NOT_FOUND"_s, u"That bank connection does not exist."_s));
}

const QString kPendingBankAccounts = u"plaidPendingAccounts"_s;
const QString kLinkedAccounts = u"accounts"_s;
// Inclusive limit: 100 decisions are accepted, 101 are refused before any of them is looked at.
constexpr qsizetype kMaxDecisions = 100;

// A link that needs the person who made it to sign in to the bank again.
bool needsReconnect(const QString &status) { return status != u"active"_s && status != u"disconnected"_s; }

// The link's bank accounts that wait for a decision; those whose sync was stopped stay away.
QList<QJsonObject> pendingAccounts(const CallContext &ctx, const QJsonObject &item)
{
    // A link without this field yields an empty array, so nothing is filtered out. The comparison
    // is between JSON values, so an id has to be stored with the same type on both sides to be
    // ignored.
    const QJsonArray ignored = item.value(u"ignoredExternalAccountIds"_s).toArray();
    auto out = ctx.children(kPendingBankAccounts, item.value(u"_id"_s).toString());
    out.removeIf([&](const QJsonObject &p) { return ignored.contains(p.value(u"externalAccountId"_s)); });
    return out;
}

// Builds the client's view of one link for this particular caller, since the `can...` flags depend
// on who asks. For example, a link with status "error" and two waiting accounts, read by the
// member who made it, gives needsAccountSetup, canReconnect, canDisconnect and canFinishSetup all
// true and a count of 2. Another member gets the same except canReconnect false.
QJsonObject connectionOf(const CallContext &ctx, const QJsonObject &item)
{
    const QString status = item.value(u"status"_s).toString();
    const bool active = status != u"disconnected"_s;
    const QString owner = bankLinkOwner(ctx, item);
    // A disconnected link reports 0 without a lookup, so accounts still waiting under it don't ask
    // for setup. This agrees with the setup handlers, which also treat a disconnected link as
    // having nothing to do.
    const qsizetype pending = active ? pendingAccounts(ctx, item).size() : 0;
    QJsonObject out{{u"itemId"_s, item.value(u"_id"_s)},
                    {u"status"_s, status},
                    {u"connectedByUserId"_s, owner},
                    {u"createdAt"_s, item.value(u"createdAt"_s).toDouble(item.value(u"_creationTime"_s).toDouble())},
                    {u"needsAccountSetup"_s, pending > 0},
                    // Only who made the link can sign in to the bank again.
                    {u"canReconnect"_s, needsReconnect(status) && ctx.identity && ctx.identity->userId == owner},
                    {u"canDisconnect"_s, active && ctx.canWrite()},
                    {u"canFinishSetup"_s, pending > 0 && ctx.canWrite()},
                    {u"pendingAccountCount"_s, double(pending)}};
    // Copied just when stored, so the client sees a missing key and not a null for a link that has
    // no error or has not synced yet.
    for (const auto &key : {u"institutionId"_s, u"institutionName"_s, u"error"_s, u"lastSyncedAt"_s})
        if (item.contains(key))
            out.insert(key, item.value(key));
    return out;
}

FunctionResult getConnections(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    // A caller without a household gets an empty list and not an error, so the page can load
    // before a household is set up.
    if (ctx.householdId.isEmpty())
        return QJsonValue(out);
    const auto items = ctx.householdDocs(kItems);
    for (const auto &item : items)
        out.append(connectionOf(ctx, item));
    return QJsonValue(out);
}

// A token for a link's update mode (a reconnect) is only for who made the link.
FunctionResult createLinkToken(CallContext &ctx, const QJsonObject &args)
{
    // The checks on an existing link come before the general refusal, so a reconnect can end in
    // three ways: NOT_FOUND for an unknown link, FORBIDDEN for someone who did not make it,
    // NOT_AVAILABLE for the person who did. Without `itemId` the answer is NOT_AVAILABLE straight
    // away.
    if (args.contains(u"itemId"_s)) {
        const auto item = ctx.owned(kItems, args.value(u"itemId"_s).toString());
        if (!item)
            return connectionNotFound();
        // The identity is tested first because it is an optional that the second half
        // dereferences.
        if (!ctx.identity || bankLinkOwner(ctx, *item) != ctx.identity->userId)
            return Unexpected(FunctionFailure::refusal(u"FORBIDDEN"_s, u"Only the person who connected this bank can reconnect it."_s));
    }
    return notAvailable();
}
FunctionResult exchangePublicToken(CallContext &, const QJsonObject &) { return notAvailable(); }

FunctionResult unlinkConnection(CallContext &ctx, const QJsonObject &args)
{
    const QString id = args.value(u"itemId"_s).toString();
    if (!ctx.owned(kItems, id))
        return connectionNotFound();
    // The link document is kept and only its status changes. `getConnections` therefore still
    // lists it, with canDisconnect and canReconnect false and no pending accounts.
    ctx.db.patch(kItems, id, {{u"status"_s, u"disconnected"_s}});
    // Its accounts and their transactions stay, kept by hand from now on.
    for (const auto &account : ctx.children(kLinkedAccounts, id))
        ctx.db.patch(kLinkedAccounts, account.value(u"_id"_s).toString(),
                     {{u"syncProvider"_s, QJsonValue::Null}, {u"externalConnectionId"_s, QJsonValue::Null},
                      {u"providerBalance"_s, QJsonValue::Null}});
    return QJsonValue(QJsonValue::Null);
}

// There is no bank to ask, so no sync is started; the caller may ask again in a minute.
FunctionResult requestSync(CallContext &ctx, const QJsonObject &args)
{
    // The link is looked up even though no sync follows, so a wrong id is reported as NOT_FOUND
    // and not as a sync that was merely not scheduled.
    const auto item = ctx.owned(kItems, args.value(u"itemId"_s).toString());
    if (!item)
        return connectionNotFound();
    return QJsonValue(QJsonObject{{u"scheduled"_s, false}, {u"retryAfterMs"_s, 60000}});
}

// The household's accounts a bank account may be linked to: seen by the caller, kept by hand,
// valued by transactions.
QList<QJsonObject> linkableAccounts(const CallContext &ctx)
{
    // `finalizeAccountSetup` applies the same two exclusions to the chosen target. Keep both
    // places in step, or the client is offered accounts that the write then refuses.
    auto out = AccountAccess(ctx).accounts();
    out.removeIf([](const QJsonObject &a) { return isProviderSynced(a) || a.value(u"type"_s).toString() == u"Asset"_s; });
    return out;
}

// Gives the setup screen each waiting bank account with suggested matches, plus the full list of
// accounts that may be linked. A null result means there is nothing to set up;
// `finalizeAccountSetup` treats that same state as a failure.
FunctionResult getPendingAccountSetup(CallContext &ctx, const QJsonObject &args)
{
    const auto item = ctx.owned(kItems, args.value(u"itemId"_s).toString());
    if (!item)
        return connectionNotFound();
    const auto pending = pendingAccounts(ctx, *item);
    if (pending.isEmpty() || item->value(u"status"_s).toString() == u"disconnected"_s)
        return QJsonValue(QJsonValue::Null);
    const QString institution = item->value(u"institutionName"_s).toString();
    const auto linkable = linkableAccounts(ctx);
    QJsonArray accounts, targets;
    for (const auto &a : linkable)
        targets.append(QJsonObject{{u"accountId"_s, a.value(u"_id"_s)}, {u"name"_s, a.value(u"name"_s).toString()},
                                   {u"type"_s, a.value(u"type"_s).toString()}, {u"issuer"_s, a.value(u"issuer"_s).toString()},
                                   {u"last4"_s, a.value(u"last4"_s).toString()}});
    // Suggestions are worked out per bank account, so one household account may be suggested for
    // several of them. Uniqueness is enforced later, when the decisions are finalized.
    for (const auto &p : pending) {
        const QString mask = p.value(u"mask"_s).toString(), type = p.value(u"type"_s).toString();
        // The same last digits first; else an account of the same kind at the same bank.
        QJsonArray byDigits, byKind;
        // Each account lands in at most one of the two lists. Take mask "4321", type "Credit Card"
        // and institution "Harbor Bank": an account with last4 "4321" goes to byDigits whatever
        // its type, while a Harbor Bank credit card ending "9876" goes to byKind. An empty mask or
        // institution name matches nothing, otherwise accounts that lack these values would match
        // each other.
        for (const auto &a : linkable) {
            if (!mask.isEmpty() && a.value(u"last4"_s).toString() == mask)
                byDigits.append(QJsonObject{{u"accountId"_s, a.value(u"_id"_s)}, {u"matchedOnLast4"_s, true}});
            else if (a.value(u"type"_s).toString() == type && !institution.isEmpty() && a.value(u"issuer"_s).toString() == institution)
                byKind.append(QJsonObject{{u"accountId"_s, a.value(u"_id"_s)}, {u"matchedOnLast4"_s, false}});
        }
        // Appending the weaker matches afterwards makes the array order the ranking: digit matches
        // come first.
        for (const auto &c : byKind)
            byDigits.append(c);
        QJsonObject row{{u"externalAccountId"_s, p.value(u"externalAccountId"_s)}, {u"name"_s, p.value(u"name"_s)},
                        {u"type"_s, type}, {u"candidates"_s, byDigits}};
        if (!mask.isEmpty())
            row.insert(u"mask"_s, mask);
        accounts.append(row);
    }
    QJsonObject out{{u"accounts"_s, accounts}, {u"linkableAccounts"_s, targets}};
    if (!institution.isEmpty())
        out.insert(u"institutionName"_s, institution);
    return QJsonValue(out);
}

// The failures about the shape or number of decisions share this code and differ in the sentence.
// Problems with a chosen target account have codes of their own.
Unexpected<FunctionFailure> badDecisions(const QString &sentence)
{
    return Unexpected(FunctionFailure::refusal(u"INVALID_DECISIONS"_s, sentence));
}

// One decision per pending bank account: a new account, or a link to an account kept by hand
// that no other bank account of the link takes. Everything is checked before anything is written.
FunctionResult finalizeAccountSetup(CallContext &ctx, const QJsonObject &args)
{
    const auto item = ctx.owned(kItems, args.value(u"itemId"_s).toString());
    if (!item)
        return connectionNotFound();
    const QJsonArray decisions = args.value(u"decisions"_s).toArray();
    if (decisions.size() > kMaxDecisions)
        return badDecisions(u"Too many decisions for one link."_s);
    // Keyed by the bank's account id because decisions name accounts by that id, and the write
    // loop below uses the same key to find its target.
    QHash<QString, QJsonObject> pending;
    for (const auto &p : pendingAccounts(ctx, *item))
        pending.insert(p.value(u"externalAccountId"_s).toString(), p);
    if (pending.isEmpty() || item->value(u"status"_s).toString() == u"disconnected"_s)
        return Unexpected(FunctionFailure::notFound(u"Nothing waits to be set up for this bank."_s));
    const AccountAccess access(ctx);
    // Holds entries only for decisions that link. A bank account that is in `decided` but not here
    // gets a new account.
    QHash<QString, QJsonObject> targetOf; // external id -> account to link
    QSet<QString> decided, taken;
    for (const auto &value : decisions) {
        const QJsonObject d = value.toObject();
        const QString external = d.value(u"externalAccountId"_s).toString();
        const QJsonValue target = d.value(u"linkToAccountId"_s);
        // The size limit rejects unknown keys: a decision without a target may have one key, one
        // with a target two. So an external id plus a stray "note" has size 2 and is refused. A
        // null `linkToAccountId` is refused as well, since it is neither undefined nor a string;
        // to ask for a new account, leave the key out.
        if (!value.isObject() || !pending.contains(external) || d.size() > (target.isUndefined() ? 1 : 2)
            || !(target.isUndefined() || target.isString()))
            return badDecisions(u"Each decision names one bank account waiting for setup."_s);
        if (decided.contains(external))
            return badDecisions(u"Each bank account takes one decision."_s);
        decided.insert(external);
        if (target.isUndefined())
            continue;
        // Looked up through `AccountAccess`, the same source `linkableAccounts` draws from, and
        // not through the plain household check.
        const auto account = access.account(target.toString());
        if (!account)
            return Unexpected(accountNotFound());
        if (isProviderSynced(*account) || account->value(u"type"_s).toString() == u"Asset"_s)
            return Unexpected(FunctionFailure::refusal(u"NOT_LINKABLE"_s, u"That account can't be linked to a bank account."_s));
        if (taken.contains(target.toString()))
            return Unexpected(FunctionFailure::refusal(u"DUPLICATE_TARGET"_s,
                                                       u"Two bank accounts can't be linked to the same account."_s));
        taken.insert(target.toString());
        targetOf.insert(external, *account);
    }
    // Every entry in `decided` is a distinct key of `pending`, so equal sizes prove that none was
    // left out. With three accounts waiting and two decisions, 2 != 3 and nothing is written.
    if (decided.size() != pending.size())
        return badDecisions(u"Decide for every bank account waiting for setup."_s);

    const QString itemId = item->value(u"_id"_s).toString();
    // Fields shared by linked and new accounts. Qt drops a key whose value is undefined, so a link
    // without an institution id leaves `externalInstitutionId` out.
    const QJsonObject link{{u"syncProvider"_s, u"plaid"_s},
                           {u"externalConnectionId"_s, itemId},
                           {u"externalInstitutionId"_s, item->value(u"institutionId"_s)},
                           {u"externalInstitutionName"_s, item->value(u"institutionName"_s)}};
    // The calendar day in the machine's local time zone at the call's own time, used as the
    // opening date of new accounts.
    const QString today = QDateTime::fromMSecsSinceEpoch(ctx.now()).date().toString(u"yyyy-MM-dd"_s);
    // The hash has no defined order, so new accounts are created in no particular order. The loop
    // removes stored documents and leaves the hash itself untouched, which keeps the iterator
    // valid.
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        QJsonObject fields = link;
        fields.insert(u"externalAccountId"_s, it.key());
        // A linked account is patched with the link fields alone; its name, type and opening
        // balance are not part of the patch.
        if (const auto target = targetOf.constFind(it.key()); target != targetOf.cend()) {
            ctx.db.patch(kLinkedAccounts, target->value(u"_id"_s).toString(), fields);
        } else {
            fields.insert(u"householdId"_s, ctx.householdId);
            fields.insert(u"name"_s, it->value(u"name"_s));
            fields.insert(u"type"_s, it->value(u"type"_s));
            fields.insert(u"issuer"_s, item->value(u"institutionName"_s).toString());
            fields.insert(u"last4"_s, it->value(u"mask"_s).toString());
            // With a zero opening balance, the account's computed balance is simply the sum of its
            // transactions.
            fields.insert(u"openingBalance"_s, 0.0);
            fields.insert(u"openingBalanceDate"_s, today);
            fields.insert(u"isActive"_s, true);
            fields.insert(u"visibility"_s, u"shared"_s);
            ctx.db.insert(kLinkedAccounts, fields);
        }
        // Removing the waiting document completes the decision. Once all are gone,
        // `getPendingAccountSetup` answers null and a repeated finalize is refused.
        ctx.db.remove(kPendingBankAccounts, it->value(u"_id"_s).toString());
    }
    return QJsonValue(QJsonValue::Null);
}

} // namespace

// The third value of an ArgSpec marks it optional. Arguments not listed here are rejected before a
// handler runs, so a handler that starts reading a new one needs it added here too.
void registerBankConnectionFunctions(FunctionTable &t)
{
    const ArgSpec itemId{u"itemId"_s, ArgKind::String};
    const ArgSpec platform{u"platform"_s, ArgKind::String};
    t.add(u"plaid:getConnections"_s, query({}, getConnections));
    t.add(u"plaid:createLinkToken"_s,
          writeAction({platform, {u"itemId"_s, ArgKind::String, true}}, createLinkToken));
    t.add(u"plaid:exchangePublicToken"_s,
          writeAction({{u"publicToken"_s, ArgKind::String},
                  {u"institutionId"_s, ArgKind::String, true},
                  {u"institutionName"_s, ArgKind::String, true},
                  {u"allowDuplicateInstitution"_s, ArgKind::Boolean, true}},
                 exchangePublicToken));
    t.add(u"plaid:unlinkConnection"_s, writeAction({itemId}, unlinkConnection));
    t.add(u"plaid:getPendingAccountSetup"_s, query({itemId}, getPendingAccountSetup));
    t.add(u"plaid:finalizeAccountSetup"_s, writeAction({itemId, {u"decisions"_s, ArgKind::Array}}, finalizeAccountSetup));
    t.add(u"plaid:requestSync"_s,
          writeAction({itemId, {u"afterReconnect"_s, ArgKind::Boolean, true}}, requestSync));
}

// Writes the sample links without looking for existing ones, so it expects to run once per
// household.
void seedBankConnectionsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    // Times are relative to the household's today: now when that is the clock's day.
    const QDateTime reference = today == QDate::currentDate() ? QDateTime::currentDateTime() : QDateTime(today, QTime(12, 0));
    // Takes minutes and returns a double, the number type JSON holds. 12 minutes, for instance, is
    // 720,000 ms before the reference time.
    const auto msBefore = [&](qint64 minutes) { return double(reference.toMSecsSinceEpoch() - minutes * 60'000); };
    // A day in minutes, 1440, to match `msBefore`. The removed link's 40 * day is 57,600 minutes.
    constexpr qint64 day = 24 * 60;
    // Every live link is healthy: a first run should not open on a problem it did not make. The
    // removed one stays as part of the household's history.
    struct Link
    {
        const char *institutionId;
        const char *institutionName;
        const char *status;
        const char *error;
        qint64 syncedMinutesAgo;
        qint64 createdDaysAgo;
    };
    const Link links[] = {
        {"ins_harbor", "Harbor Bank", "active", nullptr, 12, 320},
        {"ins_northwind", "Northwind Card Services", "active", nullptr, 35, 250},
        {"ins_summit", "Summit Auto Finance", "disconnected", nullptr, 40 * day, 400},
    };
    for (const auto &link : links) {
        QJsonObject doc{{u"householdId"_s, householdId},
                        {u"institutionId"_s, QString::fromLatin1(link.institutionId)},
                        {u"institutionName"_s, QString::fromLatin1(link.institutionName)},
                        {u"status"_s, QString::fromLatin1(link.status)},
                        {u"lastSyncedAt"_s, msBefore(link.syncedMinutesAgo)},
                        {u"createdAt"_s, msBefore(link.createdDaysAgo * day)}};
        // A null pointer leaves the key out, and `connectionOf` then leaves it out of its reply.
        if (link.error)
            doc.insert(u"error"_s, QString::fromLatin1(link.error));
        db.insert(kItems, doc);
    }
}

} // namespace fenlark::localbackend
