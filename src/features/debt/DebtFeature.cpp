#include "features/debt/DebtFeature.h"

#include "backend/facade/FenlarkBackend.h"
#include "features/debt/store/DebtStoreDescriptor.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <QCoreApplication>

namespace fenlark::debt {

namespace {

// The new debt's panel over the started debt store, with the accounts a debt may link to:
// every account but assets.
void addDebt(shell::AuthenticatedShell &shell)
{
    shell::SessionPageStores *stores = shell.stores();
    stores->startStore(shell::PageStoreKey::Debt);
    auto route = shell::SlideOverRoute::withStore(shell::SlideOverRoute::Kind::AddDebt,
                                                  stores->store(shell::PageStoreKey::Debt), std::nullopt);
    if (backend::FenlarkBackend *facade = stores->backend())
        for (const auto &account : facade->accounts())
            if (account.type != "Asset")
                route.accounts.push_back(account);
    shell.slideOver()->present(std::move(route));
}

} // namespace

void registerDebt(shell::FeatureRegistry &registry)
{
    registry.addPageStore(debtStoreDescriptor());
    registry.addQuickAdd({QStringLiteral("debt"), QCoreApplication::translate("GlobalQuickAdd", "Debt"),
                          QStringLiteral("credit-card"), 4, &addDebt});
}

} // namespace fenlark::debt
