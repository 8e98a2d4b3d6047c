#include "features/transactionforms/TransactionFormsFeature.h"

#include "features/transactionforms/TransactionForms.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::transactionforms {

void registerTransactionForms(shell::FeatureRegistry &registry)
{
    auto &forms = registry.own(std::make_unique<TransactionForms>(registry.services().backend));
    registry.addWindowObject(QString::fromLatin1(TransactionForms::kWindowObjectName), &forms);
    registry.addRoutePanel(shell::SlideOverRoute::Kind::AddCategory,
                           QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/TransactionForms/AddCategoryPanel.qml")));
    registry.addRoutePanel(shell::SlideOverRoute::Kind::AddTransaction,
                           QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/TransactionForms/AddTransactionPanel.qml")));
    registry.addRoutePanel(shell::SlideOverRoute::Kind::EditTransaction,
                           QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/TransactionForms/EditTransactionPanel.qml")));
}

} // namespace fenlark::transactionforms
