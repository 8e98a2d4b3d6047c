/*
 * Keeps the assistant's state in step with the backend through live queries for status, unread
 * threads, the conversation and settings, and announces changes with signals. configure binds a
 * backend and scope and opens the status feed; each status value then decides whether the unread
 * feed runs. The conversation feed needs an open panel and a selected thread, and the settings
 * feed is held by counted followers. Failed status, unread and conversation feeds are retried, and
 * a retry first checks that the feed generation it was scheduled under is still current.
 */
#include "features/assistant/store/AssistantStore.h"

#include "features/assistant/AssistantMonthKey.h"
#include "platform/core/Clock.h"

#include <QPointer>
#include <QSettings>

#include <algorithm>

namespace fenlark::assistant {

namespace {
const char *kGetStatus = "intelligence/chat:getStatus";
const char *kGetUnread = "intelligence/chat:getUnread";
const char *kGetConversation = "intelligence/chat:getConversation";
const char *kGetSettings = "intelligence/settings:getSettings";
} // namespace

// Without a clock in the dependencies, the store reads the system clock in UTC. The settings may
// be absent, so code that reads or writes them tests for that first.
AssistantStore::AssistantStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_timers(dependencies.timers)
    , m_settings(dependencies.settings)
    , m_now(dependencies.now ? std::move(dependencies.now) : [] { return platform::systemClock()->nowUtc(); })
    , m_zone(std::move(dependencies.zone))
{
}

AssistantStore::~AssistantStore() = default;

int AssistantStore::unreadCount() const
{
    if (!m_unread)
        return 0;
    // Clamped before the cast, since a 64-bit count may not fit an int.
    return static_cast<int>(std::min<std::int64_t>(m_unread->count, std::numeric_limits<int>::max()));
}

// The key holds both ids, so each member has a remembered thread per organization: "org1" and "u7"
// give "intelligence.thread.org1.u7". A missing id is written as "-".
QString AssistantStore::rememberedThreadKey(const std::optional<Scope> &scope)
{
    const auto part = [](const std::optional<QString> &id) { return id.value_or(QStringLiteral("-")); };
    const std::optional<QString> organization = scope ? scope->organizationId : std::nullopt;
    const std::optional<QString> user = scope ? scope->userId : std::nullopt;
    return QStringLiteral("intelligence.thread.") + part(organization) + QLatin1Char('.') + part(user);
}

QString AssistantStore::nowMonthKey() const
{
    return assistantUTCMonthKey(m_now());
}

void AssistantStore::configure(backend::BackendCalls *backend, Scope scope)
{
    // Configuring again with the same backend and scope must not disturb open feeds or state.
    // Without a backend this test fails, and the store is bound afresh.
    if (m_scope && *m_scope == scope && m_feeds.backend() && m_feeds.backend() == backend)
        return;
    // The generation moves on before anything else, so that retries scheduled under the old
    // binding no longer count as current.
    m_feeds.advance();
    reset();
    m_feeds.setBackend(backend);
    m_scope = std::move(scope);
    if (!m_scope->userId || !m_scope->organizationId)
        return;
    if (m_settings) {
        const QVariant remembered = m_settings->value(rememberedThreadKey(m_scope));
        if (remembered.isValid() && !remembered.toString().isEmpty()) {
            // Set directly, because selectThread would write the same value back to the settings.
            m_threadId = remembered.toString();
            Q_EMIT threadIdChanged();
        }
    }
    startStatusFeed();
}

// Clears what belongs to the previous scope. Signals go out only where something was set, so
// resetting a fresh store is silent. The counts of open panels and settings followers stay, as
// they count callers and not a scope's data.
void AssistantStore::reset()
{
    m_presenceTimer.reset();
    m_presenceReported = false;
    m_presenceVisible = false;
    m_presenceShowsConversation = false;
    m_markingRead.clear();
    stopUnreadFeed();
    m_statusFeed.cancel();
    m_conversationFeed.cancel();
    m_settingsFeed.cancel();
    if (m_behaviour) {
        m_behaviour.reset();
        Q_EMIT settingsChanged();
    }
    if (m_settingsLoadFailed) {
        m_settingsLoadFailed = false;
        Q_EMIT settingsChanged();
    }
    m_statusRetry.reset();
    m_statusMonth.reset();
    if (m_status) {
        m_status.reset();
        Q_EMIT statusChanged();
    }
    setConversation(std::nullopt);
    if (m_threadId) {
        m_threadId.reset();
        Q_EMIT threadIdChanged();
    }
    setSending(false, std::nullopt);
    m_pendingBaseline.reset();
    setErrorMessage(std::nullopt);
    m_busyTimer.reset();
    setBusyNotice(false);
    // This setter and the three below emit on every call, so each is called only when there is a
    // value to clear.
    if (m_focus)
        setFocus(std::nullopt);
    if (m_pendingDraft)
        setPendingDraft(std::nullopt);
    if (m_openRequest)
        setOpenRequest(std::nullopt);
    if (m_pendingRoute)
        setPendingRoute(std::nullopt);
}

void AssistantStore::startStatusFeed()
{
    if (!m_feeds.backend())
        return;
    // Remembered so that panelDidOpen can notice a new month and ask again.
    m_statusMonth = nowMonthKey();
    m_statusFeed = m_feeds.watch(*this,
                                 m_feeds.backend()
                                     ->liveQuery<AssistantStatus>(kGetStatus, backend::BackendArgs()
                                                                                     .set("month", m_statusMonth->toStdString())
                                                                                     .set("client", "native"))
                                     .removeDuplicates(),
                                 &AssistantStore::statusArrived, &AssistantStore::statusEnded);
}

void AssistantStore::statusArrived(AssistantStatus status)
{
    m_statusRetry.forgetFailures();
    m_status = std::move(status);
    Q_EMIT statusChanged();
    // Availability is looked at again after each status value, which opens or stops the unread
    // feed.
    reevaluateUnreadFeed();
}

void AssistantStore::statusEnded(const rx::Completion<realtime::ClientError> &completion)
{
    // A normal end is final; only a failure leads to a retry.
    if (!completion.isFailure())
        return;
    // Captured now and compared when the retry runs: after a rebind it does nothing, where it
    // would otherwise restart the new binding's feed.
    const std::uint64_t generation = m_feeds.generation();
    // The loops are the store's own, so the store is there when they run.
    m_statusRetry.schedule(m_timers, [this, generation] {
        if (m_feeds.isCurrent(generation))
            startStatusFeed();
    });
}

void AssistantStore::reevaluateUnreadFeed()
{
    if (isAvailable()) {
        // Without the flag, each new status value would restart a feed that is already open.
        if (!m_isUnreadFeedOpen)
            startUnreadFeed();
        return;
    }
    stopUnreadFeed();
}

void AssistantStore::startUnreadFeed()
{
    // A status value can reopen the feed while a retry still waits. Cancelling both keeps that
    // retry from opening it once more.
    m_unreadFeed.cancel();
    m_unreadRetry.cancel();
    m_isUnreadFeedOpen = false;
    if (!m_feeds.backend())
        return;
    // Set before watch is called, so a failure delivered during that call would still leave the
    // flag false.
    m_isUnreadFeedOpen = true;
    m_unreadFeed = m_feeds.watch(*this, m_feeds.backend()->liveQuery<AssistantUnread>(kGetUnread).removeDuplicates(),
                                 &AssistantStore::unreadArrived, &AssistantStore::unreadEnded);
}

// Drops the last value along with the feed, so unreadCount falls to 0 instead of keeping a stale
// figure.
void AssistantStore::stopUnreadFeed()
{
    m_unreadFeed.cancel();
    m_unreadRetry.reset();
    m_isUnreadFeedOpen = false;
    if (m_unread) {
        m_unread.reset();
        Q_EMIT unreadChanged();
    }
}

void AssistantStore::unreadArrived(AssistantUnread unread)
{
    m_unreadRetry.forgetFailures();
    m_unread = std::move(unread);
    Q_EMIT unreadChanged();
    markReadIfNeeded();
}

void AssistantStore::unreadEnded(const rx::Completion<realtime::ClientError> &completion)
{
    if (!completion.isFailure())
        return;
    // Not open any more: a status value before the retry opens it at once.
    m_isUnreadFeedOpen = false;
    const std::uint64_t generation = m_feeds.generation();
    m_unreadRetry.schedule(m_timers, [this, generation] {
        // Availability is tested again because it may have been lost while the retry waited.
        if (m_feeds.isCurrent(generation) && isAvailable())
            startUnreadFeed();
    });
}

// Changes the thread and what hangs on it. The old conversation is cleared at once rather than
// left until the new feed delivers, the choice is remembered or, for none, forgotten, and an open
// panel gets a new feed. With the panel closed, panelDidOpen starts the feed later.
void AssistantStore::selectThread(std::optional<QString> threadId)
{
    m_threadId = std::move(threadId);
    Q_EMIT threadIdChanged();
    setConversation(std::nullopt);
    if (m_settings) {
        const QString key = rememberedThreadKey(m_scope);
        if (m_threadId)
            m_settings->setValue(key, *m_threadId);
        else
            m_settings->remove(key);
    }
    if (m_isPanelOpen)
        startConversationFeed();
    if (m_presenceShowsConversation)
        updatePresence();
}

bool AssistantStore::isResponding() const
{
    return m_isSending || (m_conversation && (m_conversation->live || m_conversation->isBusy()));
}

// The answer is derived from the sending state and the conversation, so both setters call this.
// Comparing with the last announced answer drops changes that cancel out, as when a send ends
// while the reply is already live.
void AssistantStore::emitRespondingIfChanged()
{
    const bool responding = isResponding();
    if (responding == m_wasResponding)
        return;
    m_wasResponding = responding;
    Q_EMIT respondingChanged();
}

void AssistantStore::panelDidOpen()
{
    ++m_openPanels;
    m_isPanelOpen = true;
    const bool bound = m_scope && m_scope->userId && m_scope->organizationId;
    // Asks again when no status feed was started yet or the UTC month has changed since. A scope
    // without both ids gets no feed, as in configure.
    if (bound && (!m_statusMonth || *m_statusMonth != nowMonthKey()))
        startStatusFeed();
    startConversationFeed();
}

void AssistantStore::panelDidClose()
{
    // A panel made again before the last one went (closed and reopened at once) stays open.
    if (m_openPanels > 1) {
        // Open, open, close leaves the count at 1 and the conversation feed running; the next
        // close ends it.
        --m_openPanels;
        return;
    }
    m_openPanels = 0;
    m_presenceVisible = false;
    m_presenceShowsConversation = false;
    updatePresence();
    m_isPanelOpen = false;
    m_conversationFeed.cancel();
}

void AssistantStore::startConversationFeed()
{
    // Cancelled before the early return, so that selecting no thread also stops the old thread's
    // feed.
    m_conversationFeed.cancel();
    if (!m_feeds.backend() || !m_threadId)
        return;
    // Both handlers keep their own copy of the id, so a late value or failure can be told from
    // those of the thread selected by then.
    const QString thread = *m_threadId;
    m_conversationFeed = m_feeds.watch(
        *this,
        m_feeds.backend()
            ->liveQuery<std::optional<AssistantConversation>>(kGetConversation,
                                                                 backend::BackendArgs()
                                                                     .set("threadId", thread.toStdString())
                                                                     .setRaw("supports", R"(["stacked","table"])"))
            .removeDuplicates(),
        [thread](AssistantStore &store, std::optional<AssistantConversation> value) {
            store.conversationArrived(thread, std::move(value));
        },
        [thread](AssistantStore &store, const rx::Completion<realtime::ClientError> &completion) {
            store.conversationEnded(thread, completion);
        });
}

void AssistantStore::conversationArrived(const QString &threadId, std::optional<AssistantConversation> conversation)
{
    if (m_threadId != threadId)
        return;
    m_conversationRetry.forgetFailures();
    // Selecting none also removes the remembered id, so the next configure does not bring the lost
    // thread back.
    if (!conversation) {
        // The thread is gone.
        selectThread(std::nullopt);
        return;
    }
    setConversation(std::move(conversation));
}

void AssistantStore::conversationEnded(const QString &threadId, const rx::Completion<realtime::ClientError> &completion)
{
    if (!completion.isFailure() || m_threadId != threadId)
        return;
    const std::uint64_t generation = m_feeds.generation();
    m_conversationRetry.schedule(m_timers, [this, generation, threadId] {
        // The binding, the thread or the panel may have changed during the wait, and each of these
        // makes the retry pointless.
        if (m_feeds.isCurrent(generation) && m_threadId == threadId && m_isPanelOpen)
            startConversationFeed();
    });
}

void AssistantStore::setConversation(std::optional<AssistantConversation> conversation)
{
    if (m_conversation == conversation)
        return;
    m_conversation = std::move(conversation);
    Q_EMIT conversationChanged();
    emitRespondingIfChanged();
}

void AssistantStore::setSending(bool sending, std::optional<QString> text)
{
    // Worked out first, because the assignments below overwrite the old values and move the text
    // away.
    const bool changed = m_isSending != sending || m_pendingText != text;
    m_isSending = sending;
    m_pendingText = std::move(text);
    if (changed)
        Q_EMIT sendingChanged();
    emitRespondingIfChanged();
}

void AssistantStore::setErrorMessage(std::optional<QString> message)
{
    if (m_errorMessage == message)
        return;
    m_errorMessage = std::move(message);
    Q_EMIT errorMessageChanged();
}

void AssistantStore::setBusyNotice(bool shown)
{
    if (m_busyNotice == shown)
        return;
    m_busyNotice = shown;
    Q_EMIT busyNoticeChanged();
}

void AssistantStore::setFocus(std::optional<AssistantFocus> focus)
{
    m_focus = std::move(focus);
    Q_EMIT focusChanged();
}

// The text stays pending until the conversation's latest user message differs from the baseline:
// with baseline "m4", a latest id of "m4" keeps it pending and "m6" ends it. In a new thread
// neither exists, they compare equal, and the text is pending.
bool AssistantStore::hasPendingMessage() const
{
    if (!m_pendingText || m_pendingText->isEmpty())
        return false;
    std::optional<QString> latest;
    if (m_conversation)
        if (auto id = m_conversation->latestUserMessageId())
            latest = QString::fromStdString(*id);
    return latest == m_pendingBaseline;
}

bool AssistantStore::hasOtherUnreadThreads() const
{
    if (!m_unread)
        return false;
    return std::any_of(m_unread->threadIds.begin(), m_unread->threadIds.end(), [this](const std::string &id) {
        // With no thread selected, any unread thread counts as another one.
        return !m_threadId || QString::fromStdString(id) != *m_threadId;
    });
}

void AssistantStore::stopSettings()
{
    m_settingsFeed.cancel();
}

// Each new follower subscribes afresh, which also clears an earlier load failure. That matters
// because this feed schedules no retry of its own.
void AssistantStore::followSettings()
{
    ++m_settingsFollowers;
    subscribeSettings();
}

void AssistantStore::unfollowSettings()
{
    // An unmatched call is ignored, so the count cannot fall below 0.
    if (m_settingsFollowers == 0)
        return;
    if (--m_settingsFollowers == 0)
        stopSettings();
}

void AssistantStore::subscribeSettings()
{
    m_settingsFeed.cancel();
    if (!m_feeds.backend())
        return;
    if (m_settingsLoadFailed) {
        m_settingsLoadFailed = false;
        Q_EMIT settingsChanged();
    }
    m_settingsFeed = m_feeds.watch(
        *this, m_feeds.backend()->liveQuery<AssistantSettings>(kGetSettings).removeDuplicates(),
        [](AssistantStore &store, AssistantSettings settings) {
            store.m_settingsLoadFailed = false;
            store.m_behaviour = std::move(settings);
            Q_EMIT store.settingsChanged();
        },
        [](AssistantStore &store, const rx::Completion<realtime::ClientError> &completion) {
            // A failure is reported only while nothing has loaded; settings already held stay in
            // use.
            if (!completion.isFailure() || store.m_behaviour)
                return;
            store.m_settingsLoadFailed = true;
            Q_EMIT store.settingsChanged();
        });
}

void AssistantStore::openThread(const QString &threadId)
{
    // No switch happens during a send, and none to the thread already selected, which would clear
    // and reload its conversation.
    if (m_isSending || m_threadId == threadId)
        return;
    selectThread(threadId);
}

void AssistantStore::openLatestUnread()
{
    if (!m_unread || !m_unread->latestThreadId || m_unread->count <= 0)
        return;
    // Goes through openThread, so a send in flight holds this back too.
    openThread(QString::fromStdString(*m_unread->latestThreadId));
}

void AssistantStore::setPendingDraft(std::optional<QString> draft)
{
    // Unlike setErrorMessage, this does not compare first, so setting an equal draft again still
    // notifies. The two setters below behave alike.
    m_pendingDraft = std::move(draft);
    Q_EMIT pendingDraftChanged();
}

void AssistantStore::setOpenRequest(std::optional<OpenRequest> request)
{
    m_openRequest = std::move(request);
    Q_EMIT openRequestChanged();
}

void AssistantStore::setPendingRoute(std::optional<QString> path)
{
    m_pendingRoute = std::move(path);
    Q_EMIT pendingRouteChanged();
}

} // namespace fenlark::assistant
