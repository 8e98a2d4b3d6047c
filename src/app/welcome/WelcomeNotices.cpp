#include "app/welcome/WelcomeNotices.h"

#include "platform/auth/AuthClient.h"

namespace fenlark::app {

WelcomeNotices::WelcomeNotices(auth::AuthClient &client, QObject *parent) : QObject(parent), m_client(client)
{
    connect(&m_client, &auth::AuthClient::serviceReachabilityChanged, this, &WelcomeNotices::changed);
    connect(&m_client, &auth::AuthClient::loadedChanged, this, &WelcomeNotices::changed);
    // A keychain write that failed shows by the next time the welcome screen does.
    connect(&m_client, &auth::AuthClient::sessionChanged, this, &WelcomeNotices::changed);
}

QString WelcomeNotices::offlineText(bool serviceUnreachable)
{
    return serviceUnreachable ? tr("You're offline. Fenlark can't reach its server and keeps trying.") : QString();
}

QString WelcomeNotices::keyringText(bool loaded, bool remembersSession)
{
    // Before the keychain has been read nobody knows.
    return loaded && !remembersSession ? tr("Fenlark can't remember your sign-in: no keyring service is running.")
                                       : QString();
}

QString WelcomeNotices::offlineNotice() const
{
    return offlineText(m_client.isServiceUnreachable());
}

QString WelcomeNotices::keyringNotice() const
{
    return keyringText(m_client.isLoaded(), m_client.remembersSession());
}

} // namespace fenlark::app
