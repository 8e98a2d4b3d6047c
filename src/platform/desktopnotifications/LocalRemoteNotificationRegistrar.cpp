/*
 * Stands in for a push service by making a random device token and announcing it from the event
 * loop.
 */
#include "platform/desktopnotifications/LocalRemoteNotificationRegistrar.h"

#include <QRandomGenerator>
#include <QTimer>

namespace fenlark::desktopnotifications {

void LocalRemoteNotificationRegistrar::registerForRemoteNotifications()
{
    // Registering again repeats the same token.
    if (m_token.isEmpty()) {
        m_token.resize(32);
        for (char &byte : m_token)
            byte = char(QRandomGenerator::system()->bounded(256));
    }
    // Like the platform's, the answer comes later.
    QTimer::singleShot(0, this, [this] {
        // Unregistering before the timer fires empties the token, and then no answer is sent.
        if (!m_token.isEmpty())
            Q_EMIT deviceTokenReceived(m_token);
    });
}

void LocalRemoteNotificationRegistrar::unregisterForRemoteNotifications()
{
    m_token.clear();
}

} // namespace fenlark::desktopnotifications
