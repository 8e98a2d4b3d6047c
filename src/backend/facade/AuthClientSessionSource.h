#pragma once

#include "backend/facade/AuthSessionSource.h"

#include <QPointer>

namespace fenlark::backend {

// The sign-in service's client as the facade reads it. A client that has gone counts as not
// loaded and gives no token.
class AuthClientSessionSource final : public AuthSessionSource
{
public:
    explicit AuthClientSessionSource(auth::AuthClient *client);

    bool isLoaded() const override;
    std::optional<auth::AuthUser> user() const override;
    std::optional<auth::AuthSession> session() const override;
    void getToken(const QString &templateName, int expirationBufferSeconds, bool skipCache, TokenDone done) override;

private:
    QPointer<auth::AuthClient> m_client;
};

} // namespace fenlark::backend
