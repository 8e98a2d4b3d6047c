#pragma once

#include "backend/facade/BackendClient.h"

#include <memory>

namespace fenlark::realtime {
class RealtimeClient;
}

namespace fenlark::backend {

// The real-time client as the facade sees it. Every stream holds the client for as long as it
// is subscribed. Created and used on the main thread.
class RealtimeBackendClient final : public BackendClient
{
public:
    explicit RealtimeBackendClient(std::shared_ptr<realtime::RealtimeClient> client);
    ~RealtimeBackendClient() override;

    rx::Publisher<std::string, realtime::ClientError> subscribe(std::string name, std::string args) override;
    rx::Publisher<std::string, realtime::ClientError> mutation(std::string name, std::string args) override;
    rx::Publisher<std::string, realtime::ClientError> action(std::string name, std::string args) override;
    void loginFromCache(LoginDone done) override;
    void logout(std::function<void()> done) override;
    rx::Publisher<BackendAuthState> authStates() override;
    rx::Publisher<BackendSocketState> socketStates() override;

private:
    std::shared_ptr<realtime::RealtimeClient> m_client;
};

} // namespace fenlark::backend
