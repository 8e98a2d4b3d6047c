/*
 * Adapts the realtime client to the backend's own interface, with names and arguments passed as
 * text. Each stream is wrapped by holdingClient, so a running subscription does not depend on this
 * adapter staying alive, and the client's states are mapped to the backend's smaller sets.
 */
#include "backend/facade/RealtimeBackendClient.h"

#include "platform/realtime/RealtimeClient.h"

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
    // Only a signed-out state is split by the refused flag; the other kinds ignore it.
    return state.refused ? BackendAuthState::Refused : BackendAuthState::Unauthenticated;
}

// Every state but Connected is reported as Connecting, so there is no separate value for a lost
// connection.
BackendSocketState socketStateOf(realtime::WebSocketState state)
{
    return state == realtime::WebSocketState::Connected ? BackendSocketState::Connected : BackendSocketState::Connecting;
}

// The client's streams must not outlive it: each subscription keeps it alive until cancelled.
template<class T, class E>
rx::Publisher<T, E> holdingClient(std::shared_ptr<RealtimeClient> client, rx::Publisher<T, E> stream)
{
    // The publisher's closure owns the client and the stream, so it can be subscribed to after the
    // adapter is gone.
    return rx::Publisher<T, E>([client = std::move(client), stream = std::move(stream)](rx::Subscriber<T, E> down) {
        auto token = stream.subscribe([down](T value) { down.send(std::move(value)); },
                                      [down](rx::Completion<E> completion) { down.send(std::move(completion)); });
        // The cancellable holds its own reference, since the publisher may be dropped while the
        // subscription runs. It is mutable because cancelling acts on the captured token.
        return rx::Cancellable([client, token = std::move(token)]() mutable { token.cancel(); });
    });
}

} // namespace

RealtimeBackendClient::RealtimeBackendClient(std::shared_ptr<RealtimeClient> client)
    : m_client(std::move(client))
{
}

RealtimeBackendClient::~RealtimeBackendClient() = default;

rx::Publisher<std::string, ClientError> RealtimeBackendClient::subscribe(std::string name, std::string args)
{
    // The texts pass as they are; the facade decodes them on the client's thread.
    realtime::Decoder<std::string> text = [](std::string_view json) -> Expected<std::string, std::string> {
        return std::string(json);
    };
    return holdingClient(m_client, m_client->subscribe<std::string>(std::move(name), std::move(args), std::move(text)));
}

rx::Publisher<std::string, ClientError> RealtimeBackendClient::mutation(std::string name, std::string args)
{
    return holdingClient(m_client, m_client->mutation(std::move(name), std::move(args)));
}

rx::Publisher<std::string, ClientError> RealtimeBackendClient::action(std::string name, std::string args)
{
    return holdingClient(m_client, m_client->action(std::move(name), std::move(args)));
}

void RealtimeBackendClient::loginFromCache(LoginDone done)
{
    // An empty callback is accepted: the wrapper tests it before the call, and the login runs
    // either way.
    m_client->loginFromCache([done = std::move(done)](Expected<std::string, std::string> outcome) {
        if (done)
            done(std::move(outcome));
    });
}

void RealtimeBackendClient::logout(std::function<void()> done)
{
    m_client->logout(std::move(done));
}

// States are mapped before wrapping, so the subscription to the mapped stream is the one that
// holds the client.
rx::Publisher<BackendAuthState> RealtimeBackendClient::authStates()
{
    return holdingClient(m_client, m_client->authState().map(authStateOf));
}

rx::Publisher<BackendSocketState> RealtimeBackendClient::socketStates()
{
    return holdingClient(m_client, m_client->webSocketState().map(socketStateOf));
}

} // namespace fenlark::backend
