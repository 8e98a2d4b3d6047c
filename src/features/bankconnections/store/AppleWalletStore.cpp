/*
 * Keeps the wallet connections of the current user and household up to date and runs the phases of
 * a sync attempt. bind() resets everything when the scope or backend changes and then subscribes,
 * and receive() takes in the answers. syncNow() needs a bound backend and scope, and its result is
 * read from the phase and failure text.
 */
#include "features/bankconnections/store/AppleWalletStore.h"

#include "backend/facade/BackendCalls.h"
#include "features/bankconnections/rules/AppleWalletError.h"
#include "platform/core/Clock.h"

namespace fenlark::bankconnections {

AppleWalletStore::AppleWalletStore(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
    , m_tracker(new AppleWalletImportTracker(this))
{
    if (!m_deps.now)
        m_deps.now = [] { return platform::systemClock()->nowUtc(); };
}

AppleWalletStore::~AppleWalletStore() = default;

std::optional<std::string> AppleWalletStore::scopeOf(const std::optional<std::string> &userId,
                                                     const std::optional<std::string> &organizationId)
{
    if (!userId)
        return std::nullopt;
    // User "u1" with household "h7" gives "u1.h7", and without a household "u1.personal"; no user
    // gives no scope at all.
    return *userId + "." + organizationId.value_or("personal");
}

void AppleWalletStore::bind(backend::BackendCalls *facade, const std::optional<std::string> &userId,
                            const std::optional<std::string> &organizationId)
{
    const auto scope = scopeOf(userId, organizationId);
    // Before the first bind, the scope and backend are null just as when signed out, so m_bound is
    // what lets that first call through.
    if (m_bound && scope == m_scope && facade == m_backend.data())
        return;
    m_subscription = {};
    m_connections.clear();
    m_hasLoaded = false;
    m_needsTakeOver = false;
    m_lastSyncStartedAt.reset();
    setPhase(Phase::Idle);
    m_tracker->reset();
    m_backend = facade;
    m_bound = true;
    m_scope = scope;
    Q_EMIT connectionsChanged();
    // Checked after the reset, so signing out empties the list and leaves no new subscription.
    if (!m_scope || !facade)
        return;
    QPointer<AppleWalletStore> self(this);
    // The end of the stream, finished or failed, leaves the last list.
    m_subscription = facade->liveQuery<AppleWalletConnectionsResponse>("financeKit:getConnections")
                         .subscribe(
                             [self](AppleWalletConnectionsResponse response) {
                                 if (self)
                                     self->receive(std::move(response));
                             },
                             [](const auto &) {});
}

void AppleWalletStore::receive(AppleWalletConnectionsResponse response)
{
    // An answer replaces the whole list. After it, hasLoaded tells an empty household from one
    // still loading.
    m_connections = std::move(response.connections);
    m_hasLoaded = true;
    Q_EMIT connectionsChanged();
}

void AppleWalletStore::syncNow()
{
    if (!m_backend || !m_scope) {
        setPhase(Phase::Failed, AppleWalletError{AppleWalletError::Kind::NotConfigured, {}}.description());
        return;
    }
    // Passing through Syncing makes a repeated attempt visible: going straight from Failed to
    // Failed with the same text would emit nothing.
    if (m_phase != Phase::Connecting)
        setPhase(Phase::Syncing);
    m_lastSyncStartedAt = m_deps.now();
    setPhase(Phase::Failed, AppleWalletError{AppleWalletError::Kind::NotSupported, {}}.description());
}

void AppleWalletStore::setPhase(Phase phase, QString failure)
{
    // The text counts as well as the phase, so a new reason within Failed is announced. Phases set
    // without a text clear the old one.
    if (phase == m_phase && failure == m_failure)
        return;
    m_phase = phase;
    m_failure = std::move(failure);
    Q_EMIT phaseChanged();
}

} // namespace fenlark::bankconnections
