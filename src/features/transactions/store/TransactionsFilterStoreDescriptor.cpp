/*
 * Describes to the page store catalog how the filter store is made, ordered and started.
 */
#include "features/transactions/store/TransactionsFilterStoreDescriptor.h"

#include "features/household/exports/HouseholdAccess.h"
#include "features/transactions/store/TransactionsFilterStore.h"
#include "shell/ServiceDirectory.h"

namespace fenlark::transactions {

shell::PageStoreDescriptor transactionsFilterStoreDescriptor(const shell::ServiceDirectory &provided)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("transactionsFilter");
    d.creationOrder = 2;
    d.warmUpOrder = 4;
    d.recoveryOrder = 13;
    // Only the address of `provided` is kept, so the directory has to outlive this closure.
    d.create = [provided = &provided](backend::BackendSession *facade) {
        return std::make_unique<TransactionsFilterStore>(
            TransactionsFilterStore::Dependencies{facade, household::HouseholdWrites(provided->get<household::HouseholdAccess>())});
    };
    d.start = [](QObject &store, backend::BackendSession *) {
        auto *filter = qobject_cast<TransactionsFilterStore *>(&store);
        // The open tag feed marks a store as started; a second start would replace that feed and
        // ask for the meta again.
        if (!filter || filter->hasTagSubscription())
            return;
        filter->subscribeTags();
        filter->loadMeta();
    };
    return d;
}

} // namespace fenlark::transactions
