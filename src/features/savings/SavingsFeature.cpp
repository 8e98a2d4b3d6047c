/*
 * Registers savings with the shell in one pass: the page store, the form, detail and allocation
 * objects, the side panels, the page, a quick-add entry and a menu command. The registry owns the
 * objects created here, and the callbacks work on references to them. The order of the steps
 * matters: an object is created before it is provided or captured, and the route kinds are stored
 * in the shared SavingsPanels before that is provided or read by the quick-add entry.
 */
#include "features/savings/SavingsFeature.h"

#include "backend/facade/BackendSession.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/savings/allocation/page/SavingsAllocations.h"
#include "features/savings/contribution/page/SavingsContributionForms.h"
#include "features/savings/detail/page/SavingsGoalDetails.h"
#include "features/savings/exports/SavingsPanels.h"
#include "features/savings/goalform/page/SavingsGoalForms.h"
#include "features/savings/store/SavingsStoreDescriptor.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <QCoreApplication>
#include <QUrl>

namespace fenlark::savings {

namespace {

// Its only use is the translation context: the panel titles are looked up under "SlideOverRoute",
// so that name has to match the translation files.
struct RouteTr
{
    Q_DECLARE_TR_FUNCTIONS(SlideOverRoute)
};

} // namespace

void registerSavings(shell::FeatureRegistry &registry)
{
    using shell::RouteIdentity;
    // Only the store's id is kept here; the quick-add action uses it to find the store in the
    // shell it is called with.
    const shell::PageStoreId savingsStore = registry.addPageStore(savingsStoreDescriptor(registry.provided()));
    auto &panels = registry.own(std::make_unique<SavingsPanels>());
    const std::shared_ptr<const platform::Clock> &clock = registry.services().clock;
    auto &contributionForms = registry.own(std::make_unique<SavingsContributionForms>(clock));
    // The details object receives panels while its route kinds are still unassigned, so they must
    // not be read during construction.
    auto &goalDetails = registry.own(std::make_unique<SavingsGoalDetails>(panels, clock));
    auto &goalForms = registry.own(std::make_unique<SavingsGoalForms>(registry.services().backend, clock));
    registry.provide<SavingsGoalForms>(goalForms);
    // The transaction editor's allocation slot, filled by a deposit's split over goals.
    auto &allocations = registry.own(std::make_unique<SavingsAllocations>(registry.services().backend));
    // Provided under the slot's type rather than its own class, so the editor can ask for a slot
    // without knowing about savings.
    registry.provide<transactionforms::DepositAllocationSlot>(allocations);
    registry.provide<SavingsContributionForms>(contributionForms);
    registry.provide<SavingsGoalDetails>(goalDetails);
    // The household access is passed on when it is provided, so this code does not depend on the
    // features' registration order. The captured references are bound to the registry's objects,
    // not to locals, and stay usable after this function returns. An object added here that needs
    // the access must be captured and set as well.
    registry.whenProvided<household::HouseholdAccess>([&contributionForms, &goalDetails, &goalForms, &allocations](household::HouseholdAccess &access) {
        allocations.setAccess(&access);
        contributionForms.setAccess(&access);
        goalForms.setAccess(&access);
        goalDetails.setAccess(&access);
    });
    // Shared by the add and edit kinds below, which also take the same service and differ in name,
    // id prefix and title.
    const QUrl contributionPanel(QStringLiteral("qrc:/qt/qml/Fenlark/Savings/SavingsContributionPanel.qml"));
    // The one kind here that can open without a record, which is why it alone has a second title.
    panels.goalForm = registry.addRouteKind({.name = QStringLiteral("savingsGoalForm"),
                                             .idPrefix = QStringLiteral("savingsGoal:"),
                                             .identity = RouteIdentity::RecordOrNew,
                                             .title = RouteTr::tr("Edit Savings Goal"),
                                             .newTitle = RouteTr::tr("New Savings Goal"),
                                             .panel = QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Savings/SavingsGoalFormPanel.qml")),
                                             .panelServices = {shell::takes<SavingsGoalForms>(QStringLiteral("goalForms"))}});
    // The colon ends each prefix, so an id starting with "savingsGoalDetail:" does not also match
    // "savingsGoal:".
    panels.goalDetail = registry.addRouteKind({.name = QStringLiteral("savingsGoalDetail"),
                                               .idPrefix = QStringLiteral("savingsGoalDetail:"),
                                               .identity = RouteIdentity::Record,
                                               .title = RouteTr::tr("Savings Goal"),
                                               .panel = QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Savings/SavingsGoalDetailPanel.qml")),
                                               .panelServices = {shell::takes<SavingsGoalDetails>(QStringLiteral("goalDetails"))}});
    panels.contribution = registry.addRouteKind({.name = QStringLiteral("savingsContribution"),
                                                 .idPrefix = QStringLiteral("savingsContribution:"),
                                                 .identity = RouteIdentity::Record,
                                                 .title = RouteTr::tr("Add Contribution"),
                                                 .panel = contributionPanel,
                                                 .panelServices = {shell::takes<SavingsContributionForms>(QStringLiteral("contributionForms"))}});
    panels.editContribution = registry.addRouteKind({.name = QStringLiteral("editSavingsContribution"),
                                                     .idPrefix = QStringLiteral("editSavingsContribution:"),
                                                     .identity = RouteIdentity::Record,
                                                     .title = RouteTr::tr("Edit Contribution"),
                                                     .panel = contributionPanel,
                                                     .panelServices = {shell::takes<SavingsContributionForms>(QStringLiteral("contributionForms"))}});
    // Provided only after all four route kinds are assigned, so whoever receives the panels finds
    // them filled.
    registry.provide<SavingsPanels>(panels);
    registry.addPage(QStringLiteral("savings"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Savings/SavingsShellPage.qml")));
    // The route kind is copied into the action at this point, so panels.goalForm must already be
    // assigned.
    registry.addQuickAdd({QStringLiteral("savingsGoal"), QCoreApplication::translate("GlobalQuickAdd", "Savings goal"),
                          QStringLiteral("target"), 3,
                          [savingsStore, kind = panels.goalForm](shell::AuthenticatedShell &shell) {
                              shell.slideOver()->present(shell::SlideOverRoute::withStore(
                                  kind, shell.stores()->store(savingsStore), std::nullopt));
                          }});
    // The command runs the quick-add entry by its name, so the two "savingsGoal" strings must stay
    // equal.
    registry.addMenuCommand({QStringLiteral("newSavingsGoal"), QCoreApplication::translate("MenuCommands", "New Savings Goal"),
                             std::nullopt, 3,
                             [](shell::AuthenticatedShell &shell) { shell.quickAddNamed(QStringLiteral("savingsGoal")); }});
}

} // namespace fenlark::savings
