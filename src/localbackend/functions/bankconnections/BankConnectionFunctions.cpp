/*
 * Answers the app's calls around bank links: it lists them, opens and redeems link sessions, sets
 * up the bank accounts a link brings, and ends or refreshes a link. A new link goes through
 * createLinkToken, completeLinkSession and exchangePublicToken, which stores the link and either
 * creates its accounts or leaves them waiting for finalizeAccountSetup; a backfill then brings the
 * history. The handlers hand over to each other through stored documents: token documents carry
 * the member, household and bank from one call to the next, and a link's status decides what may
 * still be done with it.
 */
#include "localbackend/functions/bankconnections/BankConnectionFunctions.h"

#include "localbackend/store/DayNumber.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/bankconnections/BankBackfill.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/functions/bankconnections/SandboxBanks.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QSet>

#include <sodium.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// Shared by the handlers that take a link's id, so the app meets one code whether the link is
// missing or, for a consent, already disconnected.
Unexpected<FunctionFailure> connectionNotFound()
{
    return Unexpected(FunctionFailure::refusal(u"NOT_FOUND"_s, u"That bank connection does not exist."_s));
}

constexpr qsizetype kMaxDecisions = 100;

// A link that needs the person who made it to sign in to the bank again.
bool needsReconnect(const QString &status) { return status != u"active"_s && status != u"disconnected"_s; }

// The link's bank accounts that wait for a decision; those whose sync was stopped stay away.
QList<QJsonObject> pendingAccounts(const CallContext &ctx, const QJsonObject &item)
{
    // A link without this list reads as an empty array, and then no account is held back.
    const QJsonArray ignored = item.value(u"ignoredExternalAccountIds"_s).toArray();
    auto out = ctx.children(kPendingBankAccounts, item.value(u"_id"_s).toString());
    out.removeIf([&](const QJsonObject &p) { return ignored.contains(p.value(u"externalAccountId"_s)); });
    return out;
}

QJsonObject connectionOf(const CallContext &ctx, const QJsonObject &item)
{
    const QString status = item.value(u"status"_s).toString();
    // Here "active" means not disconnected: a link that reports an error still counts, can be
    // disconnected and shows its waiting accounts.
    const bool active = status != u"disconnected"_s;
    const QString owner = bankLinkOwner(ctx, item);
    // For a disconnected link the count is 0 even if documents still wait, which turns
    // needsAccountSetup and canFinishSetup off together.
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
    // Missing and null fields are left out. A repaired link has its error set to null, so the key
    // disappears from the answer.
    for (const auto &key : {u"institutionId"_s, u"institutionName"_s, u"error"_s, u"lastSyncedAt"_s})
        if (const QJsonValue v = item.value(key); !v.isUndefined() && !v.isNull())
            out.insert(key, v);
    return out;
}

FunctionResult getConnections(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    // Disconnected links are listed too; the app tells them apart by their status.
    const auto items = ctx.householdDocs(kBankLinks);
    for (const auto &item : items)
        out.append(connectionOf(ctx, item));
    return QJsonValue(out);
}

// Link sessions. A link token opens one session of the link page for its member and household
// for 30 minutes; the page's sign-in ends it with a public token for that member and household,
// spent by the exchange that makes the link. Only digests of tokens are kept, and none is logged.
constexpr qint64 kTokenLifetimeMs = 30 * 60'000;
// The refusal in exchangePublicToken names 25 in its sentence, so the two have to change together.
constexpr qsizetype kMaxLiveItems = 25;
constexpr qsizetype kKeptExits = 100;
// Measured in UTF-8 bytes, not in characters, and for each text by itself.
constexpr qsizetype kMaxExitTextBytes = 1024;

QString newToken(const QString &prefix)
{
    // 32 random bytes make 43 characters of URL-safe base64 without padding, so the token can
    // stand in a web address unescaped.
    QByteArray bytes(32, '\0');
    randombytes_buf(bytes.data(), std::size_t(bytes.size()));
    return prefix + QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString digest(const QString &token)
{
    // Hashed without a key or a salt, so the same text gives the same digest each time;
    // liveToken() depends on that to find a token by equality. A change of length or encoding here
    // would leave the tokens already stored impossible to find.
    const QByteArray bytes = token.toUtf8();
    unsigned char out[crypto_generichash_BYTES];
    crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char *>(bytes.constData()), std::size_t(bytes.size()),
                       nullptr, 0);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(out), sizeof out).toBase64());
}

