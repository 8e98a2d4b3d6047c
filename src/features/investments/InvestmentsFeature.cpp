#include "features/investments/InvestmentsFeature.h"

#include "features/accounts/exports/AccountDetailPanels.h"
#include "features/investments/store/InvestmentQuestionsStoreDescriptor.h"
#include "features/investments/store/InvestmentsStoreDescriptor.h"
#include "shell/FeatureRegistry.h"

#include <QUrl>

namespace fenlark::investments {

void registerInvestments(shell::FeatureRegistry &registry)
{
    registry.addPageStore(investmentQuestionsStoreDescriptor(registry.services().timers, registry.provided()));
    registry.addPageStore(investmentsStoreDescriptor(registry.services().timers, registry.services().clock, registry.provided()));
    registry.addPage(QStringLiteral("investments"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Investments/InvestmentsShellPage.qml")));
    // An investment account's detail screen shows its holdings; accounts draws the screen and
    // meets this feature only through its exports.
    registry.whenProvided<accounts::AccountDetailPanels>([](accounts::AccountDetailPanels &panels) {
        panels.setHoldingsSection(QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Investments/AccountHoldingsSection.qml")));
    });
}

} // namespace fenlark::investments
