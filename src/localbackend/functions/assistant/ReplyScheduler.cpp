/*
 * Plays out the assistant's replies over time and does its timed work. A reply waits in the store
 * as a "live" message holding its whole plan; the frame timer reveals it step by step and a few
 * words at a time until finish turns it into an ordinary message with its cards, reminder and
 * memory. The timer runs only while something is live, woken by the server's commits. A second
 * timer sweeps once a minute for due reminders and Monday notes. The work runs on this object's
 * thread, and public calls from other threads are passed over to it.
 */
#include "localbackend/functions/assistant/ReplyScheduler.h"

#include "localbackend/functions/FunctionTable.h"
#include "localbackend/functions/assistant/AssistantRecords.h"
#include "localbackend/functions/Wording.h"
#include "localbackend/functions/assistant/Proposals.h"
#include "localbackend/functions/assistant/Responder.h"
#include "localbackend/store/DocumentAccess.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/TableNames.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimeZone>
#include <QJsonArray>
#include <QThread>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace fenlark::localbackend {

namespace {

// The status that marks a reply as in progress. The commits are matched against it and the store
// is queried by it, so a message with any other status is left alone by the frames.
const QString kLive = u"live"_s;

// Tells whether a commit is worth waking the timer for. A removed document has no `after`, so it
// doesn't count.
bool leavesAReplyLive(const WriteSet &writes)
{
    for (const auto &w : writes)
        if (w.table == kAssistantMessages && w.after && w.after->status == kLive)
            return true;
    return false;
}

// Where the text's first `words` words end.
qsizetype wordsEnd(const QString &text, int words)
{
    // Each round skips the blanks before a word and then the word, so blanks between words are
    // kept and those after the last one are not. For "Hi  all now" and 2 words it goes to 2, then
    // to 7, giving "Hi  all". Asking for more words than there are ends at the text's end.
    qsizetype at = 0;
    for (int i = 0; i < words && at < text.size(); ++i) {
        while (at < text.size() && text[at].isSpace())
            ++at;
        while (at < text.size() && !text[at].isSpace())
            ++at;
    }
    return at;
}

// Repeated spaces make no empty words, and an empty text counts 0.
int wordCount(const QString &text) { return int(text.split(u' ', Qt::SkipEmptyParts).size()); }

// Low-risk cards of an asker who turned automatic changes on, applied as that member may now
// write: a role that lost the right applies nothing.
void applyOnItsOwn(LocalDocumentStore &db, TokenAuthority &tokens, const QString &household, const QString &user,
                   const QStringList &cardIds, qint64 wallNow)
{
    CallContext ctx{db, tokens, Identity{user, 0, household}, {}, {}, wallNow};
    // The household has to be resolved before the role is asked. If the member now resolves to
    // another household, the cards of this one must not be applied, hence the comparison below.
    FunctionTable::resolveHousehold(ctx);
    if (ctx.householdId != household || !ctx.canWrite() || assistant::profile(ctx).value(u"autoApply"_s).toString() != u"low"_s)
        return;
    for (const QString &id : cardIds)
        if (const auto card = db.get(kAssistantCards, id))
            assistant::applyCard(ctx, *card, u"auto"_s);
}

// The finished reply: the message as the transcript shows it, its cards, and what it keeps.
void finish(LocalDocumentStore &db, TokenAuthority &tokens, const QJsonObject &live, qint64 wallNow, bool notify)
{
    const QString id = assistant::idOf(live);
    const QJsonObject plan = live.value(u"plan"_s).toObject();
    const QString household = live.value(u"householdId"_s).toString();
    const QString user = live.value(u"userId"_s).toString();
    const QString threadId = live.value(u"threadId"_s).toString();
    const auto thread = db.get(kAssistantThreads, threadId);
    // The conversation was deleted while the reply was being written. The message goes too, and
    // none of its cards, reminders or notifications are created.
    if (!thread) {
        db.remove(kAssistantMessages, id);
        return;
    }
    QJsonObject message = live;
    // These fields serve only the playback. The plan in particular must go, as it holds the full
    // reply a second time.
    for (const auto &key : {u"plan"_s, u"shownSteps"_s, u"shownWords"_s, u"liveText"_s, u"liveSteps"_s, u"activity"_s})
        message.remove(key);
    message.remove(u"_id"_s);
    message.remove(u"_creationTime"_s);
    message.insert(u"status"_s, u"done"_s);
    // Inserting an undefined value into a QJsonObject removes the key, so a part the plan doesn't
    // have is absent from the message rather than null.
    for (const auto &key : {u"text"_s, u"segments"_s, u"steps"_s, u"suggestions"_s})
        message.insert(key, plan.value(key));
    // The document is replaced, not patched, so that the fields removed above also vanish from the
    // store.
    db.replace(kAssistantMessages, id, message);

    // Gives a card its owner and its message. The handlers find a card through its owner, and the
    // cards table has messageId as its parent.
    const auto ownCard = [&](QJsonObject doc) {
        doc.insert(u"householdId"_s, household);
        doc.insert(u"userId"_s, user);
        doc.insert(u"messageId"_s, id);
        return doc;
    };
    QStringList lowRisk;
    for (const auto &card : plan.value(u"cards"_s).toArray()) {
        const QString cardId = db.insert(kAssistantCards, ownCard({{u"kind"_s, card.toObject().value(u"kind"_s)}, {u"item"_s, card}}));
        if (card.toObject().value(u"kind"_s) == u"proposal"_s && assistant::isLowRisk(card.toObject()))
            lowRisk << cardId;
    }
    // Applied after the loop, once the cards are stored: applyCard writes the outcomes back to the
    // stored card by its id.
    if (!lowRisk.isEmpty())
        applyOnItsOwn(db, tokens, household, user, lowRisk, wallNow);
    if (plan.contains(u"reminder"_s)) {
        QJsonObject reminder = plan.value(u"reminder"_s).toObject();
        reminder.insert(u"householdId"_s, household);
        reminder.insert(u"userId"_s, user);
        reminder.insert(u"threadId"_s, threadId);
        reminder.insert(u"status"_s, u"scheduled"_s);
        const QString reminderId = db.insert(kAssistantReminders, reminder);
        // The card holds only the reminder's id, not a copy, so a later cancellation needs
        // changing in one place.
        db.insert(kAssistantCards, ownCard({{u"kind"_s, u"reminder"_s}, {u"reminderId"_s, reminderId}}));
    }
    if (plan.contains(u"memory"_s))
        db.insert(kAssistantMemories, {{u"householdId"_s, household},
                                          {u"userId"_s, user},
                                          {u"text"_s, plan.value(u"memory"_s)},
                                          {u"createdAt"_s, double(wallNow)}});

    // The asker who had this conversation open a moment ago has read it.
    const auto profiles = db.select(DocumentQuery::from(kAssistantProfiles).inHousehold(household).where(DocumentKey::Person, user).take(1));
    const QJsonObject profile = profiles.isEmpty() ? QJsonObject() : profiles.first();
    // All three must hold: the panel is open, it shows this very thread, and the last sign of
    // presence is at most kPresenceMs old. The age matters because a client that was closed
    // abruptly leaves presenceOpen set. A member without a profile counts as away.
    const bool seen = profile.value(u"presenceOpen"_s).toBool() && profile.value(u"presenceThreadId"_s).toString() == threadId
        && wallNow - qint64(profile.value(u"presenceAt"_s).toDouble()) <= ReplyScheduler::kPresenceMs;
    const QString text = plan.value(u"text"_s).toString();
    // The thread's time moves to now, which takes it to the top of the history, and the preview is
    // the reply's first 140 characters.
    db.patch(kAssistantThreads, threadId, {{u"lastMessageAt"_s, double(wallNow)}, {u"preview"_s, text.left(140)}, {u"unread"_s, !seen}});
    // `notify` governs only the notification; the thread is marked unread either way.
    if (!seen && notify)
        db.insert(kNotifications, {{u"householdId"_s, household},
                                   {u"userId"_s, user},
                                   {u"kind"_s, u"assistant_reply"_s},
                                   {u"severity"_s, u"info"_s},
                                   {u"title"_s, u"Fenlark Intelligence replied"_s},
                                   {u"body"_s, thread->value(u"title"_s).toString()},
                                   {u"deepLink"_s, u"/dashboard?assistant=1&thread="_s + threadId},
                                   {u"occurredAt"_s, double(wallNow)}});
}

// The reply's next frame: a step, else a few more words, else the finished message.
void advance(LocalDocumentStore &db, TokenAuthority &tokens, const QJsonObject &live, qint64 wallNow)
{
    const QJsonObject plan = live.value(u"plan"_s).toObject();
    const QJsonArray steps = plan.value(u"steps"_s).toArray();
    const int shownSteps = live.value(u"shownSteps"_s).toInt();
    const QString text = plan.value(u"text"_s).toString();
    const int shownWords = live.value(u"shownWords"_s).toInt();
    const QString id = assistant::idOf(live);
    // With three steps and one shown, the loop collects steps 0 and 1, shownSteps becomes 2 and
    // the activity names step 2. After the last step the activity turns to writing. Words start
    // only when all steps are shown.
    if (shownSteps < steps.size()) {
        QJsonArray shown;
        for (int i = 0; i <= shownSteps; ++i)
            shown.append(steps[i]);
        db.patch(kAssistantMessages, id, {{u"shownSteps"_s, shownSteps + 1}, {u"liveSteps"_s, shown},
                                             {u"activity"_s, shownSteps + 1 < steps.size() ? steps[shownSteps + 1] : u"Writing the answer"_s}});
    } else if (shownWords < wordCount(text)) {
        // The count may run past the number of words; wordsEnd stops at the end of the text, and
        // the next frame then finds nothing left to show and finishes. An empty text goes from the
        // steps straight to finish.
        const int words = shownWords + ReplyScheduler::kWordsPerFrame;
        db.patch(kAssistantMessages, id, {{u"shownWords"_s, words}, {u"liveText"_s, text.left(wordsEnd(text, words))}});
    } else {
        finish(db, tokens, live, wallNow, true);
    }
}

// The Monday note: a new conversation holding the week's budgets, as its reader may see them.
void weeklyNote(LocalDocumentStore &db, TokenAuthority &tokens, const QJsonObject &profile, const QDate &day, qint64 now)
{
    const QString household = profile.value(u"householdId"_s).toString(), user = profile.value(u"userId"_s).toString();
    // The day is noted before any of the early returns below. Otherwise a profile that gets no
    // note would be picked up again by each sweep that Monday.
    db.patch(kAssistantProfiles, assistant::idOf(profile), {{u"weeklyNoteDay"_s, day.toString(Qt::ISODate)}});
    CallContext ctx{db, tokens, Identity{user, 0, household}, {}, {}, now};
    FunctionTable::resolveHousehold(ctx);
    if (ctx.householdId != household || !assistant::householdHasAssistant(ctx))
        return;
    // A person at the most the assistant keeps gets no new conversation unasked.
    if (assistant::ownCount(ctx, kAssistantThreads) >= assistant::kMaxThreads
        || assistant::ownCount(ctx, kAssistantMessages) >= assistant::kMaxMessages)
        return;
    const assistant::Reply reply = assistant::answer(ctx, {u"How am I doing against my budgets this month?"_s, day, u"UTC"_s, std::nullopt});
    // The thread has to exist before finish is called, since finish discards a message whose
    // thread is missing. It also sets the unread flag anew, according to presence.
    const QString thread = db.insert(kAssistantThreads, {{u"householdId"_s, household},
                                                            {u"userId"_s, user},
                                                            {u"title"_s, u"Your week: %1"_s.arg(wording::date(day, u"MMM d"_s))},
                                                            {u"lastMessageAt"_s, double(now)},
                                                            {u"unread"_s, true},
                                                            {u"archived"_s, false}});
    // The status is "building", not "live", so neither the frames nor failInterrupted take this
    // message up: the note appears whole, without playback.
    const QString live = db.insert(kAssistantMessages, {{u"householdId"_s, household},
                                                           {u"userId"_s, user},
                                                           {u"threadId"_s, thread},
                                                           {u"role"_s, u"assistant"_s},
                                                           {u"text"_s, QString()},
                                                           {u"status"_s, u"building"_s},
                                                           {u"plan"_s, assistant::planOf(reply)}});
    // Read back from the store because finish needs the document with its id.
    finish(db, tokens, *db.get(kAssistantMessages, live), now, true);
}

} // namespace