// The live token document of that text in `table`, if any.
std::optional<QJsonObject> liveToken(const LocalDocumentStore &db, const QString &table, const QString &token, qint64 nowMs)
{
    // An absent argument reads as an empty string and ends here, without a lookup.
    if (token.isEmpty())
        return std::nullopt;
    // Found through the index of its digest, never by reading every session's.
    const auto found = db.select(DocumentQuery::from(table).where(DocumentKey::Person, digest(token)).take(1));
    // A token is dead from the very millisecond of expiresAt, and one without that field reads as
    // 0 and counts as expired. Whether it was used or spent is left to the callers, which have to
    // test it themselves.
    if (found.isEmpty() || found.first().value(u"expiresAt"_s).toDouble() <= double(nowMs))
        return std::nullopt;
    return found.first();
}

void dropExpiredTokens(LocalDocumentStore &db, qint64 nowMs)
{
    // Goes by the same bound as liveToken(), so what is removed could no longer be redeemed. Both
    // tables are swept, for all households, whenever a link token is made.
    for (const auto &table : {kLinkTokens, kPublicTokens})
        for (const auto &d : db.find(table, [&](const QJsonObject &d) { return d.value(u"expiresAt"_s).toDouble() <= double(nowMs); }))
            db.remove(table, d.value(u"_id"_s).toString());
}

// Links in an error state count as live: they take up room under the limit of 25, and they block a
// second link to the same bank unless the caller allows one.
bool isLive(const QJsonObject &item) { return item.value(u"status"_s).toString() != u"disconnected"_s; }

Unexpected<FunctionFailure> notTheLinker(bool consent)
{
    return Unexpected(FunctionFailure::refusal(u"FORBIDDEN"_s, consent ? u"Only the person who connected this bank can share its holdings."_s
                                                                       : u"Only the person who connected this bank can reconnect it."_s));
}

// A token for a link's update mode (a reconnect, or the consent to share holdings) is only for
// who made the link.
FunctionResult createLinkToken(CallContext &ctx, const QJsonObject &args)
{
    // Member and household are written down because completeLinkSession has no caller's context
    // and reads them from this document.
    QJsonObject doc{{u"householdId"_s, ctx.householdId}, {u"userId"_s, ctx.identity->userId}};
    const bool consent = args.value(u"consentInvestments"_s).toBool();
    if (consent && !args.contains(u"itemId"_s))
        return Unexpected(refuse(u"NOT_FOUND"_s, u"Holdings can only be shared from a bank that is connected."_s));
    if (args.contains(u"itemId"_s)) {
        const auto item = ctx.owned(kBankLinks, args.value(u"itemId"_s).toString());
        if (!item || (consent && !isLive(*item)))
            return connectionNotFound();
        // Tested after the link was found, so an unknown link is answered with NOT_FOUND and not
        // with FORBIDDEN.
        if (bankLinkOwner(ctx, *item) != ctx.identity->userId)
            return notTheLinker(consent);
        // The link's id makes this an update session: completeLinkSession then repairs this link
        // instead of preparing a new one, and passes the id on in the public token.
        doc.insert(u"itemId"_s, item->value(u"_id"_s));
        if (consent)
            doc.insert(u"consentInvestments"_s, true);
    }
    dropExpiredTokens(ctx.db, ctx.now());
    const QString token = newToken(u"link-local-"_s);
    // The text itself goes out with the return value and is not stored, so a lost token can't be
    // shown again; the app has to ask for a new one.
    doc.insert(u"tokenHash"_s, digest(token));
    doc.insert(u"expiresAt"_s, double(ctx.now() + kTokenLifetimeMs));
    ctx.db.insert(kLinkTokens, doc);
    return QJsonValue(token);
}

