#pragma once

#include "backend/facade/Backoff.h"
#include "backend/facade/StoreFeeds.h"
#include "features/assistant/records/AssistantConversation.h"
#include "features/assistant/records/AssistantFocus.h"
#include "features/assistant/records/AssistantLists.h"
#include "features/assistant/records/AssistantStatus.h"
#include "features/assistant/records/AssistantUnread.h"
#include "features/assistant/store/StoreCalls.h"
#include "features/household/exports/HouseholdWrites.h"
#include "platform/reactive/Cancellable.h"
#include "platform/realtime/ClientOptions.h"
#include "shell/RouteKind.h"

#include <QDateTime>
#include <QTimeZone>
#include <QObject>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <variant>
#include <vector>

class QSettings;

namespace fenlark::assistant {

// The assistant's state for the signed-in user and household: its status for the month, the
// unread replies, the selected conversation with its live feed while the panel is open, the
// settings, the message being sent, and the requests other parts of the window leave for the
// assistant (a draft, a focus, a request to open the panel, a link path to follow). Bound to a
// scope with configure(); a new scope starts a new generation, and every feed value, retry or
// finished call of an older one is dropped. Status and unread feeds that fail are opened again
// after min(2^n, 60) seconds, the conversation after min(2^n, 30); settings are not retried.
// Every call reports to its caller; most failures also set `errorMessage`. Main thread only.
class AssistantStore : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the assistant's store.")
    Q_PROPERTY(bool hasStatus READ hasStatus NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY statusChanged FINAL)
    // The unread replies' count, 0 while none are loaded.
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY unreadChanged FINAL)
    Q_PROPERTY(QString threadId READ threadIdText NOTIFY threadIdChanged FINAL)
    Q_PROPERTY(bool isSending READ isSending NOTIFY sendingChanged FINAL)
    Q_PROPERTY(bool isResponding READ isResponding NOTIFY respondingChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged FINAL)
    Q_PROPERTY(bool busyNotice READ busyNotice NOTIFY busyNoticeChanged FINAL)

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

    // What an undo gives the card: the counts, or a text to show on it.
    using UndoOutcome = std::variant<AssistantUndoResult, QString>;
    using Done = std::function<void(bool)>;

    struct Dependencies
    {
        // The retry timers.
        realtime::TimerSource &timers;
        // Keeps the remembered conversation; none: nothing is remembered.
        QSettings *settings = nullptr;
        // The clock of the status month and of the day a question is sent on; none: the system clock.
        std::function<QDateTime()> now = {};
        // The zone a question's day is told in, and whose name it sends; none: the system's.
        std::optional<QTimeZone> zone = std::nullopt;
    };

    // Made unbound; `configure` gives it the backend.
    explicit AssistantStore(Dependencies dependencies, QObject *parent = nullptr);
    ~AssistantStore() override;

    // Binds the store to a facade and a scope. The same scope on the same facade changes
    // nothing; anything else clears the store, and only a scope with both ids opens the feeds.
    void configure(backend::BackendCalls *backend, Scope scope);
    // The household's access: a viewer may talk to the assistant but its changes are not
    // offered, nor sent. The status signal follows the access.
    void followAccess(household::HouseholdAccess *access);
    // The assistant may change the household's data: the backend says so and the member writes.
    bool mayChangeData() const;

    const std::optional<AssistantStatus> &status() const { return m_status; }
    const std::optional<AssistantUnread> &unread() const { return m_unread; }
    const std::optional<QString> &threadId() const { return m_threadId; }
    const std::optional<Scope> &scope() const { return m_scope; }
    std::uint64_t scopeGeneration() const { return m_feeds.generation(); }
    const std::optional<QString> &statusMonth() const { return m_statusMonth; }
    int statusRetryAttempts() const { return m_statusRetry.attempts(); }
    int unreadRetryAttempts() const { return m_unreadRetry.attempts(); }
    bool isSending() const { return m_isSending; }
    int conversationRetryAttempts() const { return m_conversationRetry.attempts(); }
    const std::optional<AssistantConversation> &conversation() const { return m_conversation; }
    const std::optional<QString> &pendingText() const { return m_pendingText; }
    const std::optional<QString> &pendingBaseline() const { return m_pendingBaseline; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    // The panel's alert was dismissed.
    Q_INVOKABLE void clearError() { setErrorMessage(std::nullopt); }
    bool busyNotice() const { return m_busyNotice; }
    const std::optional<AssistantSettings> &settings() const { return m_behaviour; }
    bool settingsLoadFailed() const { return m_settingsLoadFailed; }
    const std::optional<AssistantFocus> &focus() const { return m_focus; }
    // The focus chip's remove button, or a host that sets one.
    void setFocus(std::optional<AssistantFocus> focus);
    bool isPanelOpen() const { return m_isPanelOpen; }
    bool presenceReported() const { return m_presenceReported; }
    const std::set<QString> &markingRead() const { return m_markingRead; }

    // Sending, a live reply, or the backend still working: what would disturb it refuses.
    bool isResponding() const;
    // The optimistic bubble still shows: the transcript has no user message newer than when
    // the send started.
    bool hasPendingMessage() const;
    // An unread thread other than the selected one.
    bool hasOtherUnreadThreads() const;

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

    // The panel appeared or went; only while it is open does the conversation feed run.
    void panelDidOpen();
    void panelDidClose();
    // What the panel shows: reported to the backend, and the shown thread marked read.
    void setPanelVisibility(bool visible, bool showsConversation);
    void updatePresence();
    void markReadIfNeeded();
    // Prepares a question about an item and asks the window for the panel; nothing while the
    // assistant is unavailable or its status unknown.
    void askAbout(AssistantFocus focus);

    // Sends a question (starting a thread when none is selected); `done` learns whether the
    // backend took it.
    void send(const QString &text, const std::optional<QString> &page, Done done = {});

    // The history: a page of conversations older than `before`, none on failure.
    void listThreads(int limit, std::optional<double> before, const std::optional<QString> &query, bool archived,
                     std::function<void(std::optional<std::vector<AssistantThreadRow>>)> done);
    void deleteThread(const QString &threadId, Done done);
    // Deletes the selected conversation.
    void deleteSelectedThread();
    void setThreadArchived(const QString &threadId, bool archived, Done done);
    // Every conversation, remembered fact, reminder and assistant notice, in one write; false
    // when it did not go (then nothing went).
    void deleteAllData(Done done);
    void setConsent(bool enabled, bool reportFailure, Done done);
    void rateReply(const QString &messageId, const std::optional<QString> &rating, const std::optional<QString> &reason,
                   Done done);
    void loadReminders(std::function<void(std::vector<AssistantReminderRow>)> done);
    void cancelReminder(const QString &reminderId, Done done);
    void listMemories(std::function<void(std::optional<std::vector<AssistantMemory>>)> done);
    void clearMemories(Done done);
    void deleteMemory(const QString &memoryId, Done done);
    void applyProposal(const QString &proposalId, std::function<void(std::optional<AssistantApplyResult>)> done);
    void undoProposal(const QString &proposalId, std::function<void(UndoOutcome)> done);
    void dismissProposal(const QString &proposalId);
    // A conversation value for a thread: used only while that thread is still selected.
    void conversationArrived(const QString &threadId, std::optional<AssistantConversation> conversation);
    // Starts (or restarts) the settings feed, for the settings views, and ends it when they go.
    void subscribeSettings();
    void stopSettings();
    // A settings view comes on screen (the feed restarts, so a failed load is tried anew) or
    // leaves it; the feed runs while any is shown. An extra leave changes nothing.
    void followSettings();
    void unfollowSettings();
    void updateSettings(const std::optional<QString> &autoApply, std::optional<bool> weeklyNote, Done done);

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
    void conversationChanged();
    void sendingChanged();
    void respondingChanged();
    void errorMessageChanged();
    void busyNoticeChanged();
    void settingsChanged();
    void focusChanged();
    void pendingDraftChanged();
    void openRequestChanged();
    void pendingRouteChanged();

private:
    void reset();
    void startStatusFeed();
    void statusArrived(AssistantStatus status);
    void statusEnded(const rx::Completion<realtime::ClientError> &completion);
    void reevaluateUnreadFeed();
    void startUnreadFeed();
    void stopUnreadFeed();
    void unreadArrived(AssistantUnread unread);
    void unreadEnded(const rx::Completion<realtime::ClientError> &completion);
    QString nowMonthKey() const;
    void startConversationFeed();
    void conversationEnded(const QString &threadId, const rx::Completion<realtime::ClientError> &completion);
    void setConversation(std::optional<AssistantConversation> conversation);
    void setSending(bool sending, std::optional<QString> text);
    void setErrorMessage(std::optional<QString> message);
    void setBusyNotice(bool shown);
    void sendInto(const QString &threadId, const QString &text, const std::optional<QString> &page,
                  std::optional<AssistantFocus> focus, std::uint64_t generation, Done done);
    void sendFailed(const realtime::ClientError &error, std::optional<AssistantFocus> focus, std::uint64_t generation,
                    Done done);
    void sendPresence(bool open, std::optional<QString> threadId, bool retryWithoutThread);
    void presenceTick(std::uint64_t generation);
    void fetchReminders(std::function<void(std::optional<std::vector<AssistantReminderRow>>)> done);
    bool isCurrentCall(std::uint64_t generation) const { return m_feeds.isCurrent(generation); }
    void emitRespondingIfChanged();

    realtime::TimerSource &m_timers;
    QSettings *m_settings;
    std::function<QDateTime()> m_now;

    std::optional<AssistantStatus> m_status;
    std::optional<QString> m_threadId;
    bool m_isSending = false;
    std::optional<AssistantUnread> m_unread;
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

    std::optional<QTimeZone> m_zone;
    std::optional<AssistantConversation> m_conversation;
    rx::Cancellable m_conversationFeed;
    backend::Backoff m_conversationRetry{backend::BackoffRule{std::chrono::seconds(2), std::chrono::seconds(30), 0}};
    bool m_isPanelOpen = false;
    // Panels made and not yet gone: a new one can open before the last one has gone.
    int m_openPanels = 0;
    std::optional<QString> m_pendingText;
    std::optional<QString> m_pendingBaseline;
    std::optional<QString> m_errorMessage;
    bool m_busyNotice = false;
    std::unique_ptr<realtime::TimerSource::Handle> m_busyTimer;
    std::optional<AssistantSettings> m_behaviour;
    bool m_settingsLoadFailed = false;
    rx::Cancellable m_settingsFeed;
    int m_settingsFollowers = 0;
    std::optional<AssistantFocus> m_focus;
    std::unique_ptr<realtime::TimerSource::Handle> m_presenceTimer;
    bool m_presenceReported = false;
    bool m_presenceVisible = false;
    bool m_presenceShowsConversation = false;
    std::set<QString> m_markingRead;
    bool m_wasResponding = false;
    StoreCalls m_calls;
    household::HouseholdWrites m_writes;
    QMetaObject::Connection m_accessFollow;
};

} // namespace fenlark::assistant
