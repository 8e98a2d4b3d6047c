#pragma once

#include "platform/core/Expected.h"

#include <functional>
#include <string>

namespace fenlark::realtime {

// The hook through which the client gets its identity token. Its operations are called on the
// thread that created the client (the main thread) and answer through the callback, on that
// same thread, whenever they are done. A login result is opaque to the client: it only hands it
// back through the authentication state and asks `extractIdToken` for the token in it.
class AuthProvider
{
public:
    using LoginResult = std::string;
    using LoginCallback = std::function<void(Expected<LoginResult, std::string>)>;

    virtual ~AuthProvider() = default;
    virtual void login(LoginCallback done) = 0;
    virtual void loginFromCache(LoginCallback done) = 0;
    // A token fetched anew, never one kept from before: asked for after the server refused a
    // token and when one is due for renewal. By default the plain login.
    virtual void loginSkippingCache(LoginCallback done) { login(std::move(done)); }
    virtual void logout(std::function<void()> done) = 0;
    virtual std::string extractIdToken(const LoginResult &result) const = 0;
};

} // namespace fenlark::realtime
