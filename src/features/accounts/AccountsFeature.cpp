#include "features/accounts/AccountsFeature.h"

#include "shell/FeatureRegistry.h"

namespace fenlark::accounts {

void registerAccounts(shell::FeatureRegistry &registry)
{
    registry.addPage(QStringLiteral("accounts"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Accounts/AccountsShellPage.qml")));
}

} // namespace fenlark::accounts