// Lets other code complete a reply at once, in the same way as the playback does. The caller
// decides whether a notification may be sent. It opens no write of its own, unlike the frames and
// the sweep, which wrap finish in the server's write.
void assistant::finishReply(LocalDocumentStore &db, TokenAuthority &tokens, const QJsonObject &live, qint64 wallNow, bool notify)
{
    finish(db, tokens, live, wallNow, notify);
}

ReplyScheduler::ReplyScheduler(LocalSyncServer &server, LocalDocumentStore &db, TokenAuthority &tokens, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_db(db)
    , m_tokens(tokens)
{
    // Frames are paced by elapsed time rather than the wall clock, so setting the system time
    // doesn't stall or rush them. The shared pointer keeps the timer alive as long as the clock
    // function that uses it.
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    m_clock = [elapsed] { return elapsed->elapsed(); };
    m_timer = new QTimer(this);
    m_timer->setInterval(int(kFrameMs));
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (frame() == 0)
            m_timer->stop();
    });
    connect(&m_server, &LocalSyncServer::committed, this, [this](const WriteSet &writes) {
        if (leavesAReplyLive(writes))
            wake();
    });
    // A reply that is live at this point was left by an earlier run, so it is closed before new
    // ones can come in.
    failInterrupted();
    m_sweep = new QTimer(this);
    m_sweep->setInterval(60'000);
    connect(m_sweep, &QTimer::timeout, this, [this] { sweepOnThread(); });
    m_sweep->start();
    // The first sweep doesn't wait for the minute, so reminders that fell due while nothing was
    // running go out now. Work added through alsoSweep comes later than this and first runs with
    // the next sweep.
    sweepOnThread();
}

