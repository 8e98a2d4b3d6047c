/*
 * Collects what the import page's model needs from the window shell: the backend comes from the
 * page stores, the access object from what the features provided, and the remaining dependencies
 * keep their defaults.
 */
#include "ImportPages.h"

#include "features/household/exports/HouseholdAccess.h"
#include "features/import/page/ImportViewModel.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"

namespace fenlark::imports {

ImportViewModel *ImportPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    ImportViewModel::Dependencies dependencies;
    dependencies.facade = stores->backend();
    dependencies.access = shell->features().provided().get<household::HouseholdAccess>();
    return new ImportViewModel(std::move(dependencies), owner);
}

} // namespace fenlark::imports
