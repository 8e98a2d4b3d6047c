/*
 * Registers the bank links with the window: a page store, the import announcements, the link sheet
 * maker, the reconnect host and two overlays. The registry takes ownership of the objects made
 * here, and `provide` publishes them under the types that other features ask for. The reconnect
 * host gets the announcements when it is made, while household access and the link sheets reach it
 * through callbacks.
 */
#include "features/bankconnections/BankConnectionsFeature.h"

#include "backend/facade/BackendCalls.h"
#include "features/bankconnections/PlaidLinkSheetMaker.h"
#include "features/bankconnections/store/BankConnectionsPageStore.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "features/bankconnections/exports/PlaidLinkSheets.h"
#include "features/bankconnections/page/BankReconnectHost.h"
#include "features/household/exports/HouseholdAccess.h"
#include "shell/FeatureRegistry.h"

#include <memory>

namespace fenlark::bankconnections {

namespace {

QUrl view(const char *file) { return QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/BankConnections/") + QLatin1String(file)); }

} // namespace

void registerBankConnections(shell::FeatureRegistry &registry)
{
    registry.addPageStore(plaidConnectionsStoreDescriptor(registry.provided()));
    // Made before the reconnect host, which keeps the address of this object.
    auto &announcements = registry.own(std::make_unique<BackfillAnnouncements>());
    registry.provide<BackfillAnnouncements>(announcements);
    const auto &services = registry.services();
    registry.provide<PlaidLinkSheets>(registry.own(std::make_unique<PlaidLinkSheetMaker>(
        PlaidLinkSheetMaker::settingsFor(services.websiteOrigin, services.linkResponderOrigin))));

    // The window's views: a lapsed link's reconnect (its link sheet and notice) for any page that
    // asks, and the history import screen on every announcement, over whatever shows.
    backend::BackendSession *facade = services.backend;
    // Without a backend session the host is still made and provided, but with null calls.
    auto &reconnects = registry.own(std::make_unique<BankReconnectHost>(
        BankReconnectHost::Dependencies{facade ? backend::callsOf(facade) : nullptr, &announcements, nullptr}));
    registry.provide<BankReconnects>(reconnects);
    // The callbacks hold the host by bare pointer, so it must live as long as they can run; the
    // registry owns it.
    registry.whenProvided<household::HouseholdAccess>([host = &reconnects](household::HouseholdAccess &access) { host->setAccess(&access); });
    registry.whenProvided<PlaidLinkSheets>([host = &reconnects](PlaidLinkSheets &sheets) { host->setSheets(&sheets); });
    registry.addOverlay(view("BankReconnectOverlay.qml"), {shell::takes<BankReconnects>(QStringLiteral("reconnects"))});
    registry.addOverlay(view("BankBackfillOverlay.qml"));
}

} // namespace fenlark::bankconnections
