/*
 * Serves the assistant's chat panel: its status, the unread count, the history, consent, the
 * rating of replies, and the life of a conversation from start to deletion. Handlers that are
 * given a thread or message id look it up through ownRecord before acting, so an id that isn't the
 * caller's gets the same answer as one that doesn't exist. Refusals are returned before anything
 * is written. Presence and consent are only stored here; ReplyScheduler reads them later, when it
 * files a reply or picks the readers of a weekly note. registerChatFunctions binds the handlers to
 * the names clients call.
 */
#include "localbackend/functions/assistant/AssistantFunctions.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/Wording.h"
#include "localbackend/functions/assistant/AssistantDataRemoval.h"
#include "localbackend/functions/assistant/AssistantRecords.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

using namespace assistant;

// The refusals in listThreads and rateReply spell these three numbers out in their text, so a
// changed limit needs its sentence changed too.
constexpr int kMaxListLimit = 50;
constexpr int kMaxQuery = 100;
constexpr int kMaxReason = 200;

// Two lists of conversations, each newest first as the index orders them (by the last message's
// time, then by id), as one.
QList<QJsonObject> newestFirst(const QList<QJsonObject> &a, const QList<QJsonObject> &b)
{
    // The pair compares by time first and by id only on a tie, the same order the index gives.
    // std::merge relies on both inputs already being sorted this way; with another key here the
    // result would come out jumbled.
    const auto keyOf = [](const QJsonObject &t) {
        return std::pair(DocumentKeys::timeKey(t.value(u"lastMessageAt"_s).toDouble()), idOf(t));
    };
    QList<QJsonObject> out;
    out.reserve(a.size() + b.size());
    // The comparison is "greater than", so the later conversation goes first: times 9 and 5 merged
    // with 7 give 9, 7, 5. An empty list simply yields the other one.
    std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out),
               [&](const QJsonObject &x, const QJsonObject &y) { return keyOf(x) > keyOf(y); });
    return out;
}

// Shared by the handlers that change a thread, so a deleted thread and someone else's can't be
// told apart by the message.
FunctionFailure threadNotFound() { return FunctionFailure::notFound(u"That conversation isn't available."_s); }

// Finds the one state the panel should show. The tests run from the broadest obstacle to the
// narrowest and the first match wins: a caller without consent who has also used up the messages
// sees "consent_required", not "limit_reached". The month comes from the client, and the count
// used is the one the profile holds for that month.
FunctionResult getStatus(CallContext &ctx, const QJsonObject &args)
{
    const QString month = args.value(u"month"_s).toString();
    const QJsonObject mine = profile(ctx);
    const int used = messagesUsed(mine, month);
    QString state = u"ready"_s;
    if (!householdHasAssistant(ctx))
        state = u"unavailable"_s;
    else if (!mine.value(u"consent"_s).toBool())
        state = u"consent_required"_s;
    else if (used >= kMessageLimit)
        state = u"limit_reached"_s;
    // Being able to apply changes depends on the household and the role alone, so it can be true
    // while the state is "consent_required" or "limit_reached".
    const bool available = state != u"unavailable"_s;
    return QJsonValue(QJsonObject{{u"state"_s, state},
                                  {u"canApplyChanges"_s, available && ctx.canWrite()},
                                  {u"messagesUsed"_s, used},
                                  {u"messageLimit"_s, kMessageLimit}});
}

// Counts the unread conversations and names them, latest first. An archived thread has the status
// key "archived" even while its unread flag is set (see conversationKeys), so it isn't looked for
// here.
FunctionResult getUnread(CallContext &ctx, const QJsonObject &)
{
    QList<QJsonObject> threads = ownThreads(ctx, u"unread"_s);
    std::stable_sort(threads.begin(), threads.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(u"lastMessageAt"_s).toDouble() > b.value(u"lastMessageAt"_s).toDouble();
    });
    QJsonArray ids;
    for (const QJsonObject &t : threads)
        ids.append(idOf(t));
    QJsonObject unread{{u"count"_s, ids.size()}, {u"threadIds"_s, ids}};
    // ids is sorted newest first, so its first entry is the latest. With nothing unread the field
    // is left out rather than sent empty.
    if (!ids.isEmpty())
        unread.insert(u"latestThreadId"_s, ids.first());
    return QJsonValue(unread);
}

