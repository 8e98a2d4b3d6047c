#include "features/debt/store/DebtStoreDescriptor.h"

#include "features/debt/store/DebtStore.h"

namespace fenlark::debt {

shell::PageStoreDescriptor debtStoreDescriptor()
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("debt");
    d.creationOrder = 8;
    d.warmUpOrder = 12;
    d.recoveryOrder = 6;
    d.create = [](backend::FenlarkBackend *) { return std::make_unique<DebtStore>(); };
    d.start = [](QObject &store, backend::FenlarkBackend *backend) {
        if (auto *debt = qobject_cast<DebtStore *>(&store))
            debt->start(backend::callsOf(backend));
    };
    d.recoverAfterReconnect = [](QObject &store) {
        auto *debt = qobject_cast<DebtStore *>(&store);
        if (debt && debt->errorMessage())
            debt->reload();
    };
    return d;
}

} // namespace fenlark::debt
