/*
 * Registers the debt feature with the shell: its page stores, four slide-over panels, the page and
 * a quick-add entry. The registry owns the DebtPanels and DebtPanelForms objects, and the rest of
 * the setup works on references to them. Route kinds are stored in DebtPanels as they are
 * registered, and only then are both objects provided to others. The quick-add entry later calls
 * addDebt() with the shell it is used in.
 */
#include "features/debt/DebtFeature.h"

#include "backend/facade/BackendSession.h"
#include "features/debt/exports/DebtPanels.h"
#include "features/debt/panels/page/DebtPanelForms.h"
#include "features/debt/rules/DebtFormRules.h"
#include "features/debt/store/DebtStore.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/debt/store/DebtPlanFeedDescriptor.h"
#include "features/debt/store/DebtStoreDescriptor.h"
#include "platform/core/DayClock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <QCoreApplication>
#include <QUrl>

#include <vector>

namespace fenlark::debt {

namespace {

// Gives the panel titles the translation context SlideOverRoute; calling tr() through another
// class would look them up elsewhere.
struct RouteTr
{
    Q_DECLARE_TR_FUNCTIONS(SlideOverRoute)
};

// The new debt's panel over the started debt store, with the accounts a debt may link to.
void addDebt(shell::AuthenticatedShell &shell, shell::PageStoreId debtStore, shell::RouteKindId kind)
{
    shell::SessionPageStores *stores = shell.stores();
    // Started before its debts are read and before the panel receives it.
    stores->startStore(debtStore);
    std::vector<records::BudgetAccount> linkable;
    // Without a backend the list stays empty and the panel still opens.
    if (backend::BackendSession *facade = stores->backend()) {
        // The cast gives null if there is no store or it has another type; the accounts are then
        // matched against an empty debt list.
        const auto *store = qobject_cast<DebtStore *>(stores->store(debtStore));
        linkable = debtLinkableAccounts(facade->accounts(), store ? store->debts() : std::vector<DebtItem>{});
    }
    // The accounts travel as a copy made now, so the panel's list does not follow later account
    // changes.
    shell.slideOver()->present(
        shell::SlideOverRoute::withStore(kind, stores->store(debtStore), std::nullopt, QVariant::fromValue(linkable)));
}

} // namespace

void registerDebt(shell::FeatureRegistry &registry)
{
    using shell::RouteIdentity;
    // The id is kept because the quick-add entry needs it to find the store.
    const shell::PageStoreId debtStore = registry.addPageStore(debtStoreDescriptor(registry.provided()));
    registry.addPageStore(debtPlanFeedDescriptor());
    auto &panels = registry.own(std::make_unique<DebtPanels>());
    // Captures the clock and not a date, so each call asks for the day anew and stays right past
    // midnight.
    auto &forms = registry.own(std::make_unique<DebtPanelForms>(
        panels, [clock = registry.services().dayClock] { return clock->today(); }));
    // Access arrives through a callback instead of the constructor, so the forms are built without
    // it. The captured address points to the object the registry owns, not to a local.
    registry.whenProvided<household::HouseholdAccess>([forms = &forms](household::HouseholdAccess &access) { forms->setAccess(&access); });
    panels.addDebt = registry.addRouteKind({.name = QStringLiteral("addDebt"),
                                            .idPrefix = QStringLiteral("addDebt"),
                                            .title = RouteTr::tr("Add Debt"),
                                            .panel = QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Debt/DebtAddPanel.qml")),
                                            .panelServices = {shell::takes<DebtPanelForms>(QStringLiteral("debtForms"))}});
    panels.planSettings = registry.addRouteKind({.name = QStringLiteral("debtPlanSettings"),
                                                 .idPrefix = QStringLiteral("debtPlanSettings"),
                                                 .title = RouteTr::tr("Plan Settings"),
                                                 .panel = QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Debt/DebtPlanSettingsPanel.qml")),
                                                 .panelServices = {shell::takes<DebtPanelForms>(QStringLiteral("debtForms"))}});
    // This route and the payment route use Record identity and a prefix ending in a colon; the two
    // above leave the identity at its default.
    panels.editDebt = registry.addRouteKind({.name = QStringLiteral("editDebt"), .idPrefix = QStringLiteral("editDebt:"),
                                             .identity = RouteIdentity::Record, .title = RouteTr::tr("Edit Debt"),
                                             .panel = QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Debt/DebtEditPanel.qml")),
                                             .panelServices = {shell::takes<DebtPanelForms>(QStringLiteral("debtForms"))}});
    panels.recordPayment = registry.addRouteKind({.name = QStringLiteral("recordDebtPayment"),
                                                  .idPrefix = QStringLiteral("recordDebtPayment:"),
                                                  .identity = RouteIdentity::Record, .title = RouteTr::tr("Record Payment"),
                                                  .panel = QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Debt/DebtRecordPaymentPanel.qml")),
                                                  .panelServices = {shell::takes<DebtPanelForms>(QStringLiteral("debtForms"))}});
    // Comes after all four route kinds are filled in, so whoever receives the panels here finds
    // them complete.
    registry.provide<DebtPanels>(panels);
    registry.provide<DebtPanelForms>(forms);
    registry.addPage(QStringLiteral("debt"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Debt/DebtShellPage.qml")));
    // The ids are captured by value because the action runs after this function has returned.
    // panels.addDebt is copied at this point, so its route must be registered earlier.
    registry.addQuickAdd({QStringLiteral("debt"), QCoreApplication::translate("GlobalQuickAdd", "Debt"),
                          QStringLiteral("credit-card"), 4,
                          [debtStore, kind = panels.addDebt](shell::AuthenticatedShell &shell) { addDebt(shell, debtStore, kind); }});
}

} // namespace fenlark::debt