FunctionResult getConversation(CallContext &ctx, const QJsonObject &args)
{
    // Someone else's thread reads as none, as a deleted one does.
    const auto thread = ownRecord(ctx, kAssistantThreads, args.value(u"threadId"_s).toString());
    if (!thread)
        return QJsonValue(QJsonValue::Null);
    return QJsonValue(conversation(ctx, *thread, args.value(u"supports"_s).toArray()));
}

// Creates an empty conversation and returns its id. The limit is tested before the insert with >=,
// so a caller who holds exactly kMaxThreads is refused and the count can't pass the limit through
// this call. lastMessageAt is set to now although there is no message yet, because the history is
// ordered by it and the new thread belongs at the top.
FunctionResult startThread(CallContext &ctx, const QJsonObject &)
{
    if (ownCount(ctx, kAssistantThreads) >= kMaxThreads)
        return Unexpected(refuse(u"INTELLIGENCE_THREAD_LIMIT"_s,
                                 u"You have %1 conversations, the most Fenlark Intelligence keeps. Delete some in the history to "
                                 "start a new one."_s.arg(wording::english().toString(kMaxThreads))));
    const QString id = ctx.db.insert(kAssistantThreads, {{u"householdId"_s, ctx.householdId},
                                                            {u"userId"_s, ctx.identity->userId},
                                                            {u"title"_s, u"New conversation"_s},
                                                            {u"lastMessageAt"_s, double(ctx.now())},
                                                            {u"unread"_s, false},
                                                            {u"archived"_s, false}});
    return QJsonValue(QJsonObject{{u"threadId"_s, id}});
}

// Records whether the panel is open, on which conversation, and when. ReplyScheduler's finish
// compares these three fields with the thread of a finished reply to decide whether it counts as
// read, so they are written together in one patch. The client has to repeat the call while the
// panel stays open, as the time is what goes stale.
FunctionResult setPanelPresence(CallContext &ctx, const QJsonObject &args)
{
    const bool open = args.value(u"open"_s).toBool();
    const QString threadId = args.value(u"threadId"_s).toString();
    // An empty or null thread id is accepted: the panel can be open with no conversation chosen. A
    // given id must be the caller's own, even when the panel is being closed.
    if (!threadId.isEmpty() && !ownRecord(ctx, kAssistantThreads, threadId))
        return Unexpected(threadNotFound());
    patchProfile(ctx, {{u"presenceOpen"_s, open},
                       {u"presenceThreadId"_s, open ? QJsonValue(threadId) : QJsonValue(QJsonValue::Null)},
                       {u"presenceAt"_s, double(ctx.now())}});
    return QJsonValue(QJsonValue::Null);
}

FunctionResult markThreadRead(CallContext &ctx, const QJsonObject &args)
{
    const auto thread = ownRecord(ctx, kAssistantThreads, args.value(u"threadId"_s).toString());
    if (!thread)
        return Unexpected(threadNotFound());
    // Patched only when the flag is set, so opening a conversation that is already read causes no
    // write.
    if (thread->value(u"unread"_s).toBool())
        ctx.db.patch(kAssistantThreads, idOf(*thread), {{u"unread"_s, false}});
    return QJsonValue(QJsonValue::Null);
}

