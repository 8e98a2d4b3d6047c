#pragma once

#include "platform/core/Expected.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <functional>
#include <string>

namespace fenlark::backend {

// Refused: unauthenticated because the backend kept refusing the session's fresh tokens.
enum class BackendAuthState { Loading, Authenticated, Unauthenticated, Refused };
enum class BackendSocketState { Connecting, Connected };

// What the facade needs of the real-time backend client. Every stream is cold: nothing is
// asked of the backend before it is subscribed, and cancelling it ends the work at the backend.
// Results arrive as JSON text on the client's own thread, so the facade decodes them there.
class BackendClient
{
public:
    virtual ~BackendClient() = default;

    // A live query: one text per new result of the function; ends only by failing. `args` is
    // the JSON text of the argument object; empty means no arguments at all.
    virtual rx::Publisher<std::string, realtime::ClientError> subscribe(std::string name, std::string args) = 0;
    // One result, then finished; or the failure.
    virtual rx::Publisher<std::string, realtime::ClientError> mutation(std::string name, std::string args) = 0;
    virtual rx::Publisher<std::string, realtime::ClientError> action(std::string name, std::string args) = 0;

    // Signs the connection in again with a token from the provider's cache; `done` gets the
    // token or the provider's error text, on the main thread. The outcome also reaches
    // authStates().
    using LoginDone = std::function<void(Expected<std::string, std::string>)>;
    virtual void loginFromCache(LoginDone done) = 0;
    virtual void logout(std::function<void()> done) = 0;

    // The current state at once, then each change, on the subscribing (main) thread.
    virtual rx::Publisher<BackendAuthState> authStates() = 0;
    virtual rx::Publisher<BackendSocketState> socketStates() = 0;
};

} // namespace fenlark::backend