ReplyScheduler::~ReplyScheduler() = default;

// Runs the work on this object's thread and returns when it is done, which is why callers may
// capture their locals by reference. On the same thread it is called directly: a blocking queued
// call to one's own thread would wait for itself forever. From elsewhere, the object's thread must
// be running its event loop.
void ReplyScheduler::onServerThread(const std::function<void()> &work)
{
    if (QThread::currentThread() == thread())
        work();
    else
        QMetaObject::invokeMethod(this, work, Qt::BlockingQueuedConnection);
}

// Without automatic playback the frame timer stays off and replies advance only through step().
// Turning it on wakes the timer at once, for replies that came in meanwhile; if there are none,
// the first tick stops it again.
void ReplyScheduler::setAutomatic(bool automatic)
{
    onServerThread([&] {
        m_automatic = automatic;
        if (!automatic)
            m_timer->stop();
        else
            wake();
    });
}

void ReplyScheduler::setClock(Clock clock)
{
    onServerThread([&] { m_clock = std::move(clock); });
}

// Tries one frame by hand and returns how many replies are still live. If less than kFrameMs has
// passed on the clock since the last frame, nothing advances.
int ReplyScheduler::step()
{
    int left = 0;
    onServerThread([&] { left = frame(); });
    return left;
}

void ReplyScheduler::sweep()
{
    onServerThread([&] { sweepOnThread(); });
}

