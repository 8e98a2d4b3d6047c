#include "features/bankconnections/BankConnectionsFeature.h"

#include "features/bankconnections/BankConnectionsPageStore.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::bankconnections {

void registerBankConnections(shell::FeatureRegistry &registry)
{
    registry.addPageStore(plaidConnectionsStoreDescriptor());
}

} // namespace fenlark::bankconnections
