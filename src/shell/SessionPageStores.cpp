/*
 * Makes the stores from the catalog's descriptors and drives them by the connection state. Each
 * change to Connected first runs the recovery steps, then a warm-up that was waiting. The warm-up
 * is a chain: runStepsFrom starts one store and sets a timer that calls it with the next index,
 * until the order is used up. The catalog gives separate orders for creation, warm-up and
 * recovery, while the slots go by id.
 */
#include "shell/SessionPageStores.h"

#include "backend/facade/BackendSession.h"
#include "shell/FacadePageSession.h"

#include <QQmlEngine>

namespace fenlark::shell {

SessionPageStores::SessionPageStores(const PageStoreCatalog &catalog, backend::BackendSession *backend,
                                     rx::Publisher<ConnectionState> connection, realtime::TimerSource &timers,
                                     QObject *parent)
    : QObject(parent)
    , m_catalog(catalog)
    , m_backend(backend)
    , m_session(new FacadePageSession(backend, this))
    , m_timers(timers)
    , m_stores(std::size_t(catalog.size()))
{
    for (PageStoreId id : catalog.ids(PageStoreCatalog::Order::Creation)) {
        const PageStoreDescriptor *descriptor = catalog.find(id);
        if (!descriptor || !descriptor->create)
            continue;
        auto &slot = m_stores[std::size_t(id.m_index)];
        slot = descriptor->create(backend);
        // Pages get the stores through calls from QML, which must never take them over.
        if (slot)
            QQmlEngine::setObjectOwnership(slot.get(), QQmlEngine::CppOwnership);
    }
    // Subscribed last: the current state may arrive during this call, and its recovery steps need
    // the stores made.
    m_connectionWatch = connection.subscribe([this](ConnectionState state) { connectionChanged(state); });
}

SessionPageStores::~SessionPageStores()
{
    // Both callbacks hold this and reach the stores, so they are stopped before the members go.
    m_connectionWatch.cancel();
    m_stepTimer.reset();
}

QObject *SessionPageStores::store(PageStoreId id) const
{
    if (!id.isValid() || std::size_t(id.m_index) >= m_stores.size())
        return nullptr;
    return m_stores[std::size_t(id.m_index)].get();
}

QObject *SessionPageStores::storeNamed(const QString &name) const
{
    return store(m_catalog.idNamed(name));
}

void SessionPageStores::connectionChanged(const ConnectionState &state)
{
    const ConnectionState::Kind kind = state.kind();
    // An empty m_lastKind equals no kind, so the first report is not a repeat, and a first
    // Connected runs the recovery steps too.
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
    // After an earlier cancel the call still counts as made, but no step runs and isWarm stays
    // false.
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

// With three stores of which the second was not made, index 0 starts the first; 150 ms later index
// 1 moves on to 2 and starts the third; 150 ms after that index 3 is past the end and isWarm is
// set.
void SessionPageStores::runStepsFrom(std::size_t index)
{
    m_stepTimer.reset();
    const QList<PageStoreId> order = m_catalog.ids(PageStoreCatalog::Order::WarmUp);
    // Stores not made have no step: no feed would open, so no spacing is needed.
    while (index < std::size_t(order.size()) && !store(order[index]))
        ++index;
    // A step may itself cancel the warm-up, before the next timer is set; that timer then fires
    // and the chain ends here.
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

void SessionPageStores::startStore(PageStoreId id)
{
    QObject *s = store(id);
    const PageStoreDescriptor *descriptor = m_catalog.find(id);
    if (s && descriptor && descriptor->start)
        descriptor->start(*s, m_backend);
}

void SessionPageStores::recoverAfterReconnect()
{
    for (PageStoreId id : m_catalog.ids(PageStoreCatalog::Order::Recovery)) {
        QObject *s = store(id);
        const PageStoreDescriptor *descriptor = m_catalog.find(id);
        if (s && descriptor && descriptor->recoverAfterReconnect)
            descriptor->recoverAfterReconnect(*s);
    }
}

} // namespace fenlark::shell
