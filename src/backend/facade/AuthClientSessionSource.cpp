/*
 * Forwards each read to the client after testing the QPointer anew, since it turns null by itself
 * when the client is destroyed.
 */
#include "backend/facade/AuthClientSessionSource.h"

namespace fenlark::backend {

AuthClientSessionSource::AuthClientSessionSource(auth::AuthClient *client)
    : m_client(client)
{
}

bool AuthClientSessionSource::isLoaded() const
{
    return m_client && m_client->isLoaded();
}

std::optional<auth::AuthUser> AuthClientSessionSource::user() const
{
    return m_client ? m_client->user() : std::nullopt;
}

std::optional<auth::AuthSession> AuthClientSessionSource::session() const
{
    return m_client ? m_client->session() : std::nullopt;
}

void AuthClientSessionSource::getToken(const QString &templateName, int expirationBufferSeconds, bool skipCache,
                                       TokenDone done)
{
    if (!m_client) {
        // Reports success without a token, not an error, and runs before getToken returns, so the
        // caller's state must be ready beforehand.
        done(std::optional<QString>());
        return;
    }
    m_client->getToken(templateName, expirationBufferSeconds, skipCache, std::move(done));
}

} // namespace fenlark::backend
