#include "features/transactions/TransactionsFeature.h"

#include "shell/FeatureRegistry.h"

namespace fenlark::transactions {

void registerTransactions(shell::FeatureRegistry &registry)
{
    registry.addPage(QStringLiteral("transactions"),
                     QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Transactions/TransactionsShellPage.qml")));
}

} // namespace fenlark::transactions
