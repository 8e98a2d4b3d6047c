/*
 * Describes to the page store catalogue how the plan feed is created, started and recovered, with
 * its place in each of those sequences.
 */
#include "features/debt/store/DebtPlanFeedDescriptor.h"

#include "backend/facade/BackendCalls.h"
#include "features/debt/store/DebtPlanFeed.h"

namespace fenlark::debt {

shell::PageStoreDescriptor debtPlanFeedDescriptor()
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("debtPlan");
    d.creationOrder = 15;
    d.warmUpOrder = 15;
    d.recoveryOrder = 11;
    d.create = [](backend::BackendSession *) { return std::make_unique<DebtPlanFeed>(); };
    d.start = [](QObject &store, backend::BackendSession *backend) {
        // The catalogue passes a plain QObject; the cast gives null for another type, and then
        // nothing happens.
        if (auto *feed = qobject_cast<DebtPlanFeed *>(&store))
            feed->startWith(backend::callsOf(backend));
    };
    d.recoverAfterReconnect = [](QObject &store) {
        if (auto *feed = qobject_cast<DebtPlanFeed *>(&store))
            feed->retryIfFailed();
    };
    return d;
}

} // namespace fenlark::debt