void ReplyScheduler::alsoSweep(std::function<void(qint64)> work)
{
    onServerThread([&] { m_dueWork.push_back(std::move(work)); });
}

void ReplyScheduler::sweepOnThread()
{
    // The store's clock, not m_clock: reminders are due at a wall time, while m_clock only
    // measures the pace of frames.
    const qint64 now = qint64(m_db.clock()());
    // Runs on each sweep, ahead of the early return below and outside the write, so such work has
    // to open a write itself if it needs one.
    for (const auto &work : m_dueWork)
        work(now);
    QList<QJsonObject> due = m_db.select(DocumentQuery::from(kAssistantReminders).where(DocumentKey::Status, u"scheduled"_s));
    // A reminder due at exactly this moment is sent. One without a user has nobody to notify and
    // is left out.
    due.removeIf([&](const QJsonObject &r) { return r.value(u"dueAt"_s).toDouble() > double(now) || r.value(u"userId"_s).toString().isEmpty(); });
    // The weekday is taken in UTC for everyone, so the note may come on a Sunday evening or later
    // on Monday by the reader's own time.
    const QDate day = QDateTime::fromMSecsSinceEpoch(now, QTimeZone::utc()).date();
    QList<QJsonObject> notes;
    if (day.dayOfWeek() == Qt::Monday) {
        notes = m_db.select(DocumentQuery::from(kAssistantProfiles));
        // Keeps the profiles that want the note, have given consent and haven't had today's. The
        // day is compared as an ISO date, the form in which weeklyNote stores it.
        notes.removeIf([&](const QJsonObject &p) {
            return !p.value(u"weeklyNote"_s).toBool() || !p.value(u"consent"_s).toBool() || p.value(u"userId"_s).toString().isEmpty()
                || p.value(u"weeklyNoteDay"_s).toString() == day.toString(Qt::ISODate);
        });
    }
    if (due.isEmpty() && notes.isEmpty())
        return;
    // Status and notification go into the same write. Once "sent", a reminder is no longer
    // selected, so the next sweep doesn't repeat it.
    m_server.write([&] {
        for (const auto &r : due) {
            m_db.patch(kAssistantReminders, assistant::idOf(r), {{u"status"_s, u"sent"_s}, {u"sentAt"_s, double(now)}});
            QJsonObject notice{{u"householdId"_s, r.value(u"householdId"_s)},
                               {u"userId"_s, r.value(u"userId"_s)},
                               {u"kind"_s, u"assistant_reminder"_s},
                               {u"severity"_s, u"info"_s},
                               {u"title"_s, u"Reminder"_s},
                               {u"body"_s, r.value(u"text"_s)},
                               {u"occurredAt"_s, double(now)}};
            if (!r.value(u"threadId"_s).toString().isEmpty())
                notice.insert(u"deepLink"_s, u"/dashboard?assistant=1&thread="_s + r.value(u"threadId"_s).toString());
            m_db.insert(kNotifications, notice);
        }
        for (const auto &p : notes)
            weeklyNote(m_db, m_tokens, p, day, now);
    });
}

