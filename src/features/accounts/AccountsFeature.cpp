#include "features/accounts/AccountsFeature.h"

#include "features/accounts/store/AccountsStoreDescriptor.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::accounts {

void registerAccounts(shell::FeatureRegistry &registry)
{
    registry.addPageStore(accountsStoreDescriptor());
    registry.addPage(QStringLiteral("accounts"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Accounts/AccountsShellPage.qml")));
}

} // namespace fenlark::accounts
