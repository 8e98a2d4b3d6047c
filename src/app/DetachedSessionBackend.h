#pragma once

#include "app/SessionBackend.h"

namespace fenlark::app {

// Stands where the backend facade goes until the composition root creates the facade: the
// session start-up calls do nothing, mutations answer "not sent" and live queries stay silent.
class DetachedSessionBackend : public SessionBackend
{
public:
    void hydrateSnapshots(const QString &userId, const std::optional<QString> &organizationId) override;
    void refreshAuthentication() override;
    void refreshCurrentMonth() override;
    void resetForSignOut() override;
    void sendMutation(const std::string &name, const std::string &jsonArgs, std::function<void(bool ok)> done) override;
    rx::Publisher<std::string, realtime::ClientError> liveQueryJson(const std::string &name,
                                                                    const std::string &jsonArgs) override;
};

} // namespace fenlark::app
