#include "features/insights/InsightsFeature.h"

#include "features/insights/store/AnalyticsStoreDescriptor.h"
#include "features/insights/store/CashFlowStoreDescriptor.h"
#include "features/insights/store/InsightsPeriod.h"
#include "platform/core/Clock.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::insights {

void registerInsights(shell::FeatureRegistry &registry)
{
    // One month for every insights page and store, kept across sign-outs for the whole run.
    const shell::FeatureRegistry::Services &services = registry.services();
    auto &period = registry.own(std::make_unique<InsightsPeriod>([clock = services.clock] { return clock->timePoint(); }));
    registry.provide<InsightsPeriod>(period);
    registry.addPageStore(analyticsStoreDescriptor(period, services.timers, services.clock));
    registry.addPageStore(cashFlowStoreDescriptor(period, services.timers, services.clock));
    // The analytics section's page; "/trends" asks it for its trends tab.
    registry.addPage(QStringLiteral("analytics"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Insights/AnalyticsPage.qml")));
    registry.addPage(QStringLiteral("cashFlow"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Insights/CashFlowPage.qml")));
}

} // namespace fenlark::insights
