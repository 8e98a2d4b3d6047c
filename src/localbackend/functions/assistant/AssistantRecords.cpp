/*
 * Reads and writes the assistant's stored rows on behalf of a caller, and builds the transcript a
 * client shows. Most lookups narrow by household and then by user, taking both from the call
 * context and giving an empty result when either is missing. Threads own messages and messages own
 * cards through parent references, which `conversation` follows downwards to build its items and
 * `removeThread` follows to delete. Profile reads and writes share one lookup, so both work on the
 * same row.
 */
#include "localbackend/functions/assistant/AssistantRecords.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::assistant {

namespace {

// Ids count up as they are made; a longer one is a later one.
bool madeBefore(const QJsonObject &a, const QJsonObject &b)
{
    // Creation time decides first, and the id breaks a tie. Comparing length before text puts id
    // "9" ahead of "10", which plain text order would reverse.
    const double at = a.value(u"_creationTime"_s).toDouble(), bt = b.value(u"_creationTime"_s).toDouble();
    if (at != bt)
        return at < bt;
    const QString ai = idOf(a), bi = idOf(b);
    return ai.size() != bi.size() ? ai.size() < bi.size() : ai < bi;
}

std::optional<QJsonObject> profileDoc(const CallContext &ctx, const QString &householdId, const QString &userId)
{
    const auto found = ctx.db.select(
        DocumentQuery::from(kAssistantProfiles).inHousehold(householdId).where(DocumentKey::Person, userId).take(1));
    return found.isEmpty() ? std::nullopt : std::optional<QJsonObject>(found.first());
}

// Builds the item from the reminder row as it is now, not from the card, so a changed status shows
// in old transcripts. A reminder that is gone or not the caller's gives an empty object, which
// `conversation` skips.
QJsonObject reminderItem(const CallContext &ctx, const QJsonObject &card)
{
    const auto reminder = ownRecord(ctx, kAssistantReminders, card.value(u"reminderId"_s).toString());
    if (!reminder)
        return {};
    return {{u"kind"_s, u"reminder"_s},
            {u"id"_s, idOf(*reminder)},
            {u"text"_s, reminder->value(u"text"_s)},
            {u"when"_s, reminder->value(u"when"_s)},
            {u"status"_s, reminder->value(u"status"_s)}};
}

bool shows(const QJsonObject &item, const QJsonArray &supports)
{
    // Rich kinds the client did not announce stay out of its transcript.
    const QString kind = item.value(u"kind"_s).toString();
    // Just tables and stacked charts depend on `supports`; a chart of another type is shown to
    // every client.
    if (kind == u"table"_s)
        return supports.contains(u"table"_s);
    if (kind == u"chart"_s && item.value(u"chartType"_s).toString() == u"stacked"_s)
        return supports.contains(u"stacked"_s);
    return true;
}

} // namespace

std::optional<QJsonObject> ownRecord(const CallContext &ctx, const QString &table, const QString &id)
{
    if (id.isEmpty() || !ctx.identity)
        return std::nullopt;
    // The household lookup alone would let another member's record through, so the stored `userId`
    // has to match too.
    auto doc = ctx.owned(table, id);
    if (!doc || doc->value(u"userId"_s).toString() != ctx.identity->userId)
        return std::nullopt;
    return doc;
}

QList<QJsonObject> ownThreads(const CallContext &ctx, const QString &status)
{
    if (ctx.householdId.isEmpty() || !ctx.identity)
        return {};
    return ctx.db.select(DocumentQuery::from(kAssistantThreads)
                             .inHousehold(ctx.householdId)
                             .where(DocumentKey::Status, status)
                             .where(DocumentKey::Person, ctx.identity->userId));
}

QList<QJsonObject> messagesOf(const CallContext &ctx, const QString &threadId)
{
    QList<QJsonObject> messages = ctx.children(kAssistantMessages, threadId);
    std::sort(messages.begin(), messages.end(), madeBefore);
    return messages;
}

QJsonObject profile(const CallContext &ctx)
{
    if (ctx.householdId.isEmpty() || !ctx.identity)
        return {};
    return profileDoc(ctx, ctx.householdId, ctx.identity->userId).value_or(QJsonObject());
}

void patchProfileOf(const CallContext &ctx, const QString &householdId, const QString &userId, const QJsonObject &fields)
{
    // An existing row gets just the given fields, and its others stay. For a new row the two ids
    // are inserted last, so they win over the same keys in `fields`.
    if (const auto doc = profileDoc(ctx, householdId, userId)) {
        ctx.db.patch(kAssistantProfiles, idOf(*doc), fields);
        return;
    }
    QJsonObject fresh = fields;
    fresh.insert(u"householdId"_s, householdId);
    fresh.insert(u"userId"_s, userId);
    ctx.db.insert(kAssistantProfiles, fresh);
}

