#include "features/dashboard/DashboardFeature.h"

#include "features/dashboard/page/DashboardPageStores.h"
#include "features/dashboard/page/DashboardPanels.h"
#include "shell/FeatureRegistry.h"

#include <QCoreApplication>

namespace fenlark::dashboard {

void registerDashboard(shell::FeatureRegistry &registry)
{
    registry.addPageStore(dashboardIntelStoreDescriptor());
    registry.addPageStore(dashboardSavingsStoreDescriptor());
    registry.addPageStore(dashboardStoreDescriptor());
    auto &panels = registry.own(std::make_unique<DashboardPanels>());
    panels.categoryDetail = registry.addRouteKind({.name = QStringLiteral("categoryDetail"),
                                                   .idPrefix = QStringLiteral("categoryDetail:"),
                                                   .identity = shell::RouteIdentity::Record,
                                                   .title = QCoreApplication::translate("SlideOverRoute", "Category"),
                                                   .panelWidth = 550});
    registry.provide<DashboardPanels>(panels);
    registry.addPage(QStringLiteral("dashboard"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Dashboard/DashboardShellPage.qml")));
    registry.addPageStart(QStringLiteral("dashboard"), startDashboardPage);
}

} // namespace fenlark::dashboard