// Returns one page of the history, optionally filtered by a search text. The next page is asked
// for by passing the lastMessageAt of the last row received as `before`.
FunctionResult listThreads(CallContext &ctx, const QJsonObject &args)
{
    const double limit = args.value(u"limit"_s).toDouble();
    // The limit arrives as a double, so fractions are refused along with values out of range: 2.5
    // fails the floor test, 0 and 51 the range test.
    if (limit < 1 || limit > kMaxListLimit || limit != std::floor(limit))
        return Unexpected(refuse(u"INVALID_ARGUMENT"_s, u"Ask for 1 to 50 conversations at a time."_s));
    const QString query = args.value(u"query"_s).toString().trimmed();
    if (query.size() > kMaxQuery)
        return Unexpected(refuse(u"INVALID_ARGUMENT"_s, u"Search for at most 100 characters."_s));
    const bool archived = args.value(u"archived"_s).toBool();
    // Newest first through the index, the archived ones apart; a page ends at the last row shown.
    // The unread ones are indexed apart from the rest, so the history reads both and merges them.
    const auto select = [&](const QString &status) {
        DocumentQuery threads = ctx.inHousehold(kAssistantThreads)
                                    .where(DocumentKey::Person, ctx.identity->userId)
                                    .where(DocumentKey::Status, status)
                                    .orderNewestFirst();
        // The bound is the last whole millisecond strictly earlier than `before`: 1000 gives 999,
        // and 1000.5 gives ceil 1001 less 1, which is 1000. Without the step back, the row that
        // ended the last page would open the next one.
        if (args.contains(u"before"_s))
            threads.days({}, DocumentKeys::timeKey(std::ceil(args.value(u"before"_s).toDouble()) - 1));
        // The store can cut the list at the page size only when no search is on. The search text
        // is matched further down, so with one the select has to bring all candidates, or matches
        // behind the first `limit` rows would be lost.
        if (query.isEmpty())
            threads.take(int(limit));
        return ctx.db.select(threads);
    };
    // Without the archive flag two lists are read, each up to `limit` rows long. Either could fill
    // the whole page by itself, so neither may be cut shorter; the loop below stops at `limit`.
    QList<QJsonObject> found = select(archived ? u"archived"_s : u"open"_s);
    if (!archived)
        found = newestFirst(found, select(u"unread"_s));
    QJsonArray rows;
    for (const auto &t : found) {
        if (rows.size() >= int(limit))
            break;
        // A row passes when the title or the preview contains the text, in any case. Message
        // bodies aren't searched.
        if (!query.isEmpty() && !t.value(u"title"_s).toString().contains(query, Qt::CaseInsensitive)
            && !t.value(u"preview"_s).toString().contains(query, Qt::CaseInsensitive))
            continue;
        QJsonObject row{{u"threadId"_s, idOf(t)}, {u"title"_s, t.value(u"title"_s)}, {u"lastMessageAt"_s, t.value(u"lastMessageAt"_s)}};
        // A conversation that has no finished reply may have no preview; the key is then left out
        // of the row.
        if (t.contains(u"preview"_s))
            row.insert(u"preview"_s, t.value(u"preview"_s));
        rows.append(row);
    }
    return QJsonValue(rows);
}

// Only the archived flag changes. The unread flag is kept, so a thread archived while unread is
// filed as unread again when it is taken back out.
FunctionResult setThreadArchived(CallContext &ctx, const QJsonObject &args)
{
    const auto thread = ownRecord(ctx, kAssistantThreads, args.value(u"threadId"_s).toString());
    if (!thread)
        return Unexpected(threadNotFound());
    ctx.db.patch(kAssistantThreads, idOf(*thread), {{u"archived"_s, args.value(u"archived"_s).toBool()}});
    return QJsonValue(QJsonValue::Null);
}

// Removes the conversation through removeThread. Should a reply still be in progress and its
// message be left, ReplyScheduler's finish finds no thread and drops that message.
FunctionResult deleteThread(CallContext &ctx, const QJsonObject &args)
{
    const auto thread = ownRecord(ctx, kAssistantThreads, args.value(u"threadId"_s).toString());
    if (!thread)
        return Unexpected(threadNotFound());
    removeThread(ctx, idOf(*thread));
    return QJsonValue(QJsonValue::Null);
}

// Everything the assistant keeps of the caller in this household, in one write, whatever the count.
FunctionResult deleteAllData(CallContext &ctx, const QJsonObject &)
{
    removeAssistantDataOf(ctx.db, ctx.householdId, ctx.identity->userId);
    return QJsonValue(QJsonValue::Null);
}

// Turning consent on changes the flag and nothing else: memories removed earlier stay gone and
// cancelled reminders stay cancelled.
FunctionResult setConsent(CallContext &ctx, const QJsonObject &args)
{
    const bool enabled = args.value(u"enabled"_s).toBool();
    patchProfile(ctx, {{u"consent"_s, enabled}});
    if (!enabled) {
        // Turning the assistant off forgets what it was told and stops what it would still send.
        for (const auto &memory : ctx.db.select(ctx.inHousehold(kAssistantMemories).where(DocumentKey::Person, ctx.identity->userId)))
            ctx.db.remove(kAssistantMemories, idOf(memory));
        // Only reminders still waiting are cancelled. Those sent or cancelled before keep their
        // status as a record of what happened.
        for (const auto &reminder : ctx.db.select(ctx.inHousehold(kAssistantReminders).where(DocumentKey::Person, ctx.identity->userId)))
            if (reminder.value(u"status"_s).toString() == u"scheduled"_s)
                ctx.db.patch(kAssistantReminders, idOf(reminder), {{u"status"_s, u"cancelled"_s}});
    }
    return QJsonValue(QJsonValue::Null);
}

