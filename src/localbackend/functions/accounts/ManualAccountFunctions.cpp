/*
 * Adds accounts entered by hand and describes the accounts fed by a phone wallet as one
 * connection. Adding checks every argument before the first write, so a refused call stores
 * nothing; later checks lean on earlier ones, which makes their order matter. An asset also gets
 * its first rows of value history, tied to the account by the id its insert returns. The wallet
 * side only reads, and builds its connection from fields of the accounts themselves.
 */
#include "localbackend/functions/accounts/ManualAccountFunctions.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/categories/CategoryFunctions.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/Money.h"

#include <QDateTime>
#include <QJsonArray>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

constexpr qsizetype kMaxName = 100;
constexpr qsizetype kMaxIssuer = 100;

// The kinds an account entered by hand may be, and the subtypes each takes (none: no subtype).
struct TypeRule {
    // Compared with the "type" argument as it stands, case included, and stored on the account in
    // the same form.
    QString label;
    QStringList subtypes;
    // Matters only when no subtype is given: a loan may go without one, an asset may not.
    bool needsSubtype = false;
};

const QList<TypeRule> &typeRules()
{
    static const QList<TypeRule> rules{
        {u"Checking"_s, {}},
        {u"Savings"_s, {}},
        {u"Credit Card"_s, {}},
        {u"Investment"_s, {}},
        {u"Loan"_s, {u"mortgage"_s, u"auto"_s, u"student"_s, u"personal"_s}},
        {u"Asset"_s, {u"home"_s, u"vehicle"_s, u"other"_s}, true},
        {u"Other"_s, {}},
    };
    return rules;
}

