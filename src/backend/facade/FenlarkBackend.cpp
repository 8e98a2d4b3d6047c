#include "backend/facade/FenlarkBackend.h"

#include "backend/calls/BackendErrorText.h"

namespace fenlark::backend {

FenlarkBackend::FenlarkBackend(std::shared_ptr<BackendClient> client,
                               std::shared_ptr<snapshots::OfflineSnapshotCache> snapshots, QObject *parent)
    : QObject(parent)
    , m_client(std::move(client))
    , m_snapshots(std::move(snapshots))
{
}

FenlarkBackend::~FenlarkBackend() = default;

void FenlarkBackend::setConnectionState(ConnectionState state)
{
    if (state == m_connectionState.value())
        return;
    m_connectionState.send(std::move(state));
    Q_EMIT connectionStateChanged();
}

rx::Publisher<bool> FenlarkBackend::signedInPublisher() const
{
    return m_connectionState.publisher()
        .compactMap([](const ConnectionState &state) -> std::optional<bool> {
            switch (state.kind()) {
            case ConnectionState::Kind::Connected:
                return true;
            case ConnectionState::Kind::Idle:
            case ConnectionState::Kind::SignedOut:
                return false;
            case ConnectionState::Kind::Connecting:
            case ConnectionState::Kind::Failed:
                break;
            }
            return std::nullopt;
        })
        .removeDuplicates();
}

void FenlarkBackend::handleLiveQueryCompletion(const ClientError &error)
{
    // The test is skipped once blocked: nothing ever clears the flag.
    if (m_isAccountBlocked || !isAccountBlockedError(error))
        return;
    m_isAccountBlocked = true;
    Q_EMIT isAccountBlockedChanged();
}

rx::Publisher<std::string, realtime::ClientError> FenlarkBackend::mutation(std::string name, BackendArgs args)
{
    return m_client->mutation(std::move(name), args.toJson()).receiveOnMain();
}

rx::Publisher<std::string, realtime::ClientError> FenlarkBackend::action(std::string name, BackendArgs args)
{
    return m_client->action(std::move(name), args.toJson()).receiveOnMain();
}

} // namespace fenlark::backend