// Stores a thumbs up or down on a finished reply, or clears it when the rating is null. The
// caller's own messages and replies still being written are refused with the same "not available"
// answer as an unknown id.
FunctionResult rateReply(CallContext &ctx, const QJsonObject &args)
{
    const auto message = ownRecord(ctx, kAssistantMessages, args.value(u"messageId"_s).toString());
    if (!message || message->value(u"role"_s).toString() == u"user"_s || message->value(u"status"_s).toString() == u"live"_s)
        return Unexpected(FunctionFailure::notFound(u"That reply isn't available."_s));
    const QJsonValue rating = args.value(u"rating"_s);
    if (!rating.isNull() && rating.toString() != u"up"_s && rating.toString() != u"down"_s)
        return Unexpected(refuse(u"INVALID_ARGUMENT"_s, u"A reply is rated up or down."_s));
    const QString reason = args.value(u"reason"_s).toString().trimmed();
    // Tests that the argument is present, not that it has text: even an empty reason sent with
    // "up" or null is refused.
    if (args.contains(u"reason"_s) && rating.toString() != u"down"_s)
        return Unexpected(refuse(u"INVALID_ARGUMENT"_s, u"Only a reply rated down takes a reason."_s));
    if (reason.size() > kMaxReason)
        return Unexpected(refuse(u"INVALID_ARGUMENT"_s, u"Keep the reason to 200 characters."_s));
    // Both fields are written each time, so an old reason doesn't outlive its rating: changing
    // "down" with a reason to "up" sets ratingReason to null. A reason of blanks only is trimmed
    // to empty and stored as null as well.
    ctx.db.patch(kAssistantMessages, idOf(*message),
                 {{u"rating"_s, rating}, {u"ratingReason"_s, reason.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(reason)}});
    return QJsonValue(QJsonValue::Null);
}

} // namespace

// The kinds declared here aren't the whole check. Ranges, lengths and allowed words, such as the
// limit of listThreads or the rating of rateReply, are tested in the handlers, so a new argument
// may need both.
void registerChatFunctions(FunctionTable &t)
{
    t.add(u"intelligence/chat:getStatus"_s,
          callerQuery({{u"month"_s, ArgKind::String}, {u"client"_s, ArgKind::String, true}}, getStatus));
    t.add(u"intelligence/chat:getUnread"_s, query({}, getUnread));
    t.add(u"intelligence/chat:getConversation"_s,
          query({{u"threadId"_s, ArgKind::String}, ArgSpec{u"supports"_s, ArgKind::Array, true}.of(stringShape(20)).upTo(10)},
                getConversation));
    // Any member may talk to the assistant, a viewer too: a conversation is the caller's own.
    t.add(u"intelligence/chat:startThread"_s, memberMutation({{u"client"_s, ArgKind::String, true}}, startThread));
    t.add(u"intelligence/chat:setPanelPresence"_s,
          memberMutation({{u"open"_s, ArgKind::Boolean}, {u"threadId"_s, ArgKind::String, true, true}}, setPanelPresence));
    t.add(u"intelligence/chat:markThreadRead"_s, memberMutation({{u"threadId"_s, ArgKind::String}}, markThreadRead));
    t.add(u"intelligence/chat:listThreads"_s,
          query({{u"limit"_s, ArgKind::Number}, {u"before"_s, ArgKind::Number, true}, {u"query"_s, ArgKind::String, true},
                 {u"archived"_s, ArgKind::Boolean, true}},
                listThreads));
    t.add(u"intelligence/chat:setThreadArchived"_s,
          memberMutation({{u"threadId"_s, ArgKind::String}, {u"archived"_s, ArgKind::Boolean}}, setThreadArchived));
    t.add(u"intelligence/chat:deleteThread"_s, memberMutation({{u"threadId"_s, ArgKind::String}}, deleteThread));
    t.add(u"intelligence/chat:deleteAllData"_s, memberMutation({{u"client"_s, ArgKind::String, true}}, deleteAllData));
    t.add(u"intelligence/chat:setConsent"_s,
          memberMutation({{u"enabled"_s, ArgKind::Boolean}, {u"client"_s, ArgKind::String, true}}, setConsent));
    t.add(u"intelligence/chat:rateReply"_s,
          memberMutation({{u"messageId"_s, ArgKind::String}, {u"rating"_s, ArgKind::String, false, true},
                          {u"reason"_s, ArgKind::String, true}},
                         rateReply));
}

} // namespace fenlark::localbackend
