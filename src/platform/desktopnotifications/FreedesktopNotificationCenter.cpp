/*
 * Shows notifications through the desktop's D-Bus service and reports back when the user opens
 * one. Permission questions become a call to the service, whose success counts as consent.
 * present() asks the delegate first, sends the notification and files its user info under the id
 * the service returns. The two D-Bus signals then look that id up, to deliver the response or to
 * forget the entry.
 */
#include "platform/desktopnotifications/FreedesktopNotificationCenter.h"

#include "platform/desktopnotifications/DesktopNotificationsLogging.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>

namespace fenlark::desktopnotifications {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kDefaultAction = QStringLiteral("default");

} // namespace

FreedesktopNotificationCenter::FreedesktopNotificationCenter(QDBusConnection connection, QObject *parent)
    : UserNotificationCenter(parent)
    , m_connection(std::move(connection))
{
    // Without a bus the object still works: checkService() answers false and present() does
    // nothing.
    if (!m_connection.isConnected())
        return;
    // The slots are matched by their text signature, so the argument types must stay those of the
    // D-Bus signals: an id and a key here, an id and a reason below.
    m_connection.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                         SLOT(onActionInvoked(uint, QString)));
    m_connection.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                         SLOT(onNotificationClosed(uint, uint)));
}

void FreedesktopNotificationCenter::checkService(std::function<void(bool available)> done)
{
    if (!m_connection.isConnected()) {
        // Answers always come later, as they do over the bus.
        QTimer::singleShot(0, this, [done] { done(false); });
        return;
    }
    // Asking the service itself starts it when the bus can activate it.
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetServerInformation"));
    // As a child of this object the watcher goes with it, so `done` is not called after the centre
    // is destroyed.
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [done](QDBusPendingCallWatcher *w) {
        // The watcher is still emitting its signal here, so it is deleted later and not at once.
        w->deleteLater();
        // The four strings are the reply's expected signature; a reply of other types counts as an
        // error too.
        const QDBusPendingReply<QString, QString, QString, QString> reply = *w;
        if (reply.isError())
            qCDebug(lcDesktopNotifications) << "no notification service:" << reply.error().name();
        done(!reply.isError());
    });
}

void FreedesktopNotificationCenter::notificationSettings(std::function<void(NotificationAuthorizationStatus)> done)
{
    checkService([done](bool available) {
        done(available ? NotificationAuthorizationStatus::Authorized : NotificationAuthorizationStatus::Denied);
    });
}

void FreedesktopNotificationCenter::requestAuthorization(std::function<void(bool, std::optional<QString>)> done)
{
    // The desktop asks nobody: the service being there is the permission.
    checkService([done](bool available) { done(available, std::nullopt); });
}

void FreedesktopNotificationCenter::pendingRequestIdentifiers(std::function<void(QStringList)> done)
{
    // Answers with an empty list from the event loop, so a caller sees the same order of events as
    // with the other questions.
    QTimer::singleShot(0, this, [done] { done({}); });
}

void FreedesktopNotificationCenter::removePendingRequests(const QStringList &)
{
}

void FreedesktopNotificationCenter::present(const QString &title, const QString &body, const QVariantMap &userInfo)
{
    if (!m_connection.isConnected() || !delegate())
        return;
    // The delegate decides for this one notification. Without a banner nothing is sent, whatever
    // it says about sound; its badge choice has no effect here.
    const PresentationOptions options = delegate()->willPresent(userInfo);
    if (!options.banner)
        return;
    QVariantMap hints;
    if (!options.sound)
        hints.insert(QStringLiteral("suppress-sound"), true);
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The arguments follow the order of the service's Notify method: application name, id to
    // replace (0 makes a new notification), icon, title, body, actions as pairs of key and label,
    // hints, and a timeout, where -1 leaves the time to the service.
    call << QStringLiteral("Fenlark") << uint(0) << QString() << title << body
         << QStringList{kDefaultAction, QCoreApplication::translate("DesktopNotifications", "Open", "a notification's action")} << hints << int(-1);
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    // The id is known only when the reply comes, so the user info travels in the lambda until
    // then. A failed call leaves no entry.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, userInfo](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (!reply.isError())
            m_shown.insert(reply.value(), userInfo);
    });
}

void FreedesktopNotificationCenter::onActionInvoked(uint id, const QString &actionKey)
{
    // The service tells every client about every notification: only ours count.
    const auto shown = m_shown.constFind(id);
    if (shown == m_shown.constEnd() || actionKey != kDefaultAction)
        return;
    // The entry stays in m_shown; it is onNotificationClosed() that removes it.
    deliverResponse(*shown, {});
}

void FreedesktopNotificationCenter::onNotificationClosed(uint id, uint)
{
    // The reason for closing makes no difference, and an id that is not ours removes nothing.
    m_shown.remove(id);
}

} // namespace fenlark::desktopnotifications
