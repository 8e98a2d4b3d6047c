#pragma once

#include "backend/facade/BackendClient.h"

#include <QObject>

#include <memory>

namespace fenlark::realtime {
class RealtimeClient;
}

namespace fenlark::backend {

// The real-time client as the facade sees it. Created and used on the main thread.
class RealtimeBackendClient final : public BackendClient
{
public:
    explicit RealtimeBackendClient(std::shared_ptr<realtime::RealtimeClient> client);
    ~RealtimeBackendClient() override;

    rx::Publisher<std::string, realtime::ClientError> subscribe(std::string name, std::string args) override;
    rx::Publisher<std::string, realtime::ClientError> mutation(std::string name, std::string args) override;
    rx::Publisher<std::string, realtime::ClientError> action(std::string name, std::string args) override;
    rx::Publisher<BackendAuthState> authStates() override;
    rx::Publisher<BackendSocketState> socketStates() override;

private:
    rx::Publisher<std::string, realtime::ClientError> call(bool isMutation, std::string name, std::string args);

    std::shared_ptr<realtime::RealtimeClient> m_client;
    // Where call results and state changes are delivered: the thread that made this object.
    std::shared_ptr<QObject> m_context;
};

} // namespace fenlark::backend
