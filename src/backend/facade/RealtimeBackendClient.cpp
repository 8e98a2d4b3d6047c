#include "backend/facade/RealtimeBackendClient.h"

#include "platform/realtime/RealtimeClient.h"

#include <QPointer>

namespace fenlark::backend {

using realtime::ClientError;
using realtime::RealtimeClient;

namespace {

BackendAuthState authStateOf(const realtime::AuthState &state)
{
    switch (state.kind) {
    case realtime::AuthState::Kind::Loading:
        return BackendAuthState::Loading;
    case realtime::AuthState::Kind::Authenticated:
        return BackendAuthState::Authenticated;
    case realtime::AuthState::Kind::Unauthenticated:
        break;
    }
    return BackendAuthState::Unauthenticated;
}

BackendSocketState socketStateOf(realtime::WebSocketState state)
{
    return state == realtime::WebSocketState::Connected ? BackendSocketState::Connected : BackendSocketState::Connecting;
}

} // namespace

RealtimeBackendClient::RealtimeBackendClient(std::shared_ptr<RealtimeClient> client)
    : m_client(std::move(client))
    , m_context(std::make_shared<QObject>())
{
}

RealtimeBackendClient::~RealtimeBackendClient() = default;

rx::Publisher<std::string, ClientError> RealtimeBackendClient::subscribe(std::string name, std::string args)
{
    return rx::Publisher<std::string, ClientError>([client = m_client, name = std::move(name),
                                                    args = std::move(args)](rx::Subscriber<std::string, ClientError> down) {
        auto subscription = std::make_shared<RealtimeClient::Subscription>(
            client->subscribeRaw(name, args, [down](const realtime::Expected<std::string, ClientError> &result) {
                if (down.isCancelled())
                    return false;
                if (!result) {
                    down.send(rx::Completion<ClientError>::failure(result.error()));
                    return false;
                }
                down.send(*result);
                return true;
            }));
        return rx::Cancellable([subscription] { subscription->cancel(); });
    });
}

rx::Publisher<std::string, ClientError> RealtimeBackendClient::mutation(std::string name, std::string args)
{
    return call(true, std::move(name), std::move(args));
}

rx::Publisher<std::string, ClientError> RealtimeBackendClient::action(std::string name, std::string args)
{
    return call(false, std::move(name), std::move(args));
}

rx::Publisher<std::string, ClientError> RealtimeBackendClient::call(bool isMutation, std::string name, std::string args)
{
    return rx::Publisher<std::string, ClientError>([client = m_client, context = std::weak_ptr<QObject>(m_context), isMutation,
                                                    name = std::move(name),
                                                    args = std::move(args)](rx::Subscriber<std::string, ClientError> down) {
        const auto target = context.lock();
        if (!target) {
            down.send(rx::Completion<ClientError>::failure(ClientError::internalError("The backend client is gone")));
            return rx::Cancellable();
        }
        auto done = [down](realtime::Expected<std::string, ClientError> result) {
            if (!result) {
                down.send(rx::Completion<ClientError>::failure(result.error()));
                return;
            }
            down.send(std::move(*result));
            down.send(rx::Completion<ClientError>::finished());
        };
        if (isMutation)
            client->mutation(name, args, target.get(), std::move(done));
        else
            client->action(name, args, target.get(), std::move(done));
        // A call in flight cannot be taken back; cancelling only drops its outcome.
        return rx::Cancellable();
    });
}

rx::Publisher<BackendAuthState> RealtimeBackendClient::authStates()
{
    return rx::Publisher<BackendAuthState>([client = m_client, context = std::weak_ptr<QObject>(m_context)](
                                               rx::Subscriber<BackendAuthState> down) {
        down.send(authStateOf(client->authState()));
        const auto target = context.lock();
        if (!target)
            return rx::Cancellable();
        auto connection = QObject::connect(client.get(), &RealtimeClient::authStateChanged, target.get(),
                                           [down](const realtime::AuthState &state) { down.send(authStateOf(state)); });
        return rx::Cancellable([connection] { QObject::disconnect(connection); });
    });
}

rx::Publisher<BackendSocketState> RealtimeBackendClient::socketStates()
{
    return rx::Publisher<BackendSocketState>([client = m_client, context = std::weak_ptr<QObject>(m_context)](
                                                 rx::Subscriber<BackendSocketState> down) {
        down.send(socketStateOf(client->webSocketState()));
        const auto target = context.lock();
        if (!target)
            return rx::Cancellable();
        auto connection = QObject::connect(client.get(), &RealtimeClient::webSocketStateChanged, target.get(),
                                           [down](realtime::WebSocketState state) { down.send(socketStateOf(state)); });
        return rx::Cancellable([connection] { QObject::disconnect(connection); });
    });
}

} // namespace fenlark::backend
