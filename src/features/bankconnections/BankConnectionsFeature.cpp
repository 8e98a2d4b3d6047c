#include "features/bankconnections/BankConnectionsFeature.h"

#include "features/bankconnections/PlaidLinkSheetMaker.h"
#include "features/bankconnections/store/BankConnectionsPageStore.h"
#include "features/bankconnections/exports/BackfillAnnouncements.h"
#include "shell/FeatureRegistry.h"

#include <memory>

namespace fenlark::bankconnections {

void registerBankConnections(shell::FeatureRegistry &registry)
{
    registry.addPageStore(plaidConnectionsStoreDescriptor());
    registry.provide<BackfillAnnouncements>(registry.own(std::make_unique<BackfillAnnouncements>()));
    const auto &services = registry.services();
    registry.provide<PlaidLinkSheets>(registry.own(std::make_unique<PlaidLinkSheetMaker>(
        PlaidLinkSheetMaker::settingsFor(services.websiteOrigin, services.linkResponderOrigin))));
}

} // namespace fenlark::bankconnections
