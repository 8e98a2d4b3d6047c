/*
 * Describes the accounts store to the shell: how to create and start it, its place in each order,
 * and its sidebar status.
 */
#include "features/accounts/store/AccountsStoreDescriptor.h"

#include "backend/facade/FenlarkBackend.h"
#include "features/accounts/store/AccountsStore.h"
#include "shell/PageStatusRules.h"

namespace fenlark::accounts {

shell::PageStoreDescriptor accountsStoreDescriptor()
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("accounts");
    d.creationOrder = 10;
    d.warmUpOrder = 14;
    d.recoveryOrder = 7;
    d.create = [](backend::FenlarkBackend *backend) -> std::unique_ptr<QObject> {
        return std::make_unique<AccountsStore>(AccountsStore::Dependencies{backend::callsOf(backend)});
    };
    // The unchecked cast holds because `create` above makes an AccountsStore; change both
    // together.
    d.start = [](QObject &store, backend::FenlarkBackend *) { static_cast<AccountsStore &>(store).start(); };
    d.statusSection = navigation::AuthenticatedSection::Accounts;
    // The status comes from the backend's accounts, not from this store's questions, so the store
    // argument is unused.
    d.status = [](QObject &, backend::FenlarkBackend *backend) -> std::optional<navigation::RailStatus> {
        if (!backend)
            return std::nullopt;
        return shell::status::accountsStatus(backend->accounts());
    };
    return d;
}

} // namespace fenlark::accounts
