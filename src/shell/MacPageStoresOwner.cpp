/*
 * Owns the page stores, the status board and the warmer for one organization, and replaces them
 * together when the organization changes. Each new set gets its own delayed warm-up, and
 * storesChanged goes out only once the set is complete.
 */
#include "shell/MacPageStoresOwner.h"

#include "app/navigation/RailStatusBoard.h"
#include "shell/MacPageStatusWarmer.h"
#include "shell/SessionPageStores.h"

namespace fenlark::shell {

MacPageStoresOwner::MacPageStoresOwner(Services services, std::optional<QString> organizationId, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    Q_ASSERT(m_services.catalog && m_services.timers);
    makeSet();
    m_organizationId = std::move(organizationId);
}

MacPageStoresOwner::~MacPageStoresOwner()
{
    // The task's callback uses this object, and the warmer was built on the stores and the board,
    // so both go before the members they depend on.
    m_warmUpTask.reset();
    m_warmer.reset();
}

void MacPageStoresOwner::switchOrganization(const std::optional<QString> &organizationId)
{
    // Having no organization keeps the present set, so going from A to none and back to A builds
    // nothing new.
    if (!organizationId || m_organizationId == organizationId)
        return;
    m_organizationId = organizationId;
    makeSet();
    Q_EMIT storesChanged();
}

void MacPageStoresOwner::switchOrganizationTo(const QString &organizationId)
{
    switchOrganization(organizationId.isEmpty() ? std::nullopt : std::optional<QString>(organizationId));
}

void MacPageStoresOwner::makeSet()
{
    // The old set goes only after QML has seen the new one.
    m_warmUpTask.reset();
    m_warmer.reset();
    if (m_stores) {
        // The old stores live on until the event loop deletes them, so their warm-up is stopped
        // now.
        m_stores->cancelWarmUp();
        m_stores.release()->deleteLater();
    }
    if (m_board)
        m_board.release()->deleteLater();
    m_stores = std::make_unique<SessionPageStores>(*m_services.catalog, m_services.backend, m_services.connection,
                                                   *m_services.timers);
    m_board = std::make_unique<navigation::RailStatusBoard>();
    m_warmer = std::make_unique<MacPageStatusWarmer>(m_services.backend, *m_stores, *m_board);
    m_warmUpTask = m_services.timers->start(kWarmUpDelay, [this] {
        if (m_stores)
            m_stores->warmUp();
    });
}

} // namespace fenlark::shell