// One answer for an unknown, expired, spent or foreign token, so the caller doesn't learn which of
// them it was.
Unexpected<FunctionFailure> invalidPublicToken()
{
    return Unexpected(FunctionFailure::refusal(u"INVALID_PUBLIC_TOKEN"_s,
                                               u"This bank sign-in has run out or was used already. Please connect the bank again."_s));
}

// A new bank account of the link, kept in sync from now on; its history comes with the backfill.
QJsonObject newLinkedAccount(const CallContext &ctx, const QJsonObject &item, const QString &externalId, const QString &name,
                             const QString &type, const QString &mask)
{
    // `item` must already carry its `_id`. The opening balance of 0, dated today, is a start
    // value: for accounts that the caller marks with kHistoryPending, the backfill's balancing
    // replaces amount and date once the history is in.
    return {{u"householdId"_s, ctx.householdId},
            {u"name"_s, name},
            {u"type"_s, type},
            {u"issuer"_s, item.value(u"institutionName"_s).toString()},
            {u"last4"_s, mask},
            {u"openingBalance"_s, 0.0},
            {u"openingBalanceDate"_s, dayKey(QDateTime::fromMSecsSinceEpoch(ctx.now()).date())},
            {u"isActive"_s, true},
            {u"visibility"_s, u"shared"_s},
            {u"syncProvider"_s, u"plaid"_s},
            {u"externalConnectionId"_s, item.value(u"_id"_s)},
            {u"externalAccountId"_s, externalId},
            {u"externalInstitutionId"_s, item.value(u"institutionId"_s)},
            {u"externalInstitutionName"_s, item.value(u"institutionName"_s)}};
}

QList<QJsonObject> linkableAccounts(const CallContext &ctx);

// The bank comes from the sign-in that made the public token, not from what the app says of it.
// Everything is checked before anything is written; the token is spent only by a link made.
FunctionResult exchangePublicToken(CallContext &ctx, const QJsonObject &args)
{
    const auto token = liveToken(ctx.db, kPublicTokens, args.value(u"publicToken"_s).toString(), ctx.now());
    // The token has to belong to this household and this member and must not have made a link yet.
    // One with an itemId came from a reconnect or a consent, and must not make a second link to
    // the same bank.
    if (!token || token->value(u"spent"_s).toBool() || token->value(u"householdId"_s).toString() != ctx.householdId
        || token->value(u"userId"_s).toString() != ctx.identity->userId || token->contains(u"itemId"_s))
        return invalidPublicToken();
    const SandboxBank *bank = sandboxBank(token->value(u"institutionId"_s).toString());
    if (!bank)
        return invalidPublicToken();
    const auto items = ctx.householdDocs(kBankLinks);
    // This count and the duplicate test below pass over disconnected links, so a bank can be
    // linked again after it was removed.
    const auto live = std::count_if(items.begin(), items.end(), isLive);
    const bool linkedAlready = std::any_of(items.begin(), items.end(), [&](const QJsonObject &i) {
        return isLive(i) && i.value(u"institutionId"_s).toString() == bank->institutionId;
    });
    // allowDuplicateInstitution lifts this test alone; the limit on live links below still holds.
    if (linkedAlready && !args.value(u"allowDuplicateInstitution"_s).toBool()) {
        const QString sentence = bank->institutionName + u" is already connected."_s;
        // Put together by hand, so that the app gets the bank's name beside the code and the
        // message.
        return Unexpected(FunctionFailure{u"Uncaught Error: "_s + sentence,
                                          QJsonValue(QJsonObject{{u"code"_s, u"DUPLICATE_INSTITUTION"_s},
                                                                 {u"message"_s, sentence},
                                                                 {u"institutionName"_s, bank->institutionName}})});
    }
    // With 24 live links one more is let through and makes 25; with 25 the call is refused.
    if (live >= kMaxLiveItems)
        return Unexpected(FunctionFailure::refusal(u"TOO_MANY_CONNECTIONS"_s,
                                                   u"A household can have at most 25 bank connections. Remove one first."_s));

    // A bank account whose last digits match an account kept by hand waits for the user to say
    // whether it is that account; otherwise every bank account becomes a new account at once.
    QSet<QString> handKeptDigits;
    // Accounts without digits are passed over; otherwise a bank account with an empty mask would
    // match them.
    for (const auto &a : linkableAccounts(ctx))
        if (const QString last4 = a.value(u"last4"_s).toString(); !last4.isEmpty())
            handKeptDigits.insert(last4);
    // One match sends the whole link to review: with four bank accounts and one match, all four
    // wait. A new link therefore doesn't start with some accounts created and others undecided.
    const bool review = std::any_of(bank->accounts.begin(), bank->accounts.end(),
                                    [&](const SandboxBankAccount &a) { return handKeptDigits.contains(a.mask); });
    QJsonObject item{{u"householdId"_s, ctx.householdId},
                     {u"institutionId"_s, bank->institutionId},
                     {u"institutionName"_s, bank->institutionName},
                     {u"status"_s, u"active"_s},
                     {u"connectedByUserId"_s, ctx.identity->userId},
                     {u"createdAt"_s, double(ctx.now())},
                     {u"lastSyncedAt"_s, double(ctx.now())}};
    // Stored ahead of its accounts, since their external ids and their reference to the link are
    // built from the id returned here.
    const QString itemId = ctx.db.insert(kBankLinks, item);
    item.insert(u"_id"_s, itemId);
    for (const auto &a : bank->accounts) {
        // The backfill's balancing builds the same text to find the bank's balance, so the form
        // has to stay alike in both places. The link's id in front keeps the accounts of two links
        // to one bank apart.
        const QString external = itemId + u':' + a.key;
        if (review) {
            ctx.db.insert(kPendingBankAccounts, {{u"householdId"_s, ctx.householdId}, {u"itemId"_s, itemId},
                                                 {u"externalAccountId"_s, external}, {u"name"_s, a.name},
                                                 {u"mask"_s, a.mask}, {u"type"_s, a.type}});
        } else {
            QJsonObject account = newLinkedAccount(ctx, item, external, a.name, a.type, a.mask);
            // Without this mark the history run would pass the account over, and its opening
            // balance would stay 0.
            account.insert(backfill::kHistoryPending, u"pending"_s);
            ctx.db.insert(kAccounts, account);
        }
    }
    // Spent in the same call that stores the link, after the last refusal, so a refused attempt,
    // such as a duplicate bank, leaves the token good for another.
    ctx.db.patch(kPublicTokens, token->value(u"_id"_s).toString(), {{u"spent"_s, true}});
    // Has to follow the loop: start() looks for waiting bank accounts to choose between "setup"
    // and "connecting".
    backfill::start(ctx, item);
    return QJsonValue(QJsonObject{{u"itemId"_s, itemId}, {u"status"_s, review ? u"needs_review"_s : u"linked"_s}});
}

