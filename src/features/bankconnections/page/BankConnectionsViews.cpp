/*
 * Builds a history import presenter from what the window's shell provides: the announcements, the
 * calls over its backend session, and its timers.
 */
#include "features/bankconnections/page/BankConnectionsViews.h"

#include "backend/facade/BackendCalls.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "features/bankconnections/page/BankBackfillPresenter.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::bankconnections {

BankBackfillPresenter *BankConnectionsViews::makeBackfill(shell::AuthenticatedShell *shell, QObject *owner) const
{
    if (!shell)
        return nullptr;
    BankBackfillPresenter::Dependencies deps;
    deps.announcements = shell->features().provided().get<BackfillAnnouncements>();
    backend::BackendSession *facade = shell->features().services().backend;
    // A shell without a backend session still yields a presenter, one whose backend is null.
    deps.backend = facade ? backend::callsOf(facade) : nullptr;
    deps.timers = &shell->timers();
    return new BankBackfillPresenter(deps, owner);
}

} // namespace fenlark::bankconnections
