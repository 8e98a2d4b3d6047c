#pragma once

#include "backend/facade/Backoff.h"
#include "backend/facade/StoreFeeds.h"
#include "features/assistant/records/IntelligenceStatus.h"
#include "features/assistant/records/IntelligenceUnread.h"
#include "platform/reactive/Cancellable.h"
#include "platform/realtime/ClientOptions.h"
#include "shell/RouteKind.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QSettings;

namespace fenlark::assistant {

// The assistant's state for the signed-in user and household: its status for the month, the
// unread replies, the selected conversation and the requests other parts of the window leave
// for the assistant (a draft, a request to open the panel, a link path to follow). Bound to a
// scope with configure(); a new scope starts a new generation, and every feed value or retry
// of an older one is dropped. Feeds that fail are opened again after min(2^n, 60) seconds.
// Main thread only.
class IntelligenceStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the assistant's store.")
    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY statusChanged FINAL)
    // The unread replies' count, 0 while none are loaded.
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadChanged FINAL)
    Q_PROPERTY(QString threadId READ threadIdText NOTIFY threadIdChanged FINAL)

public:
    struct Scope
    {
        std::optional<QString> userId;
        std::optional<QString> organizationId;
        bool operator==(const Scope &) const = default;
    };

    // A request for the window to open the assistant panel; every request has a new id, so
    // two for the same page still differ.
    struct OpenRequest
    {
        QUuid id;
        std::optional<QString> page;
        static OpenRequest make(std::optional<QString> page) { return {QUuid::createUuid(), std::move(page)}; }
        bool operator==(const OpenRequest &) const = default;
    };

    struct Dependencies
    {
        // The retry timers.
        realtime::TimerSource &timers;
        // Keeps the remembered conversation; none: nothing is remembered.
        QSettings *settings = nullptr;
        // The clock of the status month; none: the system clock.
        std::function<QDateTime()> now = {};
    };

    // Made unbound; `configure` gives it the backend.
    explicit IntelligenceStore(Dependencies dependencies, QObject *parent = nullptr);
    ~IntelligenceStore() override;

    // Binds the store to a facade and a scope. The same scope on the same facade changes
    // nothing; anything else clears the store, and only a scope with both ids opens the feeds.
    void configure(backend::BackendCalls *backend, Scope scope);

    const std::optional<IntelligenceStatus> &status() const { return m_status; }
    const std::optional<IntelligenceUnread> &unread() const { return m_unread; }
    const std::optional<QString> &threadId() const { return m_threadId; }
    const std::optional<Scope> &scope() const { return m_scope; }
    std::uint64_t scopeGeneration() const { return m_feeds.generation(); }
    const std::optional<QString> &statusMonth() const { return m_statusMonth; }
    int statusRetryAttempts() const { return m_statusRetry.attempts(); }
    int unreadRetryAttempts() const { return m_unreadRetry.attempts(); }
    bool isSending() const { return m_isSending; }

    bool hasStatus() const { return m_status.has_value(); }
    // A status is loaded and does not say "unavailable".
    bool isAvailable() const { return m_status && !m_status->isUnavailable(); }
    int unreadCount() const;
    QString threadIdText() const { return m_threadId.value_or(QString()); }

    // Makes a thread the selected one (or none) and remembers it for this scope.
    void selectThread(std::optional<QString> threadId);
    // A thread the user picked: ignored while a message is being sent or when it is selected.
    void openThread(const QString &threadId);
    // Switches to the newest thread with unread replies, when there are any.
    Q_INVOKABLE void openLatestUnread();

    // Requests left for the assistant panel and its link opener; each notifies on every write.
    const std::optional<QString> &pendingDraft() const { return m_pendingDraft; }
    void setPendingDraft(std::optional<QString> draft);
    // The assistant's side panel as its registration named it: what the launcher and links open.
    shell::RouteKindId panelKind() const { return m_panelKind; }
    void setPanelKind(shell::RouteKindId kind) { m_panelKind = kind; }
    const std::optional<OpenRequest> &openRequest() const { return m_openRequest; }
    void setOpenRequest(std::optional<OpenRequest> request);
    const std::optional<QString> &pendingRoute() const { return m_pendingRoute; }
    void setPendingRoute(std::optional<QString> path);

    // The user-defaults key of the conversation remembered for a scope.
    static QString rememberedThreadKey(const std::optional<Scope> &scope);

Q_SIGNALS:
    void statusChanged();
    void unreadChanged();
    void threadIdChanged();
    void pendingDraftChanged();
    void openRequestChanged();
    void pendingRouteChanged();

private:
    void reset();
    void startStatusFeed();
    void statusArrived(IntelligenceStatus status);
    void statusEnded(const rx::Completion<realtime::ClientError> &completion);
    void reevaluateUnreadFeed();
    void startUnreadFeed();
    void stopUnreadFeed();
    void unreadArrived(IntelligenceUnread unread);
    void unreadEnded(const rx::Completion<realtime::ClientError> &completion);
    QString nowMonthKey() const;

    realtime::TimerSource &m_timers;
    QSettings *m_settings;
    std::function<QDateTime()> m_now;

    std::optional<IntelligenceStatus> m_status;
    std::optional<QString> m_threadId;
    bool m_isSending = false;
    std::optional<IntelligenceUnread> m_unread;
    // Its generation is the scope's.
    backend::StoreFeeds m_feeds;
    std::optional<Scope> m_scope;
    rx::Cancellable m_statusFeed;
    rx::Cancellable m_unreadFeed;
    bool m_isUnreadFeedOpen = false;
    // Each feed is opened again min(2^n, 60) seconds after its n-th failure in a row.
    backend::Backoff m_statusRetry;
    backend::Backoff m_unreadRetry;
    std::optional<QString> m_statusMonth;
    std::optional<QString> m_pendingDraft;
    shell::RouteKindId m_panelKind;
    std::optional<OpenRequest> m_openRequest;
    std::optional<QString> m_pendingRoute;
};

} // namespace fenlark::assistant
