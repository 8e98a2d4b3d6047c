#include "features/inbox/store/InboxStoreDescriptor.h"

#include "backend/facade/BackendSession.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/inbox/store/InboxStore.h"
#include "shell/ServiceDirectory.h"

namespace fenlark::inbox {

shell::PageStoreDescriptor inboxStoreDescriptor(const shell::ServiceDirectory &provided)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("inbox");
    d.creationOrder = 14;
    d.warmUpOrder = 14;
    d.recoveryOrder = 10;
    d.create = [provided = &provided](backend::BackendSession *) {
        return std::make_unique<InboxStore>(InboxStore::Dependencies{{}, provided->get<household::HouseholdAccess>()});
    };
    d.start = [](QObject &store, backend::BackendSession *backend) {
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
