/*
 * Plugs the transactions page into the shell in one call: the store for its filters, the rule that
 * works out the section's status, and the page itself.
 */
#include "features/transactions/TransactionsFeature.h"

#include "backend/facade/BackendSession.h"
#include "features/transactions/rules/TransactionsStatusRule.h"
#include "features/transactions/store/TransactionsFilterStoreDescriptor.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::transactionforms {
// Declared only so that the page entry below can name the type.
class NewCategoryForms;
}

namespace fenlark::transactions {

void registerTransactions(shell::FeatureRegistry &registry)
{
    registry.addPageStore(transactionsFilterStoreDescriptor(registry.provided()));
    // Captures nothing and reads the summary and month from the session passed in, so each run
    // works on current values.
    registry.addStatusRule({navigation::AuthenticatedSection::Transactions, [](const backend::BackendSession &backend) {
                                return transactionsStatus(backend.transactionSummary(),
                                                          QString::fromStdString(backend.currentMonth()));
                            }});
    // The page asks for the forms object under the name "forms"; the QML side has to use the same
    // name.
    registry.addPage(QStringLiteral("transactions"),
                     QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Transactions/TransactionsShellPage.qml")),
                     {shell::takes<transactionforms::NewCategoryForms>(QStringLiteral("forms"))});
}

} // namespace fenlark::transactions