FunctionResult addAccount(CallContext &ctx, const QJsonObject &args)
{
    const QString name = args.value(u"name"_s).toString().trimmed();
    // Counted in code points rather than UTF-16 units, so a character outside the basic plane,
    // such as an emoji, counts as one and not two.
    if (name.isEmpty() || name.toUcs4().size() > kMaxName)
        return Unexpected(refuse(u"INVALID_NAME"_s, u"An account name has 1 to 100 characters."_s));
    const QString type = args.value(u"type"_s).toString();
    const auto rule = std::find_if(typeRules().begin(), typeRules().end(), [&](const TypeRule &r) { return r.label == type; });
    if (rule == typeRules().end())
        return Unexpected(refuse(u"INVALID_TYPE"_s, u"Pick one of the account types."_s));
    const QJsonValue subtype = args.value(u"subtype"_s);
    // A subtype that is given must be on the type's list, so any subtype on a "Checking" account
    // is refused, its list being empty. One left out fails only where the rule needs it.
    if (subtype.isUndefined() ? rule->needsSubtype : !rule->subtypes.contains(subtype.toString()))
        return Unexpected(refuse(u"INVALID_SUBTYPE"_s, u"Pick a kind this type of account has."_s));
    const QString issuer = args.value(u"issuer"_s).toString().trimmed();
    if (issuer.toUcs4().size() > kMaxIssuer)
        return Unexpected(refuse(u"INVALID_ISSUER"_s, u"An institution name has at most 100 characters."_s));
    const QString last4 = args.value(u"last4"_s).toString().trimmed();
    // An empty text passes, since the digits may be unknown.
    if (last4.size() > 4 || !std::all_of(last4.begin(), last4.end(), [](QChar c) { return c.isNumber(); }))
        return Unexpected(refuse(u"INVALID_LAST4"_s, u"The last digits are at most four numerals."_s));
    const QString visibility = args.value(u"visibility"_s).toString();
    if (visibility != u"shared"_s && visibility != u"private"_s)
        return Unexpected(refuse(u"INVALID_VISIBILITY"_s, u"An account is shared with the household or private."_s));
    if (args.value(u"syncProvider"_s).toString() != u"manual"_s)
        return Unexpected(refuse(u"INVALID_PROVIDER"_s, u"Only an account kept by hand can be added here."_s));
    // Only the size of the amounts is settled here; the sign of a credit limit and of a purchase
    // price is checked further down.
    for (const auto &key : {u"openingBalance"_s, u"creditLimit"_s, u"purchaseValue"_s})
        if (args.contains(key) && !categories::isSaneAmount(args.value(key)))
            return Unexpected(refuse(u"INVALID_AMOUNT"_s, u"Enter an amount of at most a trillion."_s));
    // The day is taken in the machine's local time zone, from the call's clock.
    const QDate today = QDateTime::fromMSecsSinceEpoch(ctx.now()).date();
    // Gives the day only if it is real and not after today; today itself passes.
    const auto day = [&](const QString &key) {
        const QDate d = dayOfKey(args.value(key).toString());
        return d.isValid() && d <= today ? std::optional(d) : std::nullopt;
    };
    const auto opened = day(u"openingBalanceDate"_s);
    if (!opened || (args.contains(u"ownedSince"_s) && !day(u"ownedSince"_s)))
        return Unexpected(refuse(u"INVALID_DATE"_s, u"Pick a real day that has come."_s));
    // The limit is refused on any other type even when it is 0.
    if (args.contains(u"creditLimit"_s) && (type != u"Credit Card"_s || args.value(u"creditLimit"_s).toDouble() < 0))
        return Unexpected(refuse(u"INVALID_AMOUNT"_s, u"Only a credit card has a credit limit, of 0 or more."_s));
    const bool purchase = args.contains(u"ownedSince"_s);
    // The two purchase fields come together or not at all, and only on an asset.
    if (purchase != args.contains(u"purchaseValue"_s) || (purchase && type != u"Asset"_s))
        return Unexpected(refuse(u"INVALID_PURCHASE"_s, u"An asset's purchase takes both the day and the price."_s));
    // Reading the purchase day without a test relies on the date check above, which has already
    // refused a bad one. The order is strict: bought on 2024-05-01 and valued on 2024-05-01 is
    // refused, so the two history rows written below fall on different days.
    if (purchase && (*day(u"ownedSince"_s) >= *opened || args.value(u"purchaseValue"_s).toDouble() < 0))
        return Unexpected(refuse(u"INVALID_PURCHASE"_s, u"An asset is bought before the day of its value, for 0 or more."_s));

    // An asset keeps no issuer or digits: what was sent for them is checked like any other, then
    // stored as empty text.
    const bool asset = type == u"Asset"_s;
    QJsonObject account{{u"householdId"_s, ctx.householdId},
                        {u"name"_s, name},
                        {u"type"_s, type},
                        {u"issuer"_s, asset ? QString() : issuer},
                        {u"last4"_s, asset ? QString() : last4},
                        {u"openingBalance"_s, roundCents(args.value(u"openingBalance"_s).toDouble())},
                        {u"openingBalanceDate"_s, dayKey(*opened)},
                        {u"isActive"_s, true},
                        {u"visibility"_s, visibility}};
    // An owner is recorded for a private account only; a shared one has no such field.
    if (visibility == u"private"_s)
        account.insert(u"ownerUserId"_s, ctx.identity->userId);
    if (!subtype.isUndefined())
        account.insert(u"subtype"_s, subtype.toString());
    // A card has a limit only when one was given.
    if (args.contains(u"creditLimit"_s))
        account.insert(u"creditLimit"_s, roundCents(args.value(u"creditLimit"_s).toDouble()));
    // The insert must come before the value rows, which carry the new id.
    const QString id = ctx.db.insert(u"accounts"_s, account);
    // An asset's value history starts with what it cost, then what it is worth.
    if (asset) {
        const auto value = [&](const QString &date, double amount) {
            ctx.db.insert(u"accountValues"_s, {{u"householdId"_s, ctx.householdId}, {u"accountId"_s, id}, {u"date"_s, date},
                                               {u"value"_s, roundCents(amount)}, {u"source"_s, u"manual"_s}});
        };
        // A home bought on 2020-03-01 for 300000 and worth 350000 on 2024-01-01 gets two rows, in
        // that order; without a purchase only the second is written.
        if (purchase)
            value(args.value(u"ownedSince"_s).toString(), args.value(u"purchaseValue"_s).toDouble());
        value(dayKey(*opened), args.value(u"openingBalance"_s).toDouble());
    }
    return QJsonValue(id);
}

