#pragma once

#include "features/household/page/HouseholdGateServices.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace fenlark::app {

// What the root view needs of the backend facade: the per-session start-up calls, the sign-out
// reset, a mutation straight on the backend client, a live query that follows the sign-in, and
// what the household gate uses (bootstrap, reset, snapshots, the offline and blocked flags).
// The facade implements it; tests use a fake. Main thread only.
class SessionBackend : public household::HouseholdGateBackend
{
public:
    ~SessionBackend() override;

    virtual void refreshAuthentication() = 0;
    virtual void refreshCurrentMonth() = 0;
    virtual void resetForSignOut() = 0;
    // True while a sign-in to the backend is under way, without an outcome yet; the current
    // value at once, then each change.
    virtual rx::Publisher<bool> signingIn() const = 0;
    // `done` runs on the main thread once the call has returned, whatever its outcome.
    virtual void sendMutation(const std::string &name, const std::string &jsonArgs, std::function<void(bool ok)> done) = 0;
    // Values as JSON text on the main thread, armed only while signed in; ends only by failing.
    virtual rx::Publisher<std::string, realtime::ClientError> liveQueryJson(const std::string &name,
                                                                            const std::string &jsonArgs) = 0;
};

} // namespace fenlark::app
