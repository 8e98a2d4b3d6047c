#include "features/bankconnections/store/BankConnectionsPageStore.h"

#include "features/bankconnections/store/PlaidConnectionsStore.h"

namespace fenlark::bankconnections {

shell::PageStoreDescriptor plaidConnectionsStoreDescriptor()
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("plaidConnections");
    d.creationOrder = 12;
    d.warmUpOrder = 2;
    d.create = [](backend::FenlarkBackend *) { return std::make_unique<PlaidConnectionsStore>(); };
    d.start = [](QObject &store, backend::FenlarkBackend *backend) {
        static_cast<PlaidConnectionsStore &>(store).bind(backend::callsOf(backend));
    };
    return d;
}

} // namespace fenlark::bankconnections