void patchProfile(const CallContext &ctx, const QJsonObject &fields)
{
    if (!ctx.householdId.isEmpty() && ctx.identity)
        patchProfileOf(ctx, ctx.householdId, ctx.identity->userId, fields);
}

bool householdHasAssistant(const CallContext &ctx)
{
    if (ctx.householdId.isEmpty())
        return false;
    const auto household = ctx.db.get(u"households"_s, ctx.householdId);
    // `toBool(true)` makes an absent or non-boolean flag count as on, while a household that isn't
    // found counts as off.
    return household && household->value(u"assistantEnabled"_s).toBool(true);
}

int messagesUsed(const QJsonObject &profile, const QString &monthKey)
{
    // A count from another month reads as 0, so a new month starts afresh without a write:
    // `usageMonth` "2030-04" with `usageCount` 7 gives 7 for "2030-04" and 0 for "2030-05".
    return profile.value(u"usageMonth"_s).toString() == monthKey ? profile.value(u"usageCount"_s).toInt() : 0;
}

void handOverWaitingRecords(LocalDocumentStore &db, const QString &householdId, const QString &userId)
{
    for (const QString &table : {kAssistantThreads, kAssistantMessages, kAssistantCards, kAssistantProfiles,
                                 kAssistantReminders, kAssistantMemories})
        for (const auto &doc : db.select(DocumentQuery::from(table).inHousehold(householdId)))
            if (doc.value(u"waitsForOwner"_s).toBool())
                db.patch(table, idOf(doc), {{u"userId"_s, userId}, {u"waitsForOwner"_s, QJsonValue::Null}});
}

qint64 ownCount(const CallContext &ctx, const QString &table)
{
    // Dereferences the identity without a check, so callers must have a signed-in caller before
    // asking for a count.
    return ctx.db.count(ctx.inHousehold(table).where(DocumentKey::Person, ctx.identity->userId));
}

void removeThread(const CallContext &ctx, const QString &threadId)
{
    // Works from the leaves up: cards are found through their message's id and messages through
    // the thread's, so removing a parent first would risk leaving rows that nothing leads to.
    for (const auto &message : ctx.children(kAssistantMessages, threadId)) {
        for (const auto &card : ctx.children(kAssistantCards, idOf(message)))
            ctx.db.remove(kAssistantCards, idOf(card));
        ctx.db.remove(kAssistantMessages, idOf(message));
    }
    ctx.db.remove(kAssistantThreads, threadId);
}

QJsonObject conversation(const CallContext &ctx, const QJsonObject &thread, const QJsonArray &supports)
{
    QJsonArray items;
    QJsonObject out{{u"threadId"_s, idOf(thread)}};
    for (const auto &message : messagesOf(ctx, idOf(thread))) {
        // A reply still in progress goes under `live` instead of into `items`, and its cards are
        // not looked up. There is one `live` slot, so if several messages had this status the last
        // would fill it.
        if (message.value(u"status"_s).toString() == u"live"_s) {
            out.insert(u"live"_s, QJsonObject{{u"text"_s, message.value(u"liveText"_s).toString()},
                                             {u"activity"_s, message.value(u"activity"_s).toString()},
                                             {u"steps"_s, message.value(u"liveSteps"_s).toArray()}});
            out.insert(u"busy"_s, true);
            continue;
        }
        QJsonObject item{{u"kind"_s, u"message"_s},
                         {u"id"_s, idOf(message)},
                         {u"role"_s, message.value(u"role"_s)},
                         {u"text"_s, message.value(u"text"_s)}};
        // These keys are left out when null or absent, so a client sees them only when they hold
        // something.
        for (const QString &key : {u"segments"_s, u"steps"_s, u"suggestions"_s, u"rating"_s})
            if (!message.value(key).isNull() && !message.value(key).isUndefined())
                item.insert(key, message.value(key));
        if (message.value(u"status"_s).toString() == u"failed"_s)
            item.insert(u"failed"_s, true);
        items.append(item);
        QList<QJsonObject> cards = ctx.children(kAssistantCards, idOf(message));
        std::sort(cards.begin(), cards.end(), madeBefore);
        for (const auto &card : cards) {
            // A reminder card just points at its reminder, whereas other cards carry their
            // finished content in `item`.
            QJsonObject cardItem = card.value(u"kind"_s).toString() == u"reminder"_s ? reminderItem(ctx, card)
                                                                                   : card.value(u"item"_s).toObject();
            if (cardItem.isEmpty() || !shows(cardItem, supports))
                continue;
            cardItem.insert(u"id"_s, idOf(card));
            // The line above gave the item its card's id. A reminder gets its own id back here, so
            // that the id in the transcript names the reminder row and not the card.
            if (cardItem.value(u"kind"_s).toString() == u"reminder"_s)
                cardItem.insert(u"id"_s, card.value(u"reminderId"_s));
            items.append(cardItem);
        }
    }
    out.insert(u"items"_s, items);
    return out;
}

} // namespace fenlark::localbackend::assistant