// What Link said when it ended without a link, for diagnosis: each text at most 1 KiB, the
// household's last 100 kept.
FunctionResult reportLinkExit(CallContext &ctx, const QJsonObject &args)
{
    QJsonObject doc{{u"householdId"_s, ctx.householdId},
                    {u"userId"_s, ctx.identity->userId},
                    {u"updateMode"_s, args.value(u"updateMode"_s).toBool()},
                    {u"reportedAt"_s, double(ctx.now())}};
    // Copies each text argument under its own key; updateMode is no string and was taken above. A
    // text key added to the registration is thus stored without a change here.
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (!it->isString())
            continue;
        QString text = it->toString();
        if (text.toUtf8().size() > kMaxExitTextBytes) {
            // Whole characters only.
            QString cut;
            qsizetype bytes = 0;
            // Goes by code points, so a surrogate pair isn't cut in half. With 1023 bytes taken, a
            // two-byte character would make 1025 and is left out along with the rest.
            for (const char32_t c : text.toUcs4()) {
                const QString one = QString::fromUcs4(&c, 1);
                bytes += one.toUtf8().size();
                if (bytes > kMaxExitTextBytes)
                    break;
                cut += one;
            }
            text = cut;
        }
        doc.insert(it.key(), text);
    }
    ctx.db.insert(kLinkExits, doc);
    // Read after the insert, so the new report counts among the 100.
    auto kept = ctx.householdDocs(kLinkExits);
    // Oldest first; the stable sort leaves reports of the same millisecond in the order the store
    // gave them.
    std::stable_sort(kept.begin(), kept.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"reportedAt"_s).toDouble() < b.value(u"reportedAt"_s).toDouble();
    });
    // With 103 reports the loop removes the first three; with 100 or fewer it removes none.
    for (qsizetype i = 0; i + kKeptExits < kept.size(); ++i)
        ctx.db.remove(kLinkExits, kept.at(i).value(u"_id"_s).toString());
    return QJsonValue(QJsonValue::Null);
}

