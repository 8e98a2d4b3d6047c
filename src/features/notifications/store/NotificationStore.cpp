/*
 * Keeps the notification state of one scope and turns user actions into backend mutations. A
 * rebind advances the feed generation, empties the state, removes queued local requests, binds
 * push and only then opens the live queries, whose values come back through the receive methods to
 * be stored and signalled. Asynchronous steps hold the store by QPointer where they may outlive
 * it, and steps tied to a scope also compare the generation. Inbox actions show their result
 * through the live query, whereas preference changes are applied locally before they are sent. The
 * completion callback travels down each chain and runs at its end.
 */
#include "features/notifications/store/NotificationStore.h"

#include "features/notifications/store/FenlarkNotificationCenterDelegate.h"
#include "features/notifications/store/PushNotificationService.h"
#include "platform/desktopnotifications/UserNotificationCenter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimeZone>

#include <algorithm>

namespace fenlark::notifications {

namespace {

// QT_TRANSLATE_NOOP only marks these literals for extraction. The lookup happens when the text is
// shown, through translate with the same "NotificationStore" context; a different context there
// would find no translation.
constexpr const char *kMarkReadFailed = QT_TRANSLATE_NOOP("NotificationStore", "Could not mark this notification as read.");
constexpr const char *kClearFailed = QT_TRANSLATE_NOOP("NotificationStore", "Could not clear this notification.");
constexpr const char *kClearReadFailed = QT_TRANSLATE_NOOP("NotificationStore", "Could not clear read notifications.");
constexpr const char *kMarkAllReadFailed = QT_TRANSLATE_NOOP("NotificationStore", "Could not mark notifications as read.");
constexpr const char *kSaveFailed = QT_TRANSLATE_NOOP("NotificationStore", "Notification preferences could not be saved.");
constexpr const char *kPermissionRefused = QT_TRANSLATE_NOOP("NotificationStore", "Allow notifications in iPhone Settings to receive alerts on this device.");
constexpr const char *kPermissionFailed = QT_TRANSLATE_NOOP("NotificationStore", "Notification permission could not be requested.");
// Fallbacks for a quiet bound that neither the caller nor the current preferences supply. Each
// bound falls back by itself.
constexpr std::int64_t kDefaultQuietStart = 22;
constexpr std::int64_t kDefaultQuietEnd = 7;

// Calling an empty std::function throws std::bad_function_call, and the callbacks default to
// empty, so they are run through this test.
void finish(const NotificationStore::Done &done)
{
    if (done)
        done();
}

// The first present value wins, so the result is never empty: with a absent, b 21 and fallback 22
// it is 21.
std::optional<std::int64_t> firstOf(std::optional<std::int64_t> a, std::optional<std::int64_t> b, std::int64_t fallback)
{
    return a ? a : (b ? b : std::optional<std::int64_t>(fallback));
}

} // namespace

// Holds references to its four dependencies, so they must outlive the store.
NotificationStore::NotificationStore(Dependencies dependencies, QObject *parent)
    : shell::NotificationCounter(parent)
    , m_center(dependencies.center)
    , m_delegate(dependencies.delegate)
    , m_push(dependencies.push)
    , m_timers(dependencies.timers)
{
}

NotificationStore::~NotificationStore() = default;

// Counted afresh from the local inbox, so it covers just the items the limited query brought, and
// an item being marked read still counts until the next delivery.
int NotificationStore::unreadCount() const
{
    return int(std::count_if(m_inbox.begin(), m_inbox.end(), [](const NotificationInboxItem &item) { return item.isUnread(); }));
}

// Provisional permission counts as authorized. The answer rests on the last status fetched, so
// code that needs it current calls refreshAuthorizationStatus first and asks from its callback.
bool NotificationStore::isDeviceAuthorized() const
{
    return m_authorizationStatus == AuthorizationStatus::Authorized || m_authorizationStatus == AuthorizationStatus::Provisional;
}

void NotificationStore::configure(backend::BackendCalls *backend, std::optional<std::string> userId,
                                  std::optional<std::string> organizationId, Done done)
{
    NotificationScope scope{std::move(userId), std::move(organizationId)};
    if (m_scope && *m_scope == scope && m_feeds.backend() == backend) {
        finish(done);
        return;
    }
    // Taken before the first asynchronous step: advancing makes callbacks of the former scope fail
    // their isCurrent test, and the captured number lets this run notice a later one.
    const std::uint64_t generation = m_feeds.advance();
    // Emptied now rather than at the binding below, so the former scope's inbox and preferences do
    // not stay on show while the platform answers.
    resetState();
    QPointer<NotificationStore> self(this);
    QPointer<backend::BackendCalls> target(backend);
    removePendingLocalNotifications([self, target, scope, generation, done] {
        // A later configure has taken over.
        if (!self || !self->m_feeds.isCurrent(generation)) {
            finish(done);
            return;
        }
        self->m_feeds.setBackend(target);
        self->m_scope = scope;
        self->m_center.setDelegate(&self->m_delegate);
        // Push is bound before the feeds open, because the first preferences delivered may switch
        // push on, and PushNotificationService ignores that while it has no complete scope.
        // Binding also resets its enabled flag, which would undo an earlier switch.
        self->m_push.configure(target, scope.userId, scope.organizationId, [self, scope, generation, done] {
            // An incomplete scope leaves the store bound with no live query, showing the empty
            // state from resetState.
            if (self && self->m_feeds.isCurrent(generation) && scope.isComplete())
                self->subscribeLive();
            finish(done);
        });
    });
}

// Returns the state of a scope to its initial values, signalling only what really changes. The
// permission status is left alone, since it belongs to the device and not to the scope.
void NotificationStore::resetState()
{
    m_feeds.close();
    // The handle of the inbox subscription is kept here and not in m_feeds, so it gets its own
    // cancel.
    m_inboxCancellable.cancel();
    m_inboxRetry.forgetFailures();
    setPreferences(NotificationPreferences::defaults());
    if (!m_inbox.empty()) {
        m_inbox.clear();
        Q_EMIT inboxChanged();
    }
    if (m_deliveryCapabilities) {
        m_deliveryCapabilities.reset();
        Q_EMIT deliveryCapabilitiesChanged();
    }
    setHasLoadedInbox(false);
    setError(std::nullopt);
}

// Removes only the queued requests whose identifier starts with kPendingRequestPrefix:
// "fenlark.notification.7" goes, anything else stays. The identifiers come asynchronously, and
// done runs even if the store has gone by then.
void NotificationStore::removePendingLocalNotifications(Done done)
{
    QPointer<NotificationStore> self(this);
    m_center.pendingRequestIdentifiers([self, done](const QStringList &identifiers) {
        if (self) {
            QStringList ours;
            for (const QString &identifier : identifiers)
                if (identifier.startsWith(QLatin1String(kPendingRequestPrefix)))
                    ours.append(identifier);
            self->m_center.removePendingRequests(ours);
        }
        finish(done);
    });
}

void NotificationStore::subscribeLive()
{
    if (!m_feeds.backend())
        return;
    // Duplicates are dropped here because each delivery makes receivePreferences read the
    // permission and drive push again, and switching push on with a token at hand sends another
    // registration.
    m_feeds.keep(*this, m_feeds.backend()->liveQuery<NotificationPreferences>("notifications:getPreferences").removeDuplicates(),
                 &NotificationStore::receivePreferences, backend::StoreFeeds::ignoreEnd);
    subscribeInbox();
    // A subscription may deliver at once and run receivers whose signals reach other code, so the
    // backend is tested again before use.
    if (!m_feeds.backend())
        return;
    m_feeds.keep(*this, m_feeds.backend()->liveQuery<NotificationDeliveryCapabilities>("notifications:getDeliveryCapabilities"),
                 &NotificationStore::receiveDeliveryCapabilities, backend::StoreFeeds::ignoreEnd);
}

// Separate from subscribeLive so that a retry renews the inbox alone. This is the one feed whose
// end is handled; the other two ignore theirs.
void NotificationStore::subscribeInbox()
{
    if (!m_feeds.backend())
        return;
    m_inboxCancellable = m_feeds.watch(*this,
                                       m_feeds.backend()->liveQuery<std::vector<NotificationInboxItem>>(
                                           "notifications:listInbox", backend::BackendArgs().set("limit", kInboxLimit)),
                                       &NotificationStore::receiveInbox, &NotificationStore::inboxEnded);
}

// Push is synced even when the value equals the one held, as after a local update: the equality
// test in setPreferences ends only that call.
void NotificationStore::receivePreferences(NotificationPreferences value)
{
    setPreferences(value);
    syncPushRegistration(value);
}

void NotificationStore::syncPushRegistration(const NotificationPreferences &value)
{
    QPointer<NotificationStore> self(this);
    const bool wanted = value.deviceNotificationsEnabled;
    // The user can change the permission in the system settings while the app runs, so it is read
    // anew. Both conditions must hold: with the preference on and the permission denied, push is
    // switched off.
    refreshAuthorizationStatus([self, wanted] {
        if (self)
            self->m_push.setEnabled(wanted && self->isDeviceAuthorized());
    });
}

void NotificationStore::receiveDeliveryCapabilities(NotificationDeliveryCapabilities value)
{
    m_deliveryCapabilities = value;
    Q_EMIT deliveryCapabilitiesChanged();
}

void NotificationStore::receiveInbox(std::vector<NotificationInboxItem> items)
{
    // A delivery shows the query works again, so the next failure waits 5 seconds and not the
    // longer delay reached before.
    m_inboxRetry.forgetFailures();
    m_inbox = std::move(items);
    Q_EMIT inboxChanged();
    // Raised after the items are in place, so a listener to this flag finds the inbox already
    // filled.
    setHasLoadedInbox(true);
}

void NotificationStore::inboxEnded(const rx::Completion<realtime::ClientError> &completion)
{
    // A query that ends without failure is not reopened.
    if (!completion.isFailure())
        return;
    const std::uint64_t generation = m_feeds.generation();
    // Not cancelled on a scope change: the generation test retires it. The loop is the store's
    // own, so the store is there when it runs.
    m_inboxRetry.schedule(m_timers, [this, generation] {
        if (m_feeds.isCurrent(generation))
            subscribeInbox();
    });
}

// The status is stored and signalled before done runs, so a caller can rely on isDeviceAuthorized
// inside its callback.
void NotificationStore::refreshAuthorizationStatus(Done done)
{
    QPointer<NotificationStore> self(this);
    m_center.notificationSettings([self, done](AuthorizationStatus status) {
        if (self && self->m_authorizationStatus != status) {
            self->m_authorizationStatus = status;
            Q_EMIT self->authorizationStatusChanged();
        }
        finish(done);
    });
}

void NotificationStore::setPreferences(NotificationPreferences value)
{
    // When the live query echoes a value that updatePreferences has already set, this keeps a
    // second signal from going out.
    if (m_preferences == value)
        return;
    m_preferences = std::move(value);
    Q_EMIT preferencesChanged();
}

void NotificationStore::setHasLoadedInbox(bool loaded)
{
    if (m_hasLoadedInbox == loaded)
        return;
    m_hasLoadedInbox = loaded;
    Q_EMIT hasLoadedInboxChanged();
}

// An absent message clears the error. Setting the same text twice signals once.
void NotificationStore::setError(std::optional<std::string> message)
{
    if (m_preferenceErrorMessage == message)
        return;
    m_preferenceErrorMessage = std::move(message);
    Q_EMIT preferenceErrorMessageChanged();
}

// Success leaves an earlier error text standing; resetState, updatePreferences and
// requestPermission are what clear it. Without a backend nothing is sent, no error is set and done
// runs at once.
void NotificationStore::send(const char *function, backend::BackendArgs args, const char *failureText, Done done)
{
    if (!m_feeds.backend()) {
        finish(done);
        return;
    }
    QPointer<NotificationStore> self(this);
    // Translated and copied before the call starts, so the callback carries its own text.
    const std::string failure = QCoreApplication::translate("NotificationStore", failureText).toStdString();
    m_calls.run(m_feeds.backend()->mutation(function, std::move(args)), [self, failure, done](bool succeeded) {
        if (self && !succeeded)
            self->setError(failure);
        finish(done);
    });
}

void NotificationStore::markRead(const NotificationInboxItem &item, Done done)
{
    // Decided on the item passed in: one already read costs no call and still completes.
    if (!item.isUnread()) {
        finish(done);
        return;
    }
    send("notifications:markRead", backend::BackendArgs().set("notificationId", item.id), kMarkReadFailed, std::move(done));
}

void NotificationStore::clearNotification(const NotificationInboxItem &item, Done done)
{
    send("notifications:clearNotification", backend::BackendArgs().set("notificationId", item.id), kClearFailed,
         std::move(done));
}

void NotificationStore::clearRead(Done done)
{
    // Equal counts mean no item held is read: with 8 items and 8 unread nothing is sent, with 8
    // and 5 the call goes out.
    if (inboxCount() <= unreadCount()) {
        finish(done);
        return;
    }
    send("notifications:clearRead", {}, kClearReadFailed, std::move(done));
}

void NotificationStore::markAllRead(Done done)
{
    if (unreadCount() <= 0) {
        finish(done);
        return;
    }
    send("notifications:markAllRead", {}, kMarkAllReadFailed, std::move(done));
}

void NotificationStore::updatePreferences(const NotificationPreferences &value, Done done)
{
    // Tested before the local change, so without a backend the preferences and the error text stay
    // as they were.
    if (!m_feeds.backend()) {
        finish(done);
        return;
    }
    setError(std::nullopt);
    // Applied before the outcome is known, so the interface follows at once. The methods below
    // start from a copy of m_preferences and therefore build on this value.
    setPreferences(value);
    backend::BackendArgs args;
    args.set("inAppEnabled", value.inAppEnabled)
        .set("deviceNotificationsEnabled", value.deviceNotificationsEnabled)
        .set("emailEnabled", value.emailEnabled)
        .set("upcomingBills", value.upcomingBills)
        .set("budgetRisk", value.budgetRisk)
        .set("syncIssues", value.syncIssues)
        .set("priceChanges", value.priceChanges)
        .set("householdClose", value.householdClose)
        .set("incomeAlerts", value.incomeAlerts);
    // An absent bound is left out, not sent as null.
    if (value.quietHoursStart)
        args.set("quietHoursStart", *value.quietHoursStart);
    if (value.quietHoursEnd)
        args.set("quietHoursEnd", *value.quietHoursEnd);
    // The device's zone now, whatever the stored preferences say.
    args.set("timeZone", QTimeZone::systemTimeZoneId().toStdString());
    send("notifications:updatePreferences", std::move(args), kSaveFailed, std::move(done));
}

void NotificationStore::setQuietHoursEnabled(bool enabled, Done done)
{
    NotificationPreferences value = m_preferences;
    if (enabled) {
        // A bound already set is kept: with a start of 23 and no end, enabling gives 23 to 7.
        value.quietHoursStart = m_preferences.quietHoursStart.value_or(kDefaultQuietStart);
        value.quietHoursEnd = m_preferences.quietHoursEnd.value_or(kDefaultQuietEnd);
    } else {
        // Disabling drops custom bounds as well, so enabling afterwards starts from 22 and 7.
        value.quietHoursStart.reset();
        value.quietHoursEnd.reset();
    }
    updatePreferences(value, std::move(done));
}

// An absent argument means "leave this bound", not "clear it". With 21 to 6 held, a start of 23
// and no end gives 23 to 6. Both bounds are set afterwards, even when both arguments are absent.
void NotificationStore::setQuietHours(std::optional<std::int64_t> start, std::optional<std::int64_t> end, Done done)
{
    NotificationPreferences value = m_preferences;
    value.quietHoursStart = firstOf(start, m_preferences.quietHoursStart, kDefaultQuietStart);
    value.quietHoursEnd = firstOf(end, m_preferences.quietHoursEnd, kDefaultQuietEnd);
    updatePreferences(value, std::move(done));
}

void NotificationStore::requestPermission(bool enabled, Done done)
{
    setError(std::nullopt);
    QPointer<NotificationStore> self(this);
    if (!enabled) {
        NotificationPreferences value = m_preferences;
        value.deviceNotificationsEnabled = false;
        // The steps are chained through callbacks, so they run strictly in turn: save, push off,
        // queued requests removed.
        updatePreferences(value, [self, done] {
            if (!self) {
                finish(done);
                return;
            }
            // Saved or not, push goes off and queued requests go.
            self->m_push.setEnabled(false, [self, done] {
                if (self)
                    self->removePendingLocalNotifications(done);
                else
                    finish(done);
            });
        });
        return;
    }
    // The status is read first, so a device already authorized goes on without a permission
    // request.
    refreshAuthorizationStatus([self, done] {
        if (!self) {
            finish(done);
            return;
        }
        if (self->isDeviceAuthorized()) {
            self->enableDeviceNotifications(done);
            return;
        }
        self->m_center.requestAuthorization([self, done](bool granted, std::optional<QString> error) {
            if (!self) {
                finish(done);
                return;
            }
            // An error means the request itself failed, so its text differs from that of a
            // refusal, which points to the settings.
            if (error) {
                self->setError(QCoreApplication::translate("NotificationStore", kPermissionFailed).toStdString());
                finish(done);
                return;
            }
            // The granted flag does not update m_authorizationStatus; this refresh does, and
            // signals it.
            self->refreshAuthorizationStatus([self, granted, done] {
                if (!self) {
                    finish(done);
                    return;
                }
                // Either answer is enough, so a provisional status passes even when granted is
                // false.
                if (granted || self->isDeviceAuthorized()) {
                    self->enableDeviceNotifications(done);
                    return;
                }
                // A refusal leaves deviceNotificationsEnabled untouched; only the error text
                // changes.
                self->setError(QCoreApplication::translate("NotificationStore", kPermissionRefused).toStdString());
                finish(done);
            });
        });
    });
}

void NotificationStore::enableDeviceNotifications(Done done)
{
    // Copied here and not before the permission request, so preferences that arrived while the
    // user was deciding are kept.
    NotificationPreferences value = m_preferences;
    value.deviceNotificationsEnabled = true;
    QPointer<NotificationStore> self(this);
    updatePreferences(value, [self, done] {
        // Told also when the save failed.
        if (self)
            self->m_push.setEnabled(true, done);
        else
            finish(done);
    });
}

} // namespace fenlark::notifications
