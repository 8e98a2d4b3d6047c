/*
 * Lets a member look after what the assistant holds for them personally: two settings on the
 * profile, the reminders still to come, and the remembered facts. Reads go through ownOf, which
 * narrows a table to the caller within the household, and changes to a single record go through
 * ownRecord, so an id belonging to someone else is answered as not available. Reminders and
 * memories are created elsewhere, when ReplyScheduler finishes a reply; here they are listed,
 * cancelled or removed.
 */
#include "localbackend/functions/assistant/AssistantFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/assistant/AssistantRecords.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

using namespace assistant;

// Gives a profile without these fields its defaults, "off" and false, so a member who never opened
// the settings reads the cautious values.
QJsonObject settingsOf(const QJsonObject &profile)
{
    return {{u"autoApply"_s, profile.value(u"autoApply"_s).toString(u"off"_s)}, {u"weeklyNote"_s, profile.value(u"weeklyNote"_s).toBool()}};
}

FunctionResult getSettings(CallContext &ctx, const QJsonObject &) { return QJsonValue(settingsOf(profile(ctx))); }

// Changes only the settings that were sent: an absent argument leaves its field as it was, which
// is why presence is tested and not the value. Both settings are gathered first and patched once,
// so a refused autoApply leaves weeklyNote untouched too.
FunctionResult updateSettings(CallContext &ctx, const QJsonObject &args)
{
    QJsonObject fields;
    if (args.contains(u"autoApply"_s)) {
        const QString autoApply = args.value(u"autoApply"_s).toString();
        if (autoApply != u"off"_s && autoApply != u"low"_s)
            return Unexpected(refuse(u"INVALID_ARGUMENT"_s, u"Automatic changes are either off or low-risk only."_s));
        // Changes applied on their own are household writes: only a role that may write turns them on.
        if (autoApply == u"low"_s && !ctx.canWrite())
            return Unexpected(FunctionFailure::forbidden());
        fields.insert(u"autoApply"_s, autoApply);
    }
    if (args.contains(u"weeklyNote"_s))
        fields.insert(u"weeklyNote"_s, args.value(u"weeklyNote"_s).toBool());
    if (!fields.isEmpty())
        patchProfile(ctx, fields);
    // The profile is read again after the patch, so the answer shows what is stored, including the
    // setting that wasn't sent.
    return QJsonValue(settingsOf(profile(ctx)));
}

QList<QJsonObject> ownOf(const CallContext &ctx, const QString &table)
{
    return ctx.db.select(ctx.inHousehold(table).where(DocumentKey::Person, ctx.identity->userId));
}

// Lists the reminders still waiting, the soonest first. Order follows dueAt, but the row carries
// `when`, the wording kept with the reminder, and not the time itself.
FunctionResult listReminders(CallContext &ctx, const QJsonObject &)
{
    QList<QJsonObject> reminders = ownOf(ctx, kAssistantReminders);
    reminders.removeIf([](const QJsonObject &r) { return r.value(u"status"_s).toString() != u"scheduled"_s; });
    std::stable_sort(reminders.begin(), reminders.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"dueAt"_s).toDouble() < b.value(u"dueAt"_s).toDouble();
    });
    QJsonArray rows;
    for (const auto &r : reminders)
        rows.append(QJsonObject{{u"reminderId"_s, idOf(r)}, {u"text"_s, r.value(u"text"_s)}, {u"when"_s, r.value(u"when"_s)}});
    return QJsonValue(rows);
}

// Cancels a reminder by changing its status; the record stays. The sweep in ReplyScheduler selects
// only "scheduled" reminders, so this one is passed over from then on.
FunctionResult cancelReminder(CallContext &ctx, const QJsonObject &args)
{
    const auto reminder = ownRecord(ctx, kAssistantReminders, args.value(u"reminderId"_s).toString());
    if (!reminder)
        return Unexpected(FunctionFailure::notFound(u"That reminder isn't available."_s));
    // A reminder that has gone out can't be called back, and without this test its "sent" would be
    // overwritten with "cancelled".
    if (reminder->value(u"status"_s).toString() != u"scheduled"_s)
        return Unexpected(refuse(u"REMINDER_NOT_SCHEDULED"_s, u"This reminder was already sent or cancelled."_s));
    ctx.db.patch(kAssistantReminders, idOf(*reminder), {{u"status"_s, u"cancelled"_s}});
    return QJsonValue(QJsonValue::Null);
}

// Lists what the assistant remembers, newest first. The sort is stable, so memories created in the
// same millisecond keep the order the store gave them.
FunctionResult listMemories(CallContext &ctx, const QJsonObject &)
{
    QList<QJsonObject> memories = ownOf(ctx, kAssistantMemories);
    std::stable_sort(memories.begin(), memories.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"createdAt"_s).toDouble() > b.value(u"createdAt"_s).toDouble();
    });
    QJsonArray rows;
    for (const auto &m : memories)
        rows.append(QJsonObject{{u"memoryId"_s, idOf(m)}, {u"text"_s, m.value(u"text"_s)}, {u"createdAt"_s, m.value(u"createdAt"_s)}});
    return QJsonValue(rows);
}

FunctionResult deleteMemory(CallContext &ctx, const QJsonObject &args)
{
    const auto memory = ownRecord(ctx, kAssistantMemories, args.value(u"memoryId"_s).toString());
    if (!memory)
        return Unexpected(FunctionFailure::notFound(u"That memory isn't available."_s));
    ctx.db.remove(kAssistantMemories, idOf(*memory));
    return QJsonValue(QJsonValue::Null);
}

// Removes the caller's memories one by one. The loop walks the list ownOf returned, not the table
// itself, so removing as it goes skips nothing; with no memories it writes nothing.
FunctionResult clearMemories(CallContext &ctx, const QJsonObject &)
{
    for (const auto &m : ownOf(ctx, kAssistantMemories))
        ctx.db.remove(kAssistantMemories, idOf(m));
    return QJsonValue(QJsonValue::Null);
}

} // namespace

// The listing calls and getSettings are registered as queries, the rest as member mutations. These
// are open to any member, so the one rule about roles sits inside updateSettings.
void registerPersonalFunctions(FunctionTable &t)
{
    t.add(u"intelligence/settings:getSettings"_s, query({}, getSettings));
    t.add(u"intelligence/settings:updateSettings"_s,
          memberMutation({{u"autoApply"_s, ArgKind::String, true}, {u"weeklyNote"_s, ArgKind::Boolean, true}}, updateSettings));
    t.add(u"intelligence/reminders:listReminders"_s, query({}, listReminders));
    t.add(u"intelligence/reminders:cancelReminder"_s, memberMutation({{u"reminderId"_s, ArgKind::String}}, cancelReminder));
    t.add(u"intelligence/memory:listMemories"_s, query({}, listMemories));
    t.add(u"intelligence/memory:deleteMemory"_s, memberMutation({{u"memoryId"_s, ArgKind::String}}, deleteMemory));
    t.add(u"intelligence/memory:clearMemories"_s, memberMutation({}, clearMemories));
}

} // namespace fenlark::localbackend