void ReplyScheduler::wake()
{
    // Starting a running QTimer restarts its interval. The frames' own commits also lead here, so
    // without the test they would keep pushing the next tick back.
    if (m_automatic && !m_timer->isActive())
        m_timer->start();
}

// Moves each live reply on by one frame and returns how many remain; 0 tells the timer to stop.
int ReplyScheduler::frame()
{
    const auto live = [&] { return m_db.select(DocumentQuery::from(kAssistantMessages).where(DocumentKey::Status, kLive)); };
    const qint64 now = m_clock();
    // Too early for another frame, so nothing is written, but the true count is returned to keep
    // the timer going. A negative m_lastFrame means there has been no frame yet, and the first one
    // isn't held back.
    if (m_lastFrame >= 0 && now - m_lastFrame < kFrameMs)
        return int(live().size());
    const QList<QJsonObject> replies = live();
    if (replies.isEmpty())
        return 0;
    m_lastFrame = now;
    const qint64 wallNow = qint64(m_db.clock()());
    // All replies advance within one write, so several at once cost one commit per frame.
    m_server.write([&] {
        for (const auto &reply : replies)
            advance(m_db, m_tokens, reply, wallNow);
    });
    // Counted again, because finished replies have left the "live" status during the write.
    return int(live().size());
}

// Turns replies that were cut off into failed messages asking the user to try again. Without their
// plan they can't be resumed, and with the status changed no frame picks them up.
void ReplyScheduler::failInterrupted()
{
    const QList<QJsonObject> replies = m_db.select(DocumentQuery::from(kAssistantMessages).where(DocumentKey::Status, kLive));
    if (replies.isEmpty())
        return;
    m_server.write([&] {
        for (QJsonObject reply : replies) {
            const QString id = assistant::idOf(reply);
            for (const auto &key : {u"plan"_s, u"shownSteps"_s, u"shownWords"_s, u"liveText"_s, u"liveSteps"_s, u"activity"_s,
                                   u"_id"_s, u"_creationTime"_s})
                reply.remove(key);
            reply.insert(u"status"_s, u"failed"_s);
            reply.insert(u"text"_s, u"This answer was interrupted. Please ask again."_s);
            m_db.replace(kAssistantMessages, id, reply);
        }
    });
}

} // namespace fenlark::localbackend
