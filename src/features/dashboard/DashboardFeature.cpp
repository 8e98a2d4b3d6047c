/*
 * Adds the dashboard's three page stores, its QML page and the page's start function to the
 * feature registry.
 */
#include "features/dashboard/DashboardFeature.h"

#include "features/dashboard/page/DashboardPageStores.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::dashboard {

void registerDashboard(shell::FeatureRegistry &registry)
{
    const auto &clock = registry.services().clock;
    registry.addPageStore(dashboardIntelStoreDescriptor(registry.provided(), clock));
    registry.addPageStore(dashboardSavingsStoreDescriptor());
    registry.addPageStore(dashboardStoreDescriptor(clock));
    registry.addPage(QStringLiteral("dashboard"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Dashboard/DashboardShellPage.qml")));
    // The start function is matched to the page by name, so both strings must change together.
    registry.addPageStart(QStringLiteral("dashboard"), startDashboardPage);
}

} // namespace fenlark::dashboard
