/*
 * Fulfils the session backend's interface with no backend behind it, so callers need no special
 * case for its absence. Calls without a result return at once, and a mutation is logged by name
 * and answered with false.
 */
#include "app/DetachedSessionBackend.h"

#include "app/AppLogging.h"
#include "platform/reactive/Factories.h"

#include <QTimer>

namespace fenlark::app {

void DetachedSessionBackend::hydrateSnapshots(const QString &, const std::optional<QString> &) {}

void DetachedSessionBackend::refreshAuthentication() {}

void DetachedSessionBackend::refreshCurrentMonth() {}

void DetachedSessionBackend::resetForSignOut() {}

void DetachedSessionBackend::sendMutation(const std::string &name, const std::string &, std::function<void(bool)> done)
{
    qCDebug(lcApp) << "no backend facade; not sent:" << name.c_str();
    // Answered from the event loop, so done does not run inside the caller's own call.
    QTimer::singleShot(0, [done = std::move(done)] { done(false); });
}

rx::Publisher<std::string, realtime::ClientError> DetachedSessionBackend::liveQueryJson(const std::string &,
                                                                                        const std::string &)
{
    // Neither a value nor a completion comes, so a subscriber sees no error.
    return rx::never<std::string, realtime::ClientError>();
}

} // namespace fenlark::app