FunctionResult unlinkConnection(CallContext &ctx, const QJsonObject &args)
{
    const QString id = args.value(u"itemId"_s).toString();
    if (!ctx.owned(kBankLinks, id))
        return connectionNotFound();
    // The link's document is kept, so it can still be listed. This write also wakes the backfill
    // runner, which ends the link's runs when it next steps.
    ctx.db.patch(kBankLinks, id, {{u"status"_s, u"disconnected"_s}});
    // Its accounts and their transactions stay, kept by hand from now on.
    for (const auto &account : ctx.children(kAccounts, id))
        ctx.db.patch(kAccounts, account.value(u"_id"_s).toString(),
                     {{u"syncProvider"_s, QJsonValue::Null}, {u"externalConnectionId"_s, QJsonValue::Null},
                      {u"providerBalance"_s, QJsonValue::Null}});
    return QJsonValue(QJsonValue::Null);
}

// There is no bank to ask, so no sync is started; the caller may ask again in a minute. After a
// reconnect the link works again. After the consent to share holdings (given on the bank's page,
// by who made the link) the link's investment accounts wait for their positions, which the
// holdings backfill brings.
FunctionResult requestSync(CallContext &ctx, const QJsonObject &args)
{
    const auto item = ctx.owned(kBankLinks, args.value(u"itemId"_s).toString());
    if (!item)
        return connectionNotFound();
    if (args.value(u"afterInvestmentsConsent"_s).toBool()) {
        if (bankLinkOwner(ctx, *item) != ctx.identity->userId)
            return notTheLinker(true);
        // completeLinkSession sets investmentsConsentAt after the sign-in at the bank, so the
        // app's argument alone is not enough to bring the holdings.
        if (!isLive(*item) || !item->contains(u"investmentsConsentAt"_s))
            return Unexpected(refuse(u"CONSENT_REQUIRED"_s, u"Share holdings on the bank's page first."_s));
        // When no investment account was waiting for the consent, no run is started and the call
        // goes on to the plain answer at the end.
        if (backfill::startHoldings(ctx, *item))
            return QJsonValue(QJsonObject{{u"scheduled"_s, true}});
    }
    // A disconnected link keeps its status: this call doesn't bring it back.
    if (args.value(u"afterReconnect"_s).toBool() && isLive(*item))
        ctx.db.patch(kBankLinks, item->value(u"_id"_s).toString(), {{u"status"_s, u"active"_s}, {u"error"_s, QJsonValue::Null}});
    return QJsonValue(QJsonObject{{u"scheduled"_s, false}, {u"retryAfterMs"_s, 60000}});
}

// The household's accounts a bank account may be linked to: seen by the caller, kept by hand,
// valued by transactions.
QList<QJsonObject> linkableAccounts(const CallContext &ctx)
{
    auto out = AccountAccess(ctx).accounts();
    // finalizeAccountSetup makes the same test on the account the user picked. The two have to
    // agree, or the app would offer accounts that are then refused.
    out.removeIf([](const QJsonObject &a) { return isProviderSynced(a) || a.value(u"type"_s).toString() == u"Asset"_s; });
    return out;
}

