#include "shell/SessionPageStores.h"

#include "backend/facade/FenlarkBackend.h"

#include <QQmlEngine>

namespace fenlark::shell {

SessionPageStores::SessionPageStores(const PageStoreCatalog &catalog, backend::FenlarkBackend *backend,
                                     rx::Publisher<ConnectionState> connection, realtime::TimerSource &timers,
                                     QObject *parent)
    : QObject(parent)
    , m_catalog(catalog)
    , m_backend(backend)
    , m_timers(timers)
{
    for (PageStoreKey key : catalog.keys(PageStoreCatalog::Order::Creation)) {
        const PageStoreDescriptor *descriptor = catalog.find(key);
        if (!descriptor || !descriptor->create)
            continue;
        auto &slot = m_stores[static_cast<std::size_t>(key)];
        slot = descriptor->create(backend);
        // Pages get the stores through calls from QML, which must never take them over.
        if (slot)
            QQmlEngine::setObjectOwnership(slot.get(), QQmlEngine::CppOwnership);
    }
    m_connectionWatch = connection.subscribe([this](ConnectionState state) { connectionChanged(state); });
}

SessionPageStores::~SessionPageStores()
{
    m_connectionWatch.cancel();
    m_stepTimer.reset();
}

QObject *SessionPageStores::storeNamed(const QString &name) const
{
    const PageStoreDescriptor *descriptor = m_catalog.findNamed(name);
    return descriptor ? store(descriptor->key) : nullptr;
}

void SessionPageStores::connectionChanged(const ConnectionState &state)
{
    const ConnectionState::Kind kind = state.kind();
    const bool repeated = m_lastKind == kind;
    m_lastKind = kind;
    if (kind != ConnectionState::Kind::Connected || repeated)
        return;
    recoverAfterReconnect();
    if (m_waitingForConnection) {
        m_waitingForConnection = false;
        runStepsFrom(0);
    }
}

void SessionPageStores::warmUp()
{
    if (m_hasPrewarmed)
        return;
    m_hasPrewarmed = true;
    Q_EMIT warmUpChanged();
    if (m_cancelled)
        return;
    if (m_lastKind == ConnectionState::Kind::Connected)
        runStepsFrom(0);
    else
        m_waitingForConnection = true;
}

void SessionPageStores::cancelWarmUp()
{
    m_cancelled = true;
    m_waitingForConnection = false;
    m_stepTimer.reset();
}

void SessionPageStores::runStepsFrom(std::size_t index)
{
    m_stepTimer.reset();
    const QList<PageStoreKey> order = m_catalog.keys(PageStoreCatalog::Order::WarmUp);
    // Stores not made have no step: no feed would open, so no spacing is needed.
    while (index < std::size_t(order.size()) && !store(order[index]))
        ++index;
    if (m_cancelled)
        return;
    if (index >= std::size_t(order.size())) {
        m_isWarm = true;
        Q_EMIT warmUpChanged();
        return;
    }
    startStore(order[index]);
    m_stepTimer = m_timers.start(kStepSpacing, [this, next = index + 1] { runStepsFrom(next); });
}

void SessionPageStores::startStore(PageStoreKey key)
{
    QObject *s = store(key);
    const PageStoreDescriptor *descriptor = m_catalog.find(key);
    if (s && descriptor && descriptor->start)
        descriptor->start(*s, m_backend);
}

void SessionPageStores::recoverAfterReconnect()
{
    for (PageStoreKey key : m_catalog.keys(PageStoreCatalog::Order::Recovery)) {
        QObject *s = store(key);
        const PageStoreDescriptor *descriptor = m_catalog.find(key);
        if (s && descriptor && descriptor->recoverAfterReconnect)
            descriptor->recoverAfterReconnect(*s);
    }
}

} // namespace fenlark::shell
