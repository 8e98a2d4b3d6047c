/*
 * Fills in the entry by which the shell creates, starts and recovers the inbox store through plain
 * QObject references, casting back to the concrete type in each callback.
 */
#include "features/inbox/store/InboxStoreDescriptor.h"

#include "backend/facade/BackendSession.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/inbox/store/InboxStore.h"
#include "platform/core/Clock.h"
#include "shell/ServiceDirectory.h"

namespace fenlark::inbox {

shell::PageStoreDescriptor inboxStoreDescriptor(const shell::ServiceDirectory &provided,
                                                std::shared_ptr<const platform::Clock> clock)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("inbox");
    d.creationOrder = 14;
    d.warmUpOrder = 14;
    d.recoveryOrder = 10;
    // The directory is captured by address, so it must outlive this callback; the clock is
    // captured as a shared pointer, which every created store's time function then also keeps
    // alive.
    d.create = [provided = &provided, clock](backend::BackendSession *) {
        return std::make_unique<InboxStore>(
            InboxStore::Dependencies{[clock] { return clock->timePoint(); }, provided->get<household::HouseholdAccess>()});
    };
    d.start = [](QObject &store, backend::BackendSession *backend) {
        // An object of another type casts to null and is left alone.
        if (auto *inbox = qobject_cast<InboxStore *>(&store))
            inbox->start(backend::callsOf(backend));
    };
    d.recoverAfterReconnect = [](QObject &store) {
        if (auto *inbox = qobject_cast<InboxStore *>(&store))
            inbox->refresh();
    };
    return d;
}

} // namespace fenlark::inbox
