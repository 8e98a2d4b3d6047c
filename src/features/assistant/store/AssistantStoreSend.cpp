// Sending a question, the panel's presence, read marks and ask-about.
#include "features/assistant/IntelligenceMonthKey.h"
#include "features/assistant/records/IntelligenceErrors.h"
#include "features/assistant/store/IntelligenceStore.h"

#include <QCoreApplication>

namespace fenlark::assistant {

namespace {
const char *kStartThread = "intelligence/chat:startThread";
const char *kSend = "intelligence/chat:send";
const char *kPresence = "intelligence/chat:setPanelPresence";
const char *kMarkRead = "intelligence/chat:markThreadRead";
constexpr int kMessageCharacters = 2000;
constexpr std::chrono::seconds kBusyNotice{8};
constexpr std::chrono::seconds kPresenceEvery{30};

struct AskAbout
{
    IntelligenceFocus::Kind kind;
    const char *question;
    const char *page;
};
constexpr AskAbout kAskAbout[] = {
    {IntelligenceFocus::Kind::Transaction, QT_TRANSLATE_NOOP("IntelligenceStore", "What's this charge?"), "transactions"},
    {IntelligenceFocus::Kind::Category, QT_TRANSLATE_NOOP("IntelligenceStore", "How is this category trending?"), "categories"},
    {IntelligenceFocus::Kind::Account, QT_TRANSLATE_NOOP("IntelligenceStore", "How's this account looking?"), "accounts"},
    {IntelligenceFocus::Kind::Recurring, QT_TRANSLATE_NOOP("IntelligenceStore", "Tell me about this bill"), "recurring"},
    {IntelligenceFocus::Kind::Goal, QT_TRANSLATE_NOOP("IntelligenceStore", "How am I doing on this goal?"), "savings"},
};
} // namespace

void IntelligenceStore::send(const QString &text, const std::optional<QString> &page, Done done)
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
    m_pendingBaseline.reset();
    if (m_conversation)
        if (auto latest = m_conversation->latestUserMessageId())
            m_pendingBaseline = QString::fromStdString(*latest);
    setSending(true, trimmed);
    setErrorMessage(std::nullopt);
    std::optional<IntelligenceFocus> focus = m_focus;
    if (focus)
        setFocus(std::nullopt);
    const std::uint64_t generation = m_feeds.generation();
    if (m_threadId)
        return sendInto(*m_threadId, trimmed, page, std::move(focus), generation, std::move(done));
    m_calls.run<IntelligenceThreadRef, realtime::ClientError>(
        m_feeds.backend()->mutation<IntelligenceThreadRef>(kStartThread, backend::BackendArgs().set("client", "native")),
        [this, trimmed, page, focus, generation, done](IntelligenceThreadRef ref) {
            if (!isCurrentCall(generation)) {
                if (done)
                    done(false);
                return;
            }
            m_pendingBaseline.reset();
            const QString thread = QString::fromStdString(ref.threadId);
            selectThread(thread);
            sendInto(thread, trimmed, page, focus, generation, done);
        },
        [this, focus, generation, done](const realtime::ClientError &error) { sendFailed(error, focus, generation, done); });
}

void IntelligenceStore::sendInto(const QString &threadId, const QString &text, const std::optional<QString> &page,
                                 std::optional<IntelligenceFocus> focus, std::uint64_t generation, Done done)
{
    if (!m_feeds.backend())
        return sendFailed(realtime::ClientError::internalError({}), std::move(focus), generation, std::move(done));
    const QTimeZone zone = m_zone.value_or(QTimeZone::systemTimeZone());
    backend::BackendArgs args;
    args.set("threadId", threadId.toStdString())
        .set("text", text.left(kMessageCharacters).toStdString())
        .set("today", intelligenceDayText(m_now(), zone).toStdString())
        .set("client", "native");
    if (page)
        args.set("page", page->toStdString());
    if (focus)
        args.set("focus", backend::BackendArgs()
                              .set("kind", std::string(IntelligenceFocus::wireName(focus->kind)))
                              .set("id", focus->id.toStdString()));
    args.set("timeZone", intelligenceZoneId(zone, m_now()).toStdString());
    m_calls.run<std::string, realtime::ClientError>(
        m_feeds.backend()->action(kSend, std::move(args)),
        [this, generation, done](std::string) {
            if (isCurrentCall(generation))
                setSending(false, std::nullopt);
            if (done)
                done(isCurrentCall(generation));
        },
        [this, focus, generation, done](const realtime::ClientError &error) { sendFailed(error, focus, generation, done); });
}

