/*
 * Builds the parts of one dashboard page, or returns null when shell or stores are missing; the
 * owner becomes the Qt parent.
 */
#include "features/dashboard/page/DashboardPages.h"

#include "features/dashboard/page/DashboardPageParts.h"

namespace fenlark::dashboard {

DashboardPageParts *DashboardPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores,
                                         QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    return new DashboardPageParts(*shell, *stores, owner);
}

} // namespace fenlark::dashboard
