#include "features/investments/InvestmentsFeature.h"

#include "features/investments/store/InvestmentQuestionsStoreDescriptor.h"
#include "features/investments/store/InvestmentsStoreDescriptor.h"
#include "shell/FeatureRegistry.h"

#include <QUrl>

namespace fenlark::investments {

void registerInvestments(shell::FeatureRegistry &registry)
{
    registry.addPageStore(investmentQuestionsStoreDescriptor(registry.services().timers));
    registry.addPageStore(investmentsStoreDescriptor(registry.services().timers));
    registry.addPage(QStringLiteral("investments"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Investments/InvestmentsShellPage.qml")));
}

} // namespace fenlark::investments
