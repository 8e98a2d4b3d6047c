// Sending a question, the panel's presence, read marks and ask-about.
#include "features/assistant/AssistantMonthKey.h"
#include "features/assistant/records/AssistantErrors.h"
#include "features/assistant/store/AssistantStore.h"

#include <QCoreApplication>

namespace fenlark::assistant {

namespace {
// Each name is the backend function in the "module:function" form that mutation() and action()
// take.
const char *kStartThread = "intelligence/chat:startThread";
const char *kSend = "intelligence/chat:send";
const char *kPresence = "intelligence/chat:setPanelPresence";
const char *kMarkRead = "intelligence/chat:markThreadRead";
// Applied with QString::left, so it counts UTF-16 units: a question of 2500 units goes out as its
// first 2000.
constexpr int kMessageCharacters = 2000;
constexpr std::chrono::seconds kBusyNotice{8};
constexpr std::chrono::seconds kPresenceEvery{30};

struct AskAbout
{
    AssistantFocus::Kind kind;
    const char *question;
    const char *page;
};
// Holds the untranslated source texts, since a constexpr table is built before any translator is
// loaded. The context "AssistantStore" must match the one askAbout passes to translate, or the
// lookup falls back to the English text.
constexpr AskAbout kAskAbout[] = {
    {AssistantFocus::Kind::Transaction, QT_TRANSLATE_NOOP("AssistantStore", "What's this charge?"), "transactions"},
    {AssistantFocus::Kind::Category, QT_TRANSLATE_NOOP("AssistantStore", "How is this category trending?"), "categories"},
    {AssistantFocus::Kind::Account, QT_TRANSLATE_NOOP("AssistantStore", "How's this account looking?"), "accounts"},
    {AssistantFocus::Kind::Recurring, QT_TRANSLATE_NOOP("AssistantStore", "Tell me about this bill"), "recurring"},
    {AssistantFocus::Kind::Goal, QT_TRANSLATE_NOOP("AssistantStore", "How am I doing on this goal?"), "savings"},
};
} // namespace

// Clears the last attempt's notices, marks the store as sending and then takes one of two paths:
// straight to sendInto when a thread is selected, or through kStartThread first. A refused
// question reports false through done before this returns and leaves the store's state untouched.
void AssistantStore::send(const QString &text, const std::optional<QString> &page, Done done)
{
    const auto finish = [done](bool ok) {
        if (done)
            done(ok);
    };
    const QString trimmed = text.trimmed();
    if (!m_feeds.backend() || trimmed.isEmpty() || isResponding())
        return finish(false);
    setBusyNotice(false);
    m_busyTimer.reset();
    // Keeps the id of the newest user message before this question. It stays empty when no
    // conversation is loaded or it has no user message.
    m_pendingBaseline.reset();
    if (m_conversation)
        if (auto latest = m_conversation->latestUserMessageId())
            m_pendingBaseline = QString::fromStdString(*latest);
    setSending(true, trimmed);
    setErrorMessage(std::nullopt);
    // The focus belongs to one question, so it leaves the store here and travels with the call;
    // sendFailed can put it back.
    std::optional<AssistantFocus> focus = m_focus;
    if (focus)
        setFocus(std::nullopt);
    const std::uint64_t generation = m_feeds.generation();
    if (m_threadId)
        return sendInto(*m_threadId, trimmed, page, std::move(focus), generation, std::move(done));
    m_calls.run<AssistantThreadRef, realtime::ClientError>(
        m_feeds.backend()->mutation<AssistantThreadRef>(kStartThread, backend::BackendArgs().set("client", "native")),
        [this, trimmed, page, focus, generation, done](AssistantThreadRef ref) {
            // The generation was taken before the call. If it is no longer current, the new thread
            // must not be selected, so only the caller hears of the failure.
            if (!isCurrentCall(generation)) {
                if (done)
                    done(false);
                return;
            }
            // The thread was just made, so no earlier message in it can serve as a baseline.
            m_pendingBaseline.reset();
            const QString thread = QString::fromStdString(ref.threadId);
            selectThread(thread);
            sendInto(thread, trimmed, page, focus, generation, done);
        },
        [this, focus, generation, done](const realtime::ClientError &error) { sendFailed(error, focus, generation, done); });
}

// Sends the question to a thread that exists. Both paths of send end here with the generation
// taken at the start, so a change of scope while the thread was being made still counts as stale.
void AssistantStore::sendInto(const QString &threadId, const QString &text, const std::optional<QString> &page,
                                 std::optional<AssistantFocus> focus, std::uint64_t generation, Done done)
{
    if (!m_feeds.backend())
        return sendFailed(realtime::ClientError::internalError({}), std::move(focus), generation, std::move(done));
    // One zone serves both "today" and "timeZone", so the day sent fits the zone sent with it.
    const QTimeZone zone = m_zone.value_or(QTimeZone::systemTimeZone());
    backend::BackendArgs args;
    args.set("threadId", threadId.toStdString())
        .set("text", text.left(kMessageCharacters).toStdString())
        .set("today", assistantDayText(m_now(), zone).toStdString())
        .set("client", "native");
    if (page)
        args.set("page", page->toStdString());
    if (focus)
        args.set("focus", backend::BackendArgs()
                              .set("kind", std::string(AssistantFocus::wireName(focus->kind)))
                              .set("id", focus->id.toStdString()));
    args.set("timeZone", intelligenceZoneId(zone, m_now()).toStdString());
    m_calls.run<std::string, realtime::ClientError>(
        m_feeds.backend()->action(kSend, std::move(args)),
        [this, generation, done](std::string) {
            // The sending state ends before done runs, so the caller sees a store that is ready
            // again. A late success from an older generation changes nothing and is reported as
            // false.
            if (isCurrentCall(generation))
                setSending(false, std::nullopt);
            if (done)
                done(isCurrentCall(generation));
        },
        [this, focus, generation, done](const realtime::ClientError &error) { sendFailed(error, focus, generation, done); });
}

// The common end of both calls made for a question. The store changes only for a current
// generation, but done is told false in either case.
void AssistantStore::sendFailed(const realtime::ClientError &error, std::optional<AssistantFocus> focus,
                                   std::uint64_t generation, Done done)
{
    if (isCurrentCall(generation)) {
        // A focus the user chose meanwhile stays.
        if (!m_focus && focus)
            setFocus(std::move(focus));
        if (assistantErrorCode(error) == std::optional<std::string>("INTELLIGENCE_BUSY")) {
            setBusyNotice(true);
            // The busy notice hides itself after 8 seconds. send drops this timer along with the
            // notice, so a new question starts without either.
            m_busyTimer = m_timers.start(kBusyNotice, [this] { setBusyNotice(false); });
        } else {
            setErrorMessage(assistantErrorText(
                error, QCoreApplication::translate("AssistantStore", "Couldn't answer just now. Please try again.").toStdString()));
        }
        setSending(false, std::nullopt);
    }
    if (done)
        done(false);
}

void AssistantStore::setPanelVisibility(bool visible, bool showsConversation)
{
    m_presenceVisible = visible;
    // A hidden panel never counts as showing the conversation, whatever the caller passes.
    m_presenceShowsConversation = visible && showsConversation;
    updatePresence();
}

// Restarts the presence loop from the present flags. The old timer goes first, so that a second
// call does not leave two loops running.
void AssistantStore::updatePresence()
{
    m_presenceTimer.reset();
    if (m_presenceVisible) {
        m_presenceReported = true;
        markReadIfNeeded();
        presenceTick(m_feeds.generation());
        return;
    }
    // A closed panel is reported once, and only after it was visible: hiding it twice sends a
    // single "open: false".
    if (!m_presenceReported)
        return;
    m_presenceReported = false;
    if (m_feeds.backend())
        sendPresence(false, std::nullopt, false);
}

// Reports the open panel at once and then every 30 seconds, at 0, 30, 60 and so on. Each run arms
// the next one, so a changed generation ends the loop by returning early.
void AssistantStore::presenceTick(std::uint64_t generation)
{
    if (!m_feeds.isCurrent(generation))
        return;
    // Without a visible conversation the thread goes out as an explicit null rather than being
    // left out.
    const std::optional<QString> thread = m_presenceShowsConversation ? m_threadId : std::nullopt;
    if (m_feeds.backend())
        sendPresence(true, thread, true);
    m_presenceTimer = m_timers.start(kPresenceEvery, [this, generation] { presenceTick(generation); });
}

void AssistantStore::sendPresence(bool open, std::optional<QString> threadId, bool withThread)
{
    backend::BackendArgs args;
    args.set("open", open);
    if (open && withThread) {
        if (threadId)
            args.set("threadId", threadId->toStdString());
        else
            args.setNull("threadId");
    }
    // The second attempt passes withThread as false, so its own failure does not start a third.
    m_calls.run<std::string, realtime::ClientError>(m_feeds.backend()->mutation(kPresence, std::move(args)), {},
                                                    [this, open, withThread](const realtime::ClientError &) {
                                                        // Once more with the panel alone; never shown.
                                                        if (open && withThread && m_feeds.backend())
                                                            sendPresence(true, std::nullopt, false);
                                                    });
}

// Marks the visible thread as read, provided the unread list names it. Nothing is removed from
// m_unread here.
void AssistantStore::markReadIfNeeded()
{
    if (!m_feeds.backend() || !m_presenceVisible || !m_presenceShowsConversation || !m_threadId || !m_unread)
        return;
    const QString thread = *m_threadId;
    const std::string id = thread.toStdString();
    if (std::find(m_unread->threadIds.begin(), m_unread->threadIds.end(), id) == m_unread->threadIds.end()
        || m_markingRead.contains(thread))
        return;
    // Entered before the call starts, so repeated presence updates do not send the same mark
    // twice. Success and failure both take it out, which lets a failed mark be tried again.
    m_markingRead.insert(thread);
    const std::uint64_t generation = m_feeds.generation();
    const auto finished = [this, thread, generation] {
        // A late reply from an older generation must not remove an entry that the present one has
        // made for the same thread.
        if (m_feeds.isCurrent(generation))
            m_markingRead.erase(thread);
    };
    m_calls.run<std::string, realtime::ClientError>(m_feeds.backend()->mutation(kMarkRead, backend::BackendArgs().set("threadId", id)),
                                                    [finished](std::string) { finished(); },
                                                    [finished](const realtime::ClientError &) { finished(); });
}

// Prepares a question about one item without sending it: the focus, the draft and the request to
// open the panel are left in the store. A kind without a row in kAskAbout changes nothing.
void AssistantStore::askAbout(AssistantFocus focus)
{
    if (!isAvailable())
        return;
    for (const AskAbout &entry : kAskAbout) {
        if (entry.kind != focus.kind)
            continue;
        // The focus is moved away here, so the lines below read from the table entry alone.
        setFocus(std::move(focus));
        setPendingDraft(QCoreApplication::translate("AssistantStore", entry.question));
        setOpenRequest(OpenRequest::make(QString::fromLatin1(entry.page)));
        return;
    }
}

} // namespace fenlark::assistant
