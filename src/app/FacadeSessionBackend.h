#pragma once

#include "app/SessionBackend.h"
#include "platform/reactive/Cancellable.h"

#include <QPointer>

#include <cstdint>
#include <map>
#include <memory>

namespace fenlark::backend {
class FenlarkBackend;
}

namespace fenlark::app {

// The backend facade as the root view and the household gate see it. Mutations, which outlive
// their caller, are held here and dropped with it; a facade that has gone makes every
// call do nothing. Main thread only.
class FacadeSessionBackend final : public SessionBackend
{
public:
    explicit FacadeSessionBackend(backend::FenlarkBackend &facade);
    ~FacadeSessionBackend() override;

    void hydrateSnapshots(const QString &userId, const std::optional<QString> &organizationId) override;
    void refreshAuthentication() override;
    void refreshCurrentMonth() override;
    void resetForSignOut() override;
    rx::Publisher<bool> signingIn() const override;
    void sendMutation(const std::string &name, const std::string &jsonArgs, std::function<void(bool ok)> done) override;
    rx::Publisher<std::string, realtime::ClientError> liveQueryJson(const std::string &name,
                                                                    const std::string &jsonArgs) override;
    bool isOffline() const override;
    rx::Publisher<bool> accountBlocked() const override;
    rx::Cancellable bootstrapHousehold(const QString &userId, const QString &userName, bool force, BootstrapDone done) override;
    void clearSnapshots() override;
    void resetAllData() override;

private:
    QPointer<backend::FenlarkBackend> m_facade;
    // Kept until each answers; the shared map outlives a call that answers after this object.
    std::shared_ptr<std::map<std::uint64_t, rx::Cancellable>> m_calls;
    std::uint64_t m_nextCall = 0;
};

} // namespace fenlark::app