FunctionResult getPendingAccountSetup(CallContext &ctx, const QJsonObject &args)
{
    const auto item = ctx.owned(kBankLinks, args.value(u"itemId"_s).toString());
    if (!item)
        return connectionNotFound();
    const auto pending = pendingAccounts(ctx, *item);
    // Null says that there is nothing to set up, which the app need not treat as a failure.
    if (pending.isEmpty() || item->value(u"status"_s).toString() == u"disconnected"_s)
        return QJsonValue(QJsonValue::Null);
    const QString institution = item->value(u"institutionName"_s).toString();
    const auto linkable = linkableAccounts(ctx);
    QJsonArray accounts, targets;
    for (const auto &a : linkable)
        targets.append(QJsonObject{{u"accountId"_s, a.value(u"_id"_s)}, {u"name"_s, a.value(u"name"_s).toString()},
                                   {u"type"_s, a.value(u"type"_s).toString()}, {u"issuer"_s, a.value(u"issuer"_s).toString()},
                                   {u"last4"_s, a.value(u"last4"_s).toString()}});
    for (const auto &p : pending) {
        const QString mask = p.value(u"mask"_s).toString(), type = p.value(u"type"_s).toString();
        // The same last digits first; else an account of the same kind at the same bank.
        QJsonArray byDigits, byKind;
        // An account goes into one list at most, digits first. For a Checking account ending in
        // 1234 at bank B, an account kept by hand ending in 1234 goes to the first list whatever
        // its type, and another Checking account issued by B to the second. An empty mask or bank
        // name matches nothing.
        for (const auto &a : linkable) {
            if (!mask.isEmpty() && a.value(u"last4"_s).toString() == mask)
                byDigits.append(QJsonObject{{u"accountId"_s, a.value(u"_id"_s)}, {u"matchedOnLast4"_s, true}});
            else if (a.value(u"type"_s).toString() == type && !institution.isEmpty() && a.value(u"issuer"_s).toString() == institution)
                byKind.append(QJsonObject{{u"accountId"_s, a.value(u"_id"_s)}, {u"matchedOnLast4"_s, false}});
        }
        // Appended behind the digit matches, so the order of `candidates` is their ranking.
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

Unexpected<FunctionFailure> badDecisions(const QString &sentence)
{
    return Unexpected(FunctionFailure::refusal(u"INVALID_DECISIONS"_s, sentence));
}

// One decision per pending bank account: a new account, or a link to an account kept by hand
// that no other bank account of the link takes. Everything is checked before anything is written.
FunctionResult finalizeAccountSetup(CallContext &ctx, const QJsonObject &args)
{
    const auto item = ctx.owned(kBankLinks, args.value(u"itemId"_s).toString());
    if (!item)
        return connectionNotFound();
    const QJsonArray decisions = args.value(u"decisions"_s).toArray();
    // Bounds the list before the loop below looks at its entries.
    if (decisions.size() > kMaxDecisions)
        return badDecisions(u"Too many decisions for one link."_s);
    // Keyed by external id for the lookups below. Accounts whose sync was stopped are not in it,
    // so a decision for one of them is refused.
    QHash<QString, QJsonObject> pending;
    for (const auto &p : pendingAccounts(ctx, *item))
        pending.insert(p.value(u"externalAccountId"_s).toString(), p);
    if (pending.isEmpty() || item->value(u"status"_s).toString() == u"disconnected"_s)
        return Unexpected(FunctionFailure::notFound(u"Nothing waits to be set up for this bank."_s));
    const AccountAccess access(ctx);
    QHash<QString, QJsonObject> targetOf; // external id -> account to link
    QSet<QString> decided, taken;
    for (const auto &value : decisions) {
        const QJsonObject d = value.toObject();
        const QString external = d.value(u"externalAccountId"_s).toString();
        const QJsonValue target = d.value(u"linkToAccountId"_s);
        // The size test refuses unknown keys: two are allowed with linkToAccountId and one without
        // it. A misspelt linkToAccountId is therefore refused, and not taken as a wish for a new
        // account.
        if (!value.isObject() || !pending.contains(external) || d.size() > (target.isUndefined() ? 1 : 2)
            || !(target.isUndefined() || target.isString()))
            return badDecisions(u"Each decision names one bank account waiting for setup."_s);
        if (decided.contains(external))
            return badDecisions(u"Each bank account takes one decision."_s);
        decided.insert(external);
        // No target asks for a new account, so there is nothing more to check.
        if (target.isUndefined())
            continue;
        // Looked up through the caller's own access and not straight from the store, so the choice
        // is held to the accounts that linkableAccounts() starts from.
        const auto account = access.account(target.toString());
        if (!account)
            return Unexpected(accountNotFound());
        if (isProviderSynced(*account) || account->value(u"type"_s).toString() == u"Asset"_s)
            return Unexpected(FunctionFailure::refusal(u"NOT_LINKABLE"_s, u"That account can't be linked to a bank account."_s));
        // Two bank accounts on one target would overwrite each other's externalAccountId in the
        // loop below.
        if (taken.contains(target.toString()))
            return Unexpected(FunctionFailure::refusal(u"DUPLICATE_TARGET"_s,
                                                       u"Two bank accounts can't be linked to the same account."_s));
        taken.insert(target.toString());
        targetOf.insert(external, *account);
    }
    // The decided ids are all pending ones and none is there twice, so equal sizes mean that none
    // was missed: three waiting and two decided is refused.
    if (decided.size() != pending.size())
        return badDecisions(u"Decide for every bank account waiting for setup."_s);

    const QString itemId = item->value(u"_id"_s).toString();
    // What ties an account to its bank, alike for a linked account and a new one.
    const QJsonObject link{{u"syncProvider"_s, u"plaid"_s},
                           {u"externalConnectionId"_s, itemId},
                           {u"externalInstitutionId"_s, item->value(u"institutionId"_s)},
                           {u"externalInstitutionName"_s, item->value(u"institutionName"_s)}};
    const QString today = dayKey(QDateTime::fromMSecsSinceEpoch(ctx.now()).date());
    // New accounts of a link whose history is still to come get it from its backfill.
    const bool historyToCome = backfill::runningFor(ctx, itemId).has_value();
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        // A fresh copy for each bank account, so the fields of a new account don't end up in the
        // patch of the next one.
        QJsonObject fields = link;
        fields.insert(u"externalAccountId"_s, it.key());
        if (const auto target = targetOf.constFind(it.key()); target != targetOf.cend()) {
            // The linked account keeps its name, type and opening balance. It gets no history
            // mark, so the backfill imports nothing into it and leaves its opening balance alone.
            ctx.db.patch(kAccounts, target->value(u"_id"_s).toString(), fields);
        } else {
            fields.insert(u"householdId"_s, ctx.householdId);
            fields.insert(u"name"_s, it->value(u"name"_s));
            fields.insert(u"type"_s, it->value(u"type"_s));
            fields.insert(u"issuer"_s, item->value(u"institutionName"_s).toString());
            fields.insert(u"last4"_s, it->value(u"mask"_s).toString());
            // Stays 0 unless a history run is under way, whose balancing then sets amount and
            // date.
            fields.insert(u"openingBalance"_s, 0.0);
            fields.insert(u"openingBalanceDate"_s, today);
            fields.insert(u"isActive"_s, true);
            fields.insert(u"visibility"_s, u"shared"_s);
            if (historyToCome)
                fields.insert(backfill::kHistoryPending, u"pending"_s);
            ctx.db.insert(kAccounts, fields);
        }
        // A run at "setup" goes on to "connecting" once none of these is left, and the removal is
        // also what wakes the runner.
        ctx.db.remove(kPendingBankAccounts, it->value(u"_id"_s).toString());
    }
    return QJsonValue(QJsonValue::Null);
}

} // namespace

