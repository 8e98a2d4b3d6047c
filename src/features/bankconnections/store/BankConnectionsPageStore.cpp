/*
 * Tells the shell how to make the bank links store and, as a separate later step, how to hand it
 * the session's backend calls.
 */
#include "features/bankconnections/store/BankConnectionsPageStore.h"

#include "features/bankconnections/store/PlaidConnectionsStore.h"
#include "features/household/exports/HouseholdAccess.h"
#include "shell/ServiceDirectory.h"

namespace fenlark::bankconnections {

shell::PageStoreDescriptor plaidConnectionsStoreDescriptor(const shell::ServiceDirectory &provided)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("plaidConnections");
    d.creationOrder = 12;
    d.warmUpOrder = 2;
    // Keeps the address of `provided`, so the access is looked up at creation, not now.
    d.create = [provided = &provided](backend::BackendSession *) {
        return std::make_unique<PlaidConnectionsStore>(
            PlaidConnectionsStore::Dependencies{nullptr, provided->get<household::HouseholdAccess>()});
    };
    d.start = [](QObject &store, backend::BackendSession *backend) {
        // The cast holds because this receives the object that d.create made.
        static_cast<PlaidConnectionsStore &>(store).bind(backend::callsOf(backend));
    };
    return d;
}

} // namespace fenlark::bankconnections
