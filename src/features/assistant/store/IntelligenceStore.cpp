/*
 * Keeps the assistant's state for one scope by means of two live feeds, where the first controls
 * the second. configure starts a new generation, clears the old state, restores the remembered
 * thread and opens the status feed. Each status that arrives decides whether the unread feed runs.
 * A failed feed schedules its own reopening, and that retry does nothing once the generation has
 * moved on.
 */
#include "features/assistant/store/IntelligenceStore.h"

#include "features/assistant/IntelligenceMonthKey.h"

#include <QPointer>
#include <QSettings>

#include <algorithm>

namespace fenlark::assistant {

namespace {
const char *kGetStatus = "intelligence/chat:getStatus";
const char *kGetUnread = "intelligence/chat:getUnread";
} // namespace

IntelligenceStore::IntelligenceStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_timers(dependencies.timers)
    , m_settings(dependencies.settings)
    , m_now(dependencies.now ? std::move(dependencies.now) : [] { return QDateTime::currentDateTimeUtc(); })
{
}

IntelligenceStore::~IntelligenceStore() = default;

int IntelligenceStore::unreadCount() const
{
    if (!m_unread)
        return 0;
    // The count is clamped before it is narrowed: 3000000000 becomes 2147483647 instead of
    // wrapping to a negative number.
    return static_cast<int>(std::min<std::int64_t>(m_unread->count, std::numeric_limits<int>::max()));
}

// An absent id becomes "-": organization "o1" with user "u1" gives "intelligence.thread.o1.u1",
// and no scope gives "intelligence.thread.-.-".
QString IntelligenceStore::rememberedThreadKey(const std::optional<Scope> &scope)
{
    const auto part = [](const std::optional<QString> &id) { return id.value_or(QStringLiteral("-")); };
    const std::optional<QString> organization = scope ? scope->organizationId : std::nullopt;
    const std::optional<QString> user = scope ? scope->userId : std::nullopt;
    return QStringLiteral("intelligence.thread.") + part(organization) + QLatin1Char('.') + part(user);
}

QString IntelligenceStore::nowMonthKey() const
{
    return intelligenceUTCMonthKey(m_now());
}

void IntelligenceStore::configure(backend::BackendCalls *backend, Scope scope)
{
    // A null backend never takes this shortcut, so configuring with null always clears the store.
    if (m_scope && *m_scope == scope && m_feeds.backend() && m_feeds.backend() == backend)
        return;
    // The generation advances before anything is cleared, so callbacks of the old scope are
    // already stale when reset emits its signals.
    m_feeds.advance();
    reset();
    m_feeds.setBackend(backend);
    m_scope = std::move(scope);
    if (!m_scope->userId || !m_scope->organizationId)
        return;
    if (m_settings) {
        const QVariant remembered = m_settings->value(rememberedThreadKey(m_scope));
        if (remembered.isValid() && !remembered.toString().isEmpty()) {
            // Set directly, because selectThread would write the value just read back to the
            // settings.
            m_threadId = remembered.toString();
            Q_EMIT threadIdChanged();
        }
    }
    startStatusFeed();
}

// Returns the store to its unbound look, emitting mostly for values that were set. The unread feed
// is stopped first, along with its retry and its value.
void IntelligenceStore::reset()
{
    stopUnreadFeed();
    m_statusFeed.cancel();
    m_statusRetry.reset();
    m_statusMonth.reset();
    if (m_status) {
        m_status.reset();
        Q_EMIT statusChanged();
    }
    // Not done through selectThread(std::nullopt), which would also remove the remembered thread
    // from the settings; m_scope is still the old scope here, so it would lose its conversation.
    if (m_threadId) {
        m_threadId.reset();
        Q_EMIT threadIdChanged();
    }
    m_isSending = false;
    if (m_pendingDraft)
        setPendingDraft(std::nullopt);
    if (m_openRequest)
        setOpenRequest(std::nullopt);
    if (m_pendingRoute)
        setPendingRoute(std::nullopt);
}

void IntelligenceStore::startStatusFeed()
{
    if (!m_feeds.backend())
        return;
    // The month is read anew at each opening, so a retry after midnight UTC on the last day asks
    // for the new month.
    m_statusMonth = nowMonthKey();
    m_statusFeed = m_feeds.watch(*this,
                                 m_feeds.backend()
                                     ->liveQuery<IntelligenceStatus>(kGetStatus, backend::BackendArgs()
                                                                                     .set("month", m_statusMonth->toStdString())
                                                                                     .set("client", "native"))
                                     .removeDuplicates(),
                                 &IntelligenceStore::statusArrived, &IntelligenceStore::statusEnded);
}

void IntelligenceStore::statusArrived(IntelligenceStatus status)
{
    m_statusRetry.forgetFailures();
    // Stored before the unread feed is judged, because isAvailable reads m_status.
    m_status = std::move(status);
    Q_EMIT statusChanged();
    reevaluateUnreadFeed();
}

void IntelligenceStore::statusEnded(const rx::Completion<realtime::ClientError> &completion)
{
    // A feed that ends normally is not opened again.
    if (!completion.isFailure())
        return;
    const std::uint64_t generation = m_feeds.generation();
    // The loops are the store's own, so the store is there when they run.
    m_statusRetry.schedule(m_timers, [this, generation] {
        if (m_feeds.isCurrent(generation))
            startStatusFeed();
    });
}

// Repeated available statuses leave a running unread feed alone; an unavailable one stops it and
// clears the count.
void IntelligenceStore::reevaluateUnreadFeed()
{
    if (isAvailable()) {
        if (!m_isUnreadFeedOpen)
            startUnreadFeed();
        return;
    }
    stopUnreadFeed();
}

void IntelligenceStore::startUnreadFeed()
{
    m_unreadFeed.cancel();
    // A status can open the feed while a retry is still waiting; without this the retry would open
    // it a second time.
    m_unreadRetry.cancel();
    m_isUnreadFeedOpen = false;
    if (!m_feeds.backend())
        return;
    // Set before watch, so that a failure delivered during that call would not have its false
    // overwritten.
    m_isUnreadFeedOpen = true;
    m_unreadFeed = m_feeds.watch(*this, m_feeds.backend()->liveQuery<IntelligenceUnread>(kGetUnread).removeDuplicates(),
                                 &IntelligenceStore::unreadArrived, &IntelligenceStore::unreadEnded);
}

void IntelligenceStore::stopUnreadFeed()
{
    m_unreadFeed.cancel();
    m_unreadRetry.reset();
    m_isUnreadFeedOpen = false;
    if (m_unread) {
        m_unread.reset();
        Q_EMIT unreadChanged();
    }
}

void IntelligenceStore::unreadArrived(IntelligenceUnread unread)
{
    m_unreadRetry.forgetFailures();
    m_unread = std::move(unread);
    Q_EMIT unreadChanged();
}

// The last unread value stays in place while the feed is down, so the count does not drop to 0
// between attempts.
void IntelligenceStore::unreadEnded(const rx::Completion<realtime::ClientError> &completion)
{
    if (!completion.isFailure())
        return;
    // Not open any more: a status value before the retry opens it at once.
    m_isUnreadFeedOpen = false;
    const std::uint64_t generation = m_feeds.generation();
    m_unreadRetry.schedule(m_timers, [this, generation] {
        // Availability is checked when the timer fires, since the status may have changed during
        // the wait. If it is unavailable then, the next available status opens the feed.
        if (m_feeds.isCurrent(generation) && isAvailable())
            startUnreadFeed();
    });
}

// Listeners hear of the change before it is stored, and also when the same thread is selected
// again. Selecting none removes the key, so the next configure for this scope restores nothing.
void IntelligenceStore::selectThread(std::optional<QString> threadId)
{
    m_threadId = std::move(threadId);
    Q_EMIT threadIdChanged();
    if (!m_settings)
        return;
    const QString key = rememberedThreadKey(m_scope);
    if (m_threadId)
        m_settings->setValue(key, *m_threadId);
    else
        m_settings->remove(key);
}

void IntelligenceStore::openThread(const QString &threadId)
{
    if (m_isSending || m_threadId == threadId)
        return;
    selectThread(threadId);
}

void IntelligenceStore::openLatestUnread()
{
    if (!m_unread || !m_unread->latestThreadId || m_unread->count <= 0)
        return;
    openThread(QString::fromStdString(*m_unread->latestThreadId));
}

// Emits without comparing, so writing the same draft twice notifies twice; std::nullopt clears it.
void IntelligenceStore::setPendingDraft(std::optional<QString> draft)
{
    m_pendingDraft = std::move(draft);
    Q_EMIT pendingDraftChanged();
}

void IntelligenceStore::setOpenRequest(std::optional<OpenRequest> request)
{
    m_openRequest = std::move(request);
    Q_EMIT openRequestChanged();
}

void IntelligenceStore::setPendingRoute(std::optional<QString> path)
{
    m_pendingRoute = std::move(path);
    Q_EMIT pendingRouteChanged();
}

} // namespace fenlark::assistant
