#include "localbackend/demo/DemoSeeds.h"

#include "localbackend/auth/TokenAuthority.h"
#include "localbackend/demo/DemoDocuments.h"
#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/assistant/ReplyScheduler.h"
#include "localbackend/functions/assistant/Responder.h"
#include "localbackend/store/DayNumber.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend::demo {

namespace {

constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

struct Story {
    LocalDocumentStore &db;
    TokenAuthority &tokens;
    QString household;
    QDate today;
    qint64 morning; // 9:30 on the household's today, UTC

    QJsonObject waiting(QJsonObject doc) const
    {
        doc.insert(u"householdId"_s, household);
        doc.insert(u"waitsForOwner"_s, true);
        return doc;
    }
    QString thread(const QString &title, qint64 at, bool archived = false) const
    {
        return db.insert(kAssistantThreads, waiting({{u"title"_s, title},
                                                        {u"lastMessageAt"_s, double(at)},
                                                        {u"unread"_s, false},
                                                        {u"archived"_s, archived}}));
    }
    // A question and its answer, worked out by the responder as whoever takes the household over
    // will read it (no one's private account), finished as the stream finishes one.
    void exchange(const QString &threadId, const QString &text, qint64 at) const
    {
        CallContext ctx{db, tokens, Identity{QString(), 0, household}, household, u"owner"_s, at};
        const assistant::Reply reply = assistant::answer(ctx, {text, today, u"UTC"_s, std::nullopt});
        db.insert(kAssistantMessages,
                  waiting({{u"threadId"_s, threadId}, {u"role"_s, u"user"_s}, {u"text"_s, text}, {u"status"_s, u"done"_s}}));
        const QString live = db.insert(kAssistantMessages, waiting({{u"threadId"_s, threadId},
                                                                       {u"role"_s, u"assistant"_s},
                                                                       {u"text"_s, QString()},
                                                                       {u"status"_s, u"live"_s},
                                                                       {u"plan"_s, assistant::planOf(reply)}}));
        assistant::finishReply(db, tokens, *db.get(kAssistantMessages, live), at, false);
    }
    // What the finished reply made carries no one's id yet: it waits for the owner as well.
    void markWaiting() const
    {
        for (const QString &table : {kAssistantCards, kAssistantReminders, kAssistantMemories})
            for (const auto &doc : db.select(DocumentQuery::from(table).inHousehold(household)))
                if (!doc.value(u"waitsForOwner"_s).toBool())
                    db.patch(table, doc.value(u"_id"_s).toString(), {{u"waitsForOwner"_s, true}, {u"userId"_s, QJsonValue::Null}});
    }
    void read(const QString &threadId, qint64 at) const
    {
        db.patch(kAssistantThreads, threadId, {{u"unread"_s, false}, {u"lastMessageAt"_s, double(at)}});
    }
};

} // namespace

