/*
 * Describes the bank links store in two steps: `create` makes it without using the backend, and
 * `start` binds it to the backend's calls.
 */
#include "features/bankconnections/BankConnectionsPageStore.h"

#include "features/bankconnections/PlaidConnectionsStore.h"

namespace fenlark::bankconnections {

shell::PageStoreDescriptor plaidConnectionsStoreDescriptor()
{
    shell::PageStoreDescriptor d;
    d.key = shell::PageStoreKey::PlaidConnections;
    d.create = [](backend::FenlarkBackend *) { return std::make_unique<PlaidConnectionsStore>(); };
    d.start = [](QObject &store, backend::FenlarkBackend *backend) {
        // The cast is unchecked and relies on `create` making exactly this type.
        static_cast<PlaidConnectionsStore &>(store).bind(backend::callsOf(backend));
    };
    return d;
}

} // namespace fenlark::bankconnections
