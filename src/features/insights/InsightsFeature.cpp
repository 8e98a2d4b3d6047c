#include "features/insights/InsightsFeature.h"

#include "features/insights/store/AnalyticsStoreDescriptor.h"
#include "features/insights/store/CashFlowStoreDescriptor.h"
#include "features/insights/store/InsightsPeriod.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::insights {

void registerInsights(shell::FeatureRegistry &registry)
{
    // One month for every insights page and store, kept across sign-outs for the whole run.
    auto &period = registry.own(std::make_unique<InsightsPeriod>());
    registry.provide<InsightsPeriod>(period);
    registry.addPageStore(analyticsStoreDescriptor(period, registry.services().timers));
    registry.addPageStore(cashFlowStoreDescriptor(period, registry.services().timers));
    // The analytics section's page; "/trends" asks it for its trends tab.
    registry.addPage(QStringLiteral("analytics"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Insights/AnalyticsPage.qml")));
    registry.addPage(QStringLiteral("cashFlow"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Insights/CashFlowPage.qml")));
}

} // namespace fenlark::insights