// The assistant's records wait for whoever takes the household over, who then finds the
// assistant turned on, one unread reply about this month's groceries, cards in each status,
// reminders, memories and a few older and archived conversations.
void seedAssistantDemo(LocalDocumentStore &db, TokenAuthority &tokens, const QString &householdId, const QDate &today,
                       const AssistantDemoOptions &options)
{
    if (!options.enabled)
        db.patch(u"households"_s, householdId, {{u"assistantEnabled"_s, false}});
    const qint64 morning = QDateTime(today, QTime(9, 30), QTimeZone::utc()).toMSecsSinceEpoch();
    const Story story{db, tokens, householdId, today, morning};
    db.insert(kAssistantProfiles, story.waiting({{u"consent"_s, true},
                                                    {u"autoApply"_s, u"off"_s},
                                                    {u"weeklyNote"_s, true},
                                                    {u"usageMonth"_s, monthKey(today)},
                                                    {u"usageCount"_s, std::clamp(options.messagesUsed, 0, 100'000)}}));

    // Older conversations, two of them archived; the benchmarks ask for many more.
    const QStringList older{u"Where could we cut back?"_s, u"How am I doing against my budgets this month?"_s,
                            u"Set my dining out budget to 300"_s, u"Help me clear Needs review"_s};
    for (int i = 0; i < older.size(); ++i) {
        const qint64 at = morning - (i + 1) * 3 * kDayMs;
        const QString id = story.thread(older[i], at, i >= 2 && i == older.size() - 1);
        story.exchange(id, older[i], at);
        story.read(id, at);
    }
    // A long history: each a question and a short answer, a tenth of them archived.
    for (int i = 0; i < options.extraThreads; ++i) {
        const qint64 at = morning - (i + 20) * kDayMs / 4;
        const QString question = u"Question %1"_s.arg(i + 1);
        const QString id = story.thread(question, at, i % 10 == 9);
        for (const auto &[role, text] : {std::pair{u"user"_s, question}, std::pair{u"assistant"_s, u"An answer to %1."_s.arg(question.toLower())}})
            db.insert(kAssistantMessages, story.waiting({{u"threadId"_s, id}, {u"role"_s, role}, {u"text"_s, text}, {u"status"_s, u"done"_s}}));
        db.patch(kAssistantThreads, id, {{u"preview"_s, question}});
        story.read(id, at);
    }
    const QString archived = story.thread(u"Remember the rent day"_s, morning - 40 * kDayMs, true);
    story.exchange(archived, u"Remember that rent is due on the 1st"_s, morning - 40 * kDayMs);
    story.read(archived, morning - 40 * kDayMs);

    // A card the assistant applied by itself last week, which can still be undone.
    const QString autoThread = story.thread(u"Filed automatically"_s, morning - 5 * kDayMs);
    story.exchange(autoThread, u"Help me clear Needs review"_s, morning - 5 * kDayMs);
    story.read(autoThread, morning - 5 * kDayMs);
    for (const auto &card : db.select(DocumentQuery::from(kAssistantCards).inHousehold(householdId).where(DocumentKey::Parent,
            db.select(DocumentQuery::from(kAssistantMessages).inHousehold(householdId).where(DocumentKey::Parent, autoThread)).last()
                .value(u"_id"_s).toString()))) {
        QJsonObject item = card.value(u"item"_s).toObject();
        if (item.value(u"kind"_s).toString() != u"proposal"_s)
            continue;
        // A record of a change, not the change: its rows are shown as done, and undoing them
        // finds rows that were not changed and skips them.
        QJsonArray rows = item.value(u"rows"_s).toArray();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            QJsonObject row = rows[r].toObject();
            row.insert(u"outcome"_s, u"applied"_s);
            rows.replace(r, row);
        }
        item.insert(u"rows"_s, rows);
        item.insert(u"status"_s, u"applied"_s);
        item.insert(u"appliedVia"_s, u"auto"_s);
        item.insert(u"undoable"_s, true);
        item.insert(u"undoableUntil"_s, double(morning + 2 * kDayMs));
        item.insert(u"changeCount"_s, rows.size());
        db.patch(kAssistantCards, card.value(u"_id"_s).toString(), {{u"item"_s, item}});
    }

    // Reminders in each status, from one conversation.
    const QString reminders = story.thread(u"Reminders"_s, morning - kDayMs);
    story.exchange(reminders, u"Remind me tomorrow to move money to savings"_s, morning - 2 * kDayMs);
    story.exchange(reminders, u"Remind me in 3 days to check the electricity bill"_s, morning - kDayMs);
    story.exchange(reminders, u"Remind me next week to cancel the streaming trial"_s, morning - kDayMs);
    story.read(reminders, morning - kDayMs);
    const auto own = db.select(DocumentQuery::from(kAssistantReminders).inHousehold(householdId));
    if (own.size() >= 3) {
        db.patch(kAssistantReminders, own[0].value(u"_id"_s).toString(), {{u"status"_s, u"sent"_s}});
        db.patch(kAssistantReminders, own[2].value(u"_id"_s).toString(), {{u"status"_s, u"cancelled"_s}});
    }
    const QString memories = story.thread(u"Things to remember"_s, morning - 2 * kDayMs);
    story.exchange(memories, u"Remember that we shop on Saturdays"_s, morning - 2 * kDayMs);
    story.read(memories, morning - 2 * kDayMs);

    // The one waiting to be read: this month's groceries, their trend and the budgets.
    const QString groceries = story.thread(u"Grocery spending this month"_s, morning);
    story.exchange(groceries, u"How much did we spend on groceries this month?"_s, morning - 60'000);
    story.exchange(groceries, u"Show the Groceries trend"_s, morning - 30'000);
    story.exchange(groceries, u"How am I doing against my budgets this month?"_s, morning);
    db.patch(kAssistantThreads, groceries, {{u"unread"_s, true}, {u"lastMessageAt"_s, double(morning)}});
    story.markWaiting();
}

} // namespace fenlark::localbackend::demo
