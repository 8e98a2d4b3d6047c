/*
 * Takes one question in a conversation, works out the reply at once, and stores both as messages.
 * The send handler first runs its checks, each of which returns before anything is written; then
 * the responder's reply is trimmed to the caps and turned into a plan. The question goes in as a
 * finished message, and the reply as a live one with empty text that carries the plan. The thread
 * and the asker's profile are updated last, so the caller gets back just the thread id and finds
 * the answer in the stored live message.
 */
#include "localbackend/functions/assistant/AssistantFunctions.h"

#include "localbackend/functions/AccountAccess.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/Wording.h"
#include "localbackend/functions/assistant/AssistantRecords.h"
#include "localbackend/functions/assistant/Responder.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

using namespace assistant;

// Counted in UTF-16 units after trimming, so an emoji outside the basic plane takes two. The
// refusal in send spells the number out and has to change with it.
constexpr int kMaxText = 2'000;

// The record a focus names, when the caller may see it.
bool seesFocus(const CallContext &ctx, const Focus &focus)
{
    if (focus.kind == u"transaction"_s)
        return ctx.owned(kTransactions, focus.id).has_value();
    if (focus.kind == u"category"_s)
        return ctx.owned(kCategories, focus.id).has_value();
    // Accounts are looked up through AccountAccess, not ctx.owned like the other kinds.
    if (focus.kind == u"account"_s)
        return AccountAccess(ctx).account(focus.id).has_value();
    if (focus.kind == u"recurring"_s)
        return ctx.owned(kRecurringSeries, focus.id).has_value();
    if (focus.kind == u"goal"_s)
        return ctx.owned(kSavingsGoals, focus.id).has_value();
    // An unknown or missing kind ends here, so send refuses it with the same words as a record the
    // caller can't see.
    return false;
}

// Counts the caller's documents in one table of the household; with no status given, every one of
// them counts.
qint64 countOwn(const CallContext &ctx, const QString &table, const QString &status = {})
{
    qint64 n = 0;
    for (const auto &doc : ctx.db.select(ctx.inHousehold(table).where(DocumentKey::Person, ctx.identity->userId)))
        if (status.isEmpty() || doc.value(u"status"_s).toString() == status)
            ++n;
    return n;
}

// What the reply keeps, within the caps of what one person may keep.
void keepWithinCaps(const CallContext &ctx, Reply &reply)
{
    // At the cap the reminder is dropped and the text replaced. Segments and steps must go too,
    // since they still describe the reminder as set. This has to happen before planOf reads the
    // reply.
    if (reply.reminder && countOwn(ctx, kAssistantReminders, u"scheduled"_s) >= kMaxReminders) {
        reply.reminder.reset();
        reply.text = u"You already have %1 reminders scheduled, the most I keep. Cancel one to add another."_s.arg(kMaxReminders);
        reply.segments = {};
        reply.steps = {};
    }
    if (reply.memory && countOwn(ctx, kAssistantMemories) >= kMaxMemories) {
        reply.memory.reset();
        reply.text = u"I already remember %1 things, the most I keep. Forget one in the assistant's settings to add another."_s.arg(kMaxMemories);
        reply.segments = {};
        reply.steps = {};
    }
}

