#include "localbackend/BankConnectionFunctions.h"

#include "localbackend/FunctionTable.h"
#include "localbackend/LocalDocumentStore.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

const QString kItems = u"plaidItems"_s;

Unexpected<FunctionFailure> notAvailable()
{
    return Unexpected(FunctionFailure::refusal(u"NOT_AVAILABLE"_s, u"Bank linking is not available in the local backend."_s));
}

Unexpected<FunctionFailure> connectionNotFound()
{
    return Unexpected(FunctionFailure::refusal(u"NOT_FOUND"_s, u"That bank connection does not exist."_s));
}

// Who linked a bank when the document does not say: the household's first owner, as the
// demo household's links were made before anyone joined it.
QString linkedBy(const CallContext &ctx, const QJsonObject &item)
{
    const QString stored = item.value(u"connectedByUserId"_s).toString();
    if (!stored.isEmpty())
        return stored;
    const auto members = ctx.householdDocs(u"members"_s);
    for (const auto &m : members)
        if (m.value(u"role"_s).toString() == u"owner"_s)
            return m.value(u"userId"_s).toString();
    return members.isEmpty() ? QString() : members.first().value(u"userId"_s).toString();
}

QJsonObject connectionOf(const CallContext &ctx, const QJsonObject &item)
{
    const QString status = item.value(u"status"_s).toString();
    const bool active = status != u"disconnected"_s;
    QJsonObject out{{u"itemId"_s, item.value(u"_id"_s)},
                    {u"status"_s, status},
                    {u"connectedByUserId"_s, linkedBy(ctx, item)},
                    {u"createdAt"_s, item.value(u"createdAt"_s).toDouble(item.value(u"_creationTime"_s).toDouble())},
                    {u"needsAccountSetup"_s, false},
                    // A relink needs the bank's own page, which the local backend does not have.
                    {u"canReconnect"_s, false},
                    {u"canDisconnect"_s, active && ctx.canWrite()},
                    {u"canFinishSetup"_s, false},
                    {u"pendingAccountCount"_s, 0}};
    for (const auto &key : {u"institutionId"_s, u"institutionName"_s, u"error"_s, u"lastSyncedAt"_s})
        if (item.contains(key))
            out.insert(key, item.value(key));
    return out;
}

FunctionResult getConnections(CallContext &ctx, const QJsonObject &)
{
    QJsonArray out;
    if (ctx.householdId.isEmpty())
        return QJsonValue(out);
    const auto items = ctx.householdDocs(kItems);
    for (const auto &item : items)
        out.append(connectionOf(ctx, item));
    return QJsonValue(out);
}

FunctionResult createLinkToken(CallContext &, const QJsonObject &) { return notAvailable(); }
FunctionResult exchangePublicToken(CallContext &, const QJsonObject &) { return notAvailable(); }

FunctionResult unlinkConnection(CallContext &ctx, const QJsonObject &args)
{
    const QString id = args.value(u"itemId"_s).toString();
    if (!ctx.owned(kItems, id))
        return connectionNotFound();
    ctx.db.patch(kItems, id, {{u"status"_s, u"disconnected"_s}});
    return QJsonValue(QJsonValue::Null);
}

// There is no bank to ask, so no sync is started; the caller may ask again in a minute.
FunctionResult requestSync(CallContext &ctx, const QJsonObject &args)
{
    const auto item = ctx.owned(kItems, args.value(u"itemId"_s).toString());
    if (!item)
        return connectionNotFound();
    return QJsonValue(QJsonObject{{u"scheduled"_s, false}, {u"retryAfterMs"_s, 60000}});
}

} // namespace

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
    t.add(u"plaid:requestSync"_s,
          writeAction({itemId, {u"afterReconnect"_s, ArgKind::Boolean, true}}, requestSync));
}

void seedBankConnectionsDemo(LocalDocumentStore &db, const QString &householdId, const QDate &today)
{
    // Times are relative to the household's today: now when that is the clock's day.
    const QDateTime reference = today == QDate::currentDate() ? QDateTime::currentDateTime() : QDateTime(today, QTime(12, 0));
    const auto msBefore = [&](qint64 minutes) { return double(reference.toMSecsSinceEpoch() - minutes * 60'000); };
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
        if (link.error)
            doc.insert(u"error"_s, QString::fromLatin1(link.error));
        db.insert(kItems, doc);
    }
}

} // namespace fenlark::localbackend
