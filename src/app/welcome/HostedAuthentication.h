#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace fenlark::app {

// Why a hosted flow did not end with a signed-in person.
struct HostedSignInError
{
    enum class Kind {
        TaskCancelled,    // the flow was abandoned by its caller
        LoginCancelled,   // the person closed the sign-in window
        RequestCancelled, // the request to the service was cancelled
        Failed,           // anything else: the service or the network failed
    };
    Kind kind = Kind::Failed;
    QString localizedDescription;
};

// The authentication client's hosted sign-in and sign-up: a window of the service in which the
// person signs in (or creates an account) with whatever the service offers.
class HostedAuthentication
{
public:
    // Nothing when the person signed in; the client then has the new session and user.
    using Done = std::function<void(std::optional<HostedSignInError>)>;

    virtual ~HostedAuthentication();

    // Presents the service's pages; `done` runs exactly once.
    virtual void authenticate(bool signUp, Done done) = 0;
    // Abandons the running flow, whose `done` then gets a TaskCancelled error.
    virtual void cancel() = 0;
};

} // namespace fenlark::app
