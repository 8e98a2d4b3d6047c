#pragma once

#include "backend/facade/AuthSessionSource.h"
#include "platform/realtime/AuthProvider.h"

#include <memory>
#include <string>

namespace fenlark::backend {

// Hands the backend client the sign-in session's token from one template. Keeps nothing but
// the template: every token comes from the sign-in service's client, which caches them.
class FenlarkClerkConvexAuthProvider final : public realtime::AuthProvider
{
public:
    // Seconds of life a cached token must still have to be reused.
    static constexpr int expirationBufferSeconds = 10;

    FenlarkClerkConvexAuthProvider(std::shared_ptr<AuthSessionSource> session, std::string jwtTemplate = "convex");

    const std::string &jwtTemplate() const { return m_jwtTemplate; }

    // The token, or the description of why there is none; `skipCache` asks the sign-in service
    // for a new one.
    void fetchToken(LoginCallback done, bool skipCache = false);

    void login(LoginCallback done) override;
    void loginFromCache(LoginCallback done) override;
    // After the backend refused a token, a cached one would only be refused again.
    void loginSkippingCache(LoginCallback done) override;
    // The sign-in service keeps its session; the backend client only forgets its token.
    void logout(std::function<void()> done) override;
    std::string extractIdToken(const LoginResult &result) const override { return result; }

private:
    std::shared_ptr<AuthSessionSource> m_session;
    const std::string m_jwtTemplate;
};

} // namespace fenlark::backend