// The household's accounts a phone wallet feeds, as that phone's connection; the desktop never
// reads a wallet itself, so nothing here is live.
FunctionResult getWalletConnections(CallContext &ctx, const QJsonObject &)
{
    QJsonArray accounts;
    // Zero means that no account has been met yet.
    double connectedAt = 0, uploadedAt = 0;
    for (const auto &a : AccountAccess(ctx).accounts()) {
        if (a.value(u"syncProvider"_s).toString() != u"financekit"_s)
            continue;
        const double created = a.value(u"_creationTime"_s).toDouble();
        // The connection dates from its oldest account and its last upload from its newest:
        // creation times 500 and 300 give 300 and 500.
        connectedAt = connectedAt == 0 ? created : std::min(connectedAt, created);
        uploadedAt = std::max(uploadedAt, created);
        // An account that doesn't say whether it is active counts as syncing.
        QJsonObject account{{u"accountId"_s, a.value(u"_id"_s)},
                            {u"name"_s, a.value(u"name"_s).toString()},
                            {u"type"_s, a.value(u"type"_s).toString()},
                            {u"financeKitAccountId"_s, u"fk-"_s + a.value(u"_id"_s).toString()},
                            {u"isSyncing"_s, a.value(u"isActive"_s).toBool(true)}};
        accounts.append(account);
    }
    QJsonArray connections;
    // Without a wallet account the list of connections stays empty, rather than holding one with
    // no accounts.
    if (!accounts.isEmpty()) {
        const QString owner = bankLinkOwner(ctx, {});
        connections.append(QJsonObject{{u"connectionId"_s, u"wallet-"_s + ctx.householdId},
                                       {u"userId"_s, owner},
                                       {u"isMine"_s, ctx.identity && ctx.identity->userId == owner},
                                       {u"status"_s, u"active"_s},
                                       {u"generation"_s, 1},
                                       {u"deviceId"_s, u"demo-iphone"_s},
                                       {u"connectedAt"_s, connectedAt},
                                       {u"lastUploadAt"_s, uploadedAt},
                                       {u"accounts"_s, accounts}});
    }
    return QJsonValue(QJsonObject{{u"live"_s, false}, {u"connections"_s, connections}});
}

} // namespace

void registerManualAccountFunctions(FunctionTable &t)
{
    // The third member marks the argument as one that may be left out, which is why addAccount
    // tests these with contains() or isUndefined().
    const auto optional = [](const char16_t *name, ArgKind kind) { return ArgSpec{QString::fromUtf16(name), kind, true}; };
    t.add(u"accounts:addAccount"_s, writeMutation({{u"name"_s, ArgKind::String},
                                                   {u"type"_s, ArgKind::String},
                                                   {u"issuer"_s, ArgKind::String},
                                                   {u"last4"_s, ArgKind::String},
                                                   {u"openingBalance"_s, ArgKind::Number},
                                                   {u"syncProvider"_s, ArgKind::String},
                                                   {u"visibility"_s, ArgKind::String},
                                                   optional(u"subtype", ArgKind::String),
                                                   {u"openingBalanceDate"_s, ArgKind::String},
                                                   optional(u"creditLimit", ArgKind::Number),
                                                   optional(u"ownedSince", ArgKind::String),
                                                   optional(u"purchaseValue", ArgKind::Number)},
                                                  addAccount));
    t.add(u"financeKit:getConnections"_s, query({}, getWalletConnections));
}

} // namespace fenlark::localbackend
