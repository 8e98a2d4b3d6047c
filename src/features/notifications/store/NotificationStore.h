#pragma once

#include "backend/facade/Backoff.h"
#include "backend/facade/StoreFeeds.h"
#include "features/notifications/exports/NotificationDeliveryCapabilities.h"
#include "features/notifications/records/NotificationInboxItem.h"
#include "features/notifications/exports/NotificationPreferences.h"
#include "features/notifications/records/NotificationScope.h"
#include "features/notifications/store/PendingCalls.h"
#include "platform/desktopnotifications/NotificationAuthorizationStatus.h"
#include "platform/reactive/Cancellable.h"
#include "platform/realtime/ClientOptions.h"
#include "shell/NotificationCounter.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::desktopnotifications {
class UserNotificationCenter;
}

namespace fenlark::notifications {

class FenlarkNotificationCenterDelegate;
class PushNotificationService;

// The signed-in member's notifications in the active household: preferences, inbox and
// delivery channels, live from the backend, and this device's notification permission. It
// keeps push registration in step with the device preference and the permission. Bound to a
// scope of user and household; work of an older scope is dropped by generation. Every
// operation catches its failure into `preferenceErrorMessage`. Main thread only.
class NotificationStore : public shell::NotificationCounter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composition root makes the notification store.")
    Q_PROPERTY(int inboxCount READ inboxCount NOTIFY inboxChanged FINAL)
    Q_PROPERTY(bool hasLoadedInbox READ hasLoadedInbox NOTIFY hasLoadedInboxChanged FINAL)
    Q_PROPERTY(bool hasPreferenceError READ hasPreferenceError NOTIFY preferenceErrorMessageChanged FINAL)
    Q_PROPERTY(QString preferenceErrorMessage READ preferenceErrorText NOTIFY preferenceErrorMessageChanged FINAL)

public:
    using Done = std::function<void()>;
    using AuthorizationStatus = desktopnotifications::NotificationAuthorizationStatus;

    static constexpr int kInboxLimit = 100;
    static constexpr const char *kPendingRequestPrefix = "fenlark.notification.";

    struct Dependencies
    {
        desktopnotifications::UserNotificationCenter &center;
        FenlarkNotificationCenterDelegate &delegate;
        PushNotificationService &push;
        // The inbox retries.
        realtime::TimerSource &timers;
    };

    // Made unbound; `configure` gives it the backend and the scope.
    explicit NotificationStore(Dependencies dependencies, QObject *parent = nullptr);
    ~NotificationStore() override;

    // Binds the store to the facade and the ids of the current sign-in (either may be absent).
    // The same facade and an equal scope change nothing.
    void configure(backend::BackendCalls *backend, std::optional<std::string> userId,
                   std::optional<std::string> organizationId, Done done = {});

    const NotificationPreferences &preferences() const { return m_preferences; }
    const std::vector<NotificationInboxItem> &inbox() const { return m_inbox; }
    const std::optional<NotificationDeliveryCapabilities> &deliveryCapabilities() const { return m_deliveryCapabilities; }
    AuthorizationStatus authorizationStatus() const { return m_authorizationStatus; }
    bool hasLoadedInbox() const { return m_hasLoadedInbox; }
    const std::optional<std::string> &preferenceErrorMessage() const { return m_preferenceErrorMessage; }
    bool hasPreferenceError() const { return m_preferenceErrorMessage.has_value(); }
    QString preferenceErrorText() const { return QString::fromStdString(m_preferenceErrorMessage.value_or(std::string())); }

    // Items without a read time.
    int unreadCount() const override;
    int inboxCount() const { return int(m_inbox.size()); }
    bool isDeviceAuthorized() const;
    bool hasQuietHours() const { return m_preferences.hasQuietHours(); }
    const std::optional<NotificationScope> &scope() const { return m_scope; }
    std::uint64_t scopeGeneration() const { return m_feeds.generation(); }
    int inboxRetryAttempts() const { return m_inboxRetry.attempts(); }
    // 5, 10, 20, 40, then 60 seconds after the n-th failure in a row.
    static constexpr backend::Backoff::Rule inboxRetryRule{std::chrono::seconds(5), std::chrono::seconds(60)};

    void refreshAuthorizationStatus(Done done = {});

    // The operations on the inbox and the preferences. None fails: a failure becomes the text
    // in `preferenceErrorMessage`. The inbox actions change nothing locally.
    void markRead(const NotificationInboxItem &item, Done done = {});
    void clearNotification(const NotificationInboxItem &item, Done done = {});
    void clearRead(Done done = {});
    void markAllRead(Done done = {});
    void updatePreferences(const NotificationPreferences &value, Done done = {});
    void setQuietHoursEnabled(bool enabled, Done done = {});
    void setQuietHours(std::optional<std::int64_t> start, std::optional<std::int64_t> end, Done done = {});
    void requestPermission(bool enabled, Done done = {});

Q_SIGNALS:
    void preferencesChanged();
    void deliveryCapabilitiesChanged();
    void authorizationStatusChanged();
    void hasLoadedInboxChanged();
    void preferenceErrorMessageChanged();

private:
    void resetState();
    void removePendingLocalNotifications(Done done);
    void subscribeLive();
    void subscribeInbox();
    void receivePreferences(NotificationPreferences value);
    void receiveDeliveryCapabilities(NotificationDeliveryCapabilities value);
    void receiveInbox(std::vector<NotificationInboxItem> items);
    void inboxEnded(const rx::Completion<realtime::ClientError> &completion);
    void syncPushRegistration(const NotificationPreferences &value);
    void setPreferences(NotificationPreferences value);
    void setHasLoadedInbox(bool loaded);
    void setError(std::optional<std::string> message);
    // Sends `function` unless the facade is gone; a failure sets `failureText`.
    void send(const char *function, backend::BackendArgs args, const char *failureText, Done done);
    void enableDeviceNotifications(Done done);

    desktopnotifications::UserNotificationCenter &m_center;
    FenlarkNotificationCenterDelegate &m_delegate;
    PushNotificationService &m_push;
    realtime::TimerSource &m_timers;

    NotificationPreferences m_preferences = NotificationPreferences::defaults();
    std::vector<NotificationInboxItem> m_inbox;
    std::optional<NotificationDeliveryCapabilities> m_deliveryCapabilities;
    AuthorizationStatus m_authorizationStatus = AuthorizationStatus::NotDetermined;
    bool m_hasLoadedInbox = false;
    std::optional<std::string> m_preferenceErrorMessage;

    // Its generation is the scope's; it keeps the preference and delivery feeds.
    backend::StoreFeeds m_feeds;
    std::optional<NotificationScope> m_scope;
    rx::Cancellable m_inboxCancellable;
    backend::Backoff m_inboxRetry{inboxRetryRule};
    PendingCalls m_calls;
};

} // namespace fenlark::notifications
