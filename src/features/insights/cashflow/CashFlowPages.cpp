/*
 * Builds the cash-flow page's model and the adapter through which it reaches the shell and the
 * backend. The adapter must exist before the page, which receives it among its dependencies, and
 * is then handed to the page as a child so both end together. Connection changes go from the
 * facade straight to the page, which can read the new state through the adapter.
 */
#include "features/insights/cashflow/CashFlowPages.h"

#include "backend/facade/FenlarkBackend.h"
#include "features/insights/cashflow/CashFlowPageModel.h"
#include "features/insights/cashflow/CashFlowPageServices.h"
#include "features/insights/store/AnalyticsStore.h"
#include "features/insights/store/CashFlowStore.h"
#include "features/insights/store/InsightsPeriod.h"
#include "navigation/SectionNavigator.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"

#include <QPointer>

namespace fenlark::insights {

namespace {

// The page's services over the window shell and the facade.
class CashFlowWiring : public QObject, public CashFlowPageServices
{
public:
    CashFlowWiring(shell::AuthenticatedShell *shell, backend::FenlarkBackend *facade)
        : m_shell(shell)
        , m_facade(facade)
    {
    }

    records::BackendConnectionState::Kind connectionState() const override
    {
        // Once the facade is gone, or if there was none, the connection reads as Idle.
        return m_facade ? m_facade->connectionState().kind() : records::BackendConnectionState::Kind::Idle;
    }
    void openLink(const QString &path) override
    {
        // The navigator is looked up on each call and the link is dropped when the shell or its
        // navigator is absent.
        if (navigation::SectionNavigator *navigator = m_shell ? m_shell->navigator() : nullptr)
            navigator->open(path);
    }
    void openRecurring() override { openLink(QStringLiteral("/recurring")); }

private:
    // QPointers turn null when their object is destroyed, so the adapter may outlive the shell or
    // the facade.
    QPointer<shell::AuthenticatedShell> m_shell;
    QPointer<backend::FenlarkBackend> m_facade;
};

} // namespace

CashFlowPageModel *CashFlowPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    // Checked before anything is allocated, so an early return leaves nothing to free.
    if (!shell || !stores)
        return nullptr;
    backend::FenlarkBackend *facade = stores->backend();
    auto *wiring = new CashFlowWiring(shell, facade);
    CashFlowPageModel::Dependencies dependencies;
    dependencies.services = wiring;
    dependencies.store = stores->find<CashFlowStore>();
    dependencies.period = shell->features().provided().get<InsightsPeriod>();
    dependencies.analytics = stores->find<AnalyticsStore>();
    auto *page = new CashFlowPageModel(dependencies, owner);
    // Child objects are deleted in the page's QObject base destructor, so the adapter still exists
    // while the page's own destructor runs.
    wiring->setParent(page);
    if (facade)
        QObject::connect(facade, &backend::FenlarkBackend::connectionStateChanged, page, &CashFlowPageModel::servicesChanged);
    return page;
}

} // namespace fenlark::insights