void registerBankConnectionFunctions(FunctionTable &t)
{
    const ArgSpec itemId{u"itemId"_s, ArgKind::String};
    const ArgSpec platform{u"platform"_s, ArgKind::String};
    t.add(u"plaid:getConnections"_s, query({}, getConnections));
    // {platform, itemId?, consentInvestments?} → the link token's text; with an item, update mode
    // for who made the link (consentInvestments: to share its holdings).
    t.add(u"plaid:createLinkToken"_s,
          writeAction({platform, {u"itemId"_s, ArgKind::String, true}, {u"consentInvestments"_s, ArgKind::Boolean, true}},
                      createLinkToken));
    // The bank's id and name are accepted, but exchangePublicToken doesn't read them: it takes the
    // bank from the token.
    t.add(u"plaid:exchangePublicToken"_s,
          writeAction({{u"publicToken"_s, ArgKind::String},
                  {u"institutionId"_s, ArgKind::String, true},
                  {u"institutionName"_s, ArgKind::String, true},
                  {u"allowDuplicateInstitution"_s, ArgKind::Boolean, true}},
                 exchangePublicToken));
    t.add(u"plaid:unlinkConnection"_s, writeAction({itemId}, unlinkConnection));
    t.add(u"plaid:getPendingAccountSetup"_s, query({itemId}, getPendingAccountSetup));
    t.add(u"plaid:finalizeAccountSetup"_s, writeAction({itemId, ArgSpec{u"decisions"_s, ArgKind::Array}.of(objectShape(
                                                                   {{u"externalAccountId"_s, ArgKind::String},
                                                                    {u"linkToAccountId"_s, ArgKind::String, true}}))},
                      finalizeAccountSetup));
    // {itemId, afterReconnect?, afterInvestmentsConsent?} → {scheduled, retryAfterMs?}: scheduled
    // only when the consent set the link's investment accounts waiting for their holdings.
    t.add(u"plaid:requestSync"_s,
          writeAction({itemId, {u"afterReconnect"_s, ArgKind::Boolean, true}, {u"afterInvestmentsConsent"_s, ArgKind::Boolean, true}},
                      requestSync));
    std::vector<ArgSpec> exit{{u"platform"_s, ArgKind::String}, {u"updateMode"_s, ArgKind::Boolean}, {u"kind"_s, ArgKind::String}};
    // These are optional, and reportLinkExit() stores the ones it gets under the names given here.
    for (const auto &key : {u"errorType"_s, u"errorCode"_s, u"errorMessage"_s, u"displayMessage"_s, u"exitStatus"_s, u"requestId"_s,
                            u"linkSessionId"_s, u"institutionId"_s, u"institutionName"_s, u"sdkVersion"_s})
        exit.push_back({key, ArgKind::String, true});
    t.add(u"plaidLinkDiagnostics:reportLinkExit"_s, writeMutation(exit, reportLinkExit));
    registerBankBackfillFunctions(t);
}