void IntelligenceStore::sendFailed(const realtime::ClientError &error, std::optional<IntelligenceFocus> focus,
                                   std::uint64_t generation, Done done)
{
    if (isCurrentCall(generation)) {
        // A focus the user chose meanwhile stays.
        if (!m_focus && focus)
            setFocus(std::move(focus));
        if (intelligenceErrorCode(error) == std::optional<std::string>("INTELLIGENCE_BUSY")) {
            setBusyNotice(true);
            m_busyTimer = m_timers.start(kBusyNotice, [this] { setBusyNotice(false); });
        } else {
            setErrorMessage(intelligenceErrorText(
                error, QCoreApplication::translate("IntelligenceStore", "Couldn't answer just now. Please try again.").toStdString()));
        }
        setSending(false, std::nullopt);
    }
    if (done)
        done(false);
}

void IntelligenceStore::setPanelVisibility(bool visible, bool showsConversation)
{
    m_presenceVisible = visible;
    m_presenceShowsConversation = visible && showsConversation;
    updatePresence();
}

void IntelligenceStore::updatePresence()
{
    m_presenceTimer.reset();
    if (m_presenceVisible) {
        m_presenceReported = true;
        markReadIfNeeded();
        presenceTick(m_feeds.generation());
        return;
    }
    if (!m_presenceReported)
        return;
    m_presenceReported = false;
    if (m_feeds.backend())
        sendPresence(false, std::nullopt, false);
}

void IntelligenceStore::presenceTick(std::uint64_t generation)
{
    if (!m_feeds.isCurrent(generation))
        return;
    const std::optional<QString> thread = m_presenceShowsConversation ? m_threadId : std::nullopt;
    if (m_feeds.backend())
        sendPresence(true, thread, true);
    m_presenceTimer = m_timers.start(kPresenceEvery, [this, generation] { presenceTick(generation); });
}

void IntelligenceStore::sendPresence(bool open, std::optional<QString> threadId, bool withThread)
{
    backend::BackendArgs args;
    args.set("open", open);
    if (open && withThread) {
        if (threadId)
            args.set("threadId", threadId->toStdString());
        else
            args.setNull("threadId");
    }
    m_calls.run<std::string, realtime::ClientError>(m_feeds.backend()->mutation(kPresence, std::move(args)), {},
                                                    [this, open, withThread](const realtime::ClientError &) {
                                                        // Once more with the panel alone; never shown.
                                                        if (open && withThread && m_feeds.backend())
                                                            sendPresence(true, std::nullopt, false);
                                                    });
}

void IntelligenceStore::markReadIfNeeded()
{
    if (!m_feeds.backend() || !m_presenceVisible || !m_presenceShowsConversation || !m_threadId || !m_unread)
        return;
    const QString thread = *m_threadId;
    const std::string id = thread.toStdString();
    if (std::find(m_unread->threadIds.begin(), m_unread->threadIds.end(), id) == m_unread->threadIds.end()
        || m_markingRead.contains(thread))
        return;
    m_markingRead.insert(thread);
    const std::uint64_t generation = m_feeds.generation();
    const auto finished = [this, thread, generation] {
        if (m_feeds.isCurrent(generation))
            m_markingRead.erase(thread);
    };
    m_calls.run<std::string, realtime::ClientError>(m_feeds.backend()->mutation(kMarkRead, backend::BackendArgs().set("threadId", id)),
                                                    [finished](std::string) { finished(); },
                                                    [finished](const realtime::ClientError &) { finished(); });
}

void IntelligenceStore::askAbout(IntelligenceFocus focus)
{
    if (!isAvailable())
        return;
    for (const AskAbout &entry : kAskAbout) {
        if (entry.kind != focus.kind)
            continue;
        setFocus(std::move(focus));
        setPendingDraft(QCoreApplication::translate("IntelligenceStore", entry.question));
        setOpenRequest(OpenRequest::make(QString::fromLatin1(entry.page)));
        return;
    }
}

} // namespace fenlark::assistant
