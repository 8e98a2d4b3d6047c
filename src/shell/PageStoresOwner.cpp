#include "shell/PageStoresOwner.h"

#include "navigation/RailStatusBoard.h"
#include "shell/PageStatusWarmer.h"
#include "shell/SessionPageStores.h"

namespace fenlark::shell {

namespace {

// Views drop what they built on an old set with a deferred delete when they see the new one; a
// set deleted before them would vanish under their bindings. One queued turn first puts the
// set's deletion after theirs.
void deleteAfterViews(QObject *object)
{
    QMetaObject::invokeMethod(object, [object] { object->deleteLater(); }, Qt::QueuedConnection);
}

} // namespace

PageStoresOwner::PageStoresOwner(Services services, std::optional<QString> organizationId, QObject *parent)
    : QObject(parent)
    , m_services(std::move(services))
{
    Q_ASSERT(m_services.catalog && m_services.timers);
    makeSet();
    m_organizationId = std::move(organizationId);
}

PageStoresOwner::~PageStoresOwner()
{
    m_warmUpTask.reset();
    m_warmer.reset();
}

void PageStoresOwner::switchOrganization(const std::optional<QString> &organizationId)
{
    if (!organizationId || m_organizationId == organizationId)
        return;
    m_organizationId = organizationId;
    makeSet();
    Q_EMIT storesChanged();
}

void PageStoresOwner::switchOrganizationTo(const QString &organizationId)
{
    switchOrganization(organizationId.isEmpty() ? std::nullopt : std::optional<QString>(organizationId));
}

void PageStoresOwner::makeSet()
{
    // The old set goes only after the views built on it.
    m_warmUpTask.reset();
    m_warmer.reset();
    if (m_stores) {
        m_stores->cancelWarmUp();
        deleteAfterViews(m_stores.release());
    }
    if (m_board)
        deleteAfterViews(m_board.release());
    m_stores = std::make_unique<SessionPageStores>(*m_services.catalog, m_services.backend, m_services.connection,
                                                   *m_services.timers);
    m_board = std::make_unique<navigation::RailStatusBoard>();
    m_warmer = std::make_unique<PageStatusWarmer>(m_services.backend, *m_stores, *m_board,
                                                 m_services.statusRules ? *m_services.statusRules : std::vector<FacadeStatusRule>{});
    m_warmUpTask = m_services.timers->start(kWarmUpDelay, [this] {
        if (m_stores)
            m_stores->warmUp();
    });
}

} // namespace fenlark::shell