std::optional<QString> completeLinkSession(LocalDocumentStore &db, const QString &linkToken, const QString &institutionId,
                                           qint64 nowMs)
{
    // The session's document says for whom the sign-in counts; no caller's context is at hand
    // here.
    const auto session = liveToken(db, kLinkTokens, linkToken, nowMs);
    if (!session || session->value(u"used"_s).toBool())
        return std::nullopt;
    // The public token gets 30 minutes of its own, counted from the sign-in and not from the start
    // of the session.
    QJsonObject doc{{u"householdId"_s, session->value(u"householdId"_s)},
                    {u"userId"_s, session->value(u"userId"_s)},
                    {u"expiresAt"_s, double(nowMs + kTokenLifetimeMs)}};
    // An absent itemId reads as an empty string and means a new link.
    if (const QString itemId = session->value(u"itemId"_s).toString(); !itemId.isEmpty()) {
        // Update mode: a sign-in at the link's own bank repairs it; one at any other bank is no
        // sign-in of this link.
        const auto item = db.get(kBankLinks, itemId);
        // Returns before the session is marked as used, as the unknown bank does below, so a
        // sign-in at the wrong bank leaves the link token good for another try until it expires.
        if (!item || !isLive(*item) || item->value(u"institutionId"_s).toString() != institutionId)
            return std::nullopt;
        QJsonObject repaired{{u"status"_s, u"active"_s}, {u"error"_s, QJsonValue::Null}};
        // requestSync asks for this time before it starts a holdings run.
        if (session->value(u"consentInvestments"_s).toBool())
            repaired.insert(u"investmentsConsentAt"_s, double(nowMs));
        db.patch(kBankLinks, itemId, repaired);
        // With the id in it, exchangePublicToken turns the token down, so a repair can't become a
        // second link.
        doc.insert(u"itemId"_s, itemId);
    } else if (!sandboxBank(institutionId)) {
        return std::nullopt;
    }
    doc.insert(u"institutionId"_s, institutionId);
    // Marked after the last check has passed; from here on the same link token yields no further
    // public token.
    db.patch(kLinkTokens, session->value(u"_id"_s).toString(), {{u"used"_s, true}});
    const QString token = newToken(u"public-local-"_s);
    doc.insert(u"tokenHash"_s, digest(token));
    db.insert(kPublicTokens, doc);
    return token;
}

} // namespace fenlark::localbackend
