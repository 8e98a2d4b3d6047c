#pragma once

#include "platform/auth/AuthClient.h"
#include "platform/core/Expected.h"

#include <QString>

#include <functional>
#include <optional>

namespace fenlark::backend {

// What the facade and its token bridge read of the sign-in service's client: whether it has
// loaded, the signed-in user, the session and its tokens by template. Main thread only.
class AuthSessionSource
{
public:
    using TokenDone = std::function<void(Expected<std::optional<QString>, QString>)>;

    virtual ~AuthSessionSource() = default;

    virtual bool isLoaded() const = 0;
    virtual std::optional<auth::AuthUser> user() const = 0;
    virtual std::optional<auth::AuthSession> session() const = 0;
    // A token of the session from `templateName`; no session gives no token. `done` runs on
    // the main thread, possibly before this returns.
    virtual void getToken(const QString &templateName, int expirationBufferSeconds, bool skipCache, TokenDone done) = 0;
};

} // namespace fenlark::backend