FunctionResult send(CallContext &ctx, const QJsonObject &args)
{
    if (auto household = ctx.household(); !household)
        return Unexpected(household.error());
    const auto thread = ownRecord(ctx, kAssistantThreads, args.value(u"threadId"_s).toString());
    if (!thread)
        return Unexpected(FunctionFailure::notFound(u"That conversation isn't available."_s));

    // The trimmed text is what gets measured, answered and stored, so a message of blanks alone is
    // refused.
    const QString text = args.value(u"text"_s).toString().trimmed();
    if (text.isEmpty() || text.size() > kMaxText)
        return Unexpected(refuse(u"INVALID_ARGUMENT"_s, u"A message is 1 to 2,000 characters."_s));
    // The asker's day may be a day either side of the backend's, as time zones go, no further.
    const QDate today = dayOfKey(args.value(u"today"_s).toString());
    // At 11:00 UTC on the 4th it is already 01:00 on the 5th at UTC+14: daysTo gives -1, which
    // passes. The isValid test is needed as well, because daysTo returns 0 for an invalid date and
    // would let it through.
    const QDate serverDay = QDateTime::fromMSecsSinceEpoch(ctx.now(), QTimeZone::utc()).date();
    if (!today.isValid() || std::abs(today.daysTo(serverDay)) > 1)
        return Unexpected(refuse(u"INVALID_DATE"_s, u"Your computer's date looks wrong. Check it and try again."_s));
    // Whatever zone the asker's system names; one that names none counts as UTC, never a refusal.
    const QString timeZone = args.value(u"timeZone"_s).toString();
    std::optional<Focus> focus;
    if (args.contains(u"focus"_s)) {
        // A focus that isn't an object reads as an empty one, which seesFocus turns down.
        const QJsonObject f = args.value(u"focus"_s).toObject();
        focus = Focus{f.value(u"kind"_s).toString(), f.value(u"id"_s).toString()};
        if (!seesFocus(ctx, *focus))
            return Unexpected(FunctionFailure::notFound(u"What this question is about isn't available."_s));
    }

    const QJsonObject mine = profile(ctx);
    if (!householdHasAssistant(ctx))
        return Unexpected(refuse(u"INTELLIGENCE_UNAVAILABLE"_s, u"Fenlark Intelligence isn't available for this household."_s));
    // A profile without this field reads as false, so consent has to be stored explicitly.
    if (!mine.value(u"consent"_s).toBool())
        return Unexpected(refuse(u"INTELLIGENCE_CONSENT"_s, u"Turn on Fenlark Intelligence to ask it questions."_s));
    // The allowance follows the UTC month, not the asker's day: someone already on the 1st locally
    // may still be spending the previous month's questions.
    const QString month = monthKey(QDateTime::fromMSecsSinceEpoch(ctx.now(), QTimeZone::utc()).date());
    const int used = messagesUsed(mine, month);
    if (used >= kMessageLimit)
        return Unexpected(refuse(u"INTELLIGENCE_LIMIT"_s, u"You've used this month's %1 questions."_s.arg(kMessageLimit)));
    // One live reply at a time in a thread; live replies in other threads don't block this one.
    for (const auto &m : ctx.children(kAssistantMessages, idOf(*thread)))
        if (m.value(u"status"_s).toString() == u"live"_s)
            return Unexpected(refuse(u"INTELLIGENCE_BUSY"_s, u"Fenlark Intelligence is still answering."_s));
    // Each send adds two messages, the question and its reply, so with room for just one more it
    // is refused.
    if (ownCount(ctx, kAssistantMessages) + 2 > kMaxMessages)
        return Unexpected(refuse(u"INTELLIGENCE_MESSAGE_LIMIT"_s,
                                 u"Your conversations hold %1 messages, the most Fenlark Intelligence keeps. Delete old ones in the "
                                 "history to ask more."_s.arg(wording::english().toString(kMaxMessages))));

    Reply reply = answer(ctx, Question{text, today, timeZone, focus});
    keepWithinCaps(ctx, reply);
    const QJsonObject owner{{u"householdId"_s, ctx.householdId}, {u"userId"_s, ctx.identity->userId}, {u"threadId"_s, idOf(*thread)}};
    QJsonObject question = owner;
    question.insert(u"role"_s, u"user"_s);
    question.insert(u"text"_s, text);
    question.insert(u"status"_s, u"done"_s);
    ctx.db.insert(kAssistantMessages, question);

    // Taken after keepWithinCaps, so the plan holds the reply as capped.
    const QJsonObject plan = planOf(reply);
    QJsonObject live = owner;
    live.insert(u"role"_s, u"assistant"_s);
    live.insert(u"text"_s, QString());
    live.insert(u"status"_s, u"live"_s);
    // Also the wording shown when a cap has cleared the steps.
    live.insert(u"activity"_s, reply.steps.isEmpty() ? u"Writing the answer"_s : reply.steps.first());
    live.insert(u"plan"_s, plan);
    ctx.db.insert(kAssistantMessages, live);

    QJsonObject threadFields{{u"lastMessageAt"_s, double(ctx.now())}, {u"preview"_s, text.left(140)}};
    // The title is set just while the thread still bears this exact placeholder, so any other name
    // the asker gave it stays.
    if (thread->value(u"title"_s).toString() == u"New conversation"_s && !reply.title.isEmpty())
        threadFields.insert(u"title"_s, reply.title.left(80));
    ctx.db.patch(kAssistantThreads, idOf(*thread), threadFields);
    // The count is saved together with its month, the pair messagesUsed is asked about on the next
    // send.
    patchProfile(ctx, {{u"usageMonth"_s, month}, {u"usageCount"_s, used + 1}});
    return QJsonValue(QJsonObject{{u"threadId"_s, idOf(*thread)}});
}

} // namespace

// The bound on text is looser than kMaxText, so a message of 5,000 characters reaches send and
// gets its worded refusal, and one padded with blanks can still pass once trimmed.
void registerSendFunction(FunctionTable &t)
{
    static const ArgSpec kFocus = ArgSpec{u"focus"_s, ArgKind::Object, true}.with({{u"kind"_s, ArgKind::String}, {u"id"_s, ArgKind::String}});
    // A question is the asker's own, whatever their role; the body needs a household.
    t.add(u"intelligence/chat:send"_s,
          callerAction({{u"threadId"_s, ArgKind::String},
                        ArgSpec{u"text"_s, ArgKind::String}.upTo(20'000),
                        {u"today"_s, ArgKind::String},
                        {u"client"_s, ArgKind::String, true},
                        {u"page"_s, ArgKind::String, true},
                        kFocus,
                        {u"timeZone"_s, ArgKind::String}},
                       send));
}

} // namespace fenlark::localbackend
