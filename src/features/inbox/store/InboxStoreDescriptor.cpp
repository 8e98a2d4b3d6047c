#include "features/inbox/store/InboxStoreDescriptor.h"

#include "backend/facade/FenlarkBackend.h"
#include "features/inbox/store/InboxStore.h"

namespace fenlark::inbox {

shell::PageStoreDescriptor inboxStoreDescriptor()
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("inbox");
    d.creationOrder = 14;
    d.warmUpOrder = 14;
    d.recoveryOrder = 10;
    d.create = [](backend::FenlarkBackend *) { return std::make_unique<InboxStore>(); };
    d.start = [](QObject &store, backend::FenlarkBackend *backend) {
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
