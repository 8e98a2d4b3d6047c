#pragma once

#include "backend/facade/AuthSessionSource.h"

#include <vector>

namespace fenlark::backend::testing {

// The sign-in service's client as a test wants it: loaded or not, with or without a user and
// session, and tokens answered at once or held until the test answers them.
class FakeAuthSource : public AuthSessionSource
{
public:
    struct TokenRequest
    {
        QString templateName;
        int expirationBufferSeconds = 0;
        bool skipCache = false;
    };

    FakeAuthSource();
    ~FakeAuthSource() override;

    bool isLoaded() const override;
    std::optional<auth::AuthUser> user() const override;
    std::optional<auth::AuthSession> session() const override;
    void getToken(const QString &templateName, int expirationBufferSeconds, bool skipCache, TokenDone done) override;

    void signIn(const QString &userId, std::optional<QString> organizationId = QStringLiteral("org_1"));
    void signOut();

    bool loaded = false;
    std::optional<auth::AuthUser> currentUser;
    std::optional<auth::AuthSession> currentSession;
    Expected<std::optional<QString>, QString> tokenAnswer = std::optional<QString>(QStringLiteral("jwt"));
    std::vector<TokenRequest> tokenRequests;
};

} // namespace fenlark::backend::testing
