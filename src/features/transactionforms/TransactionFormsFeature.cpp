/*
 * Registers the transaction and category panels with the shell at start-up. The registry owns the
 * form factories and the panel ids, offers them to other features, and hands them to each panel as
 * named services. Route kinds are added first because the quick-add entries need their ids, and
 * the menu commands then reach those entries by name. Texts are translated while registering, so
 * the translator has to be installed before.
 */
#include "features/transactionforms/TransactionFormsFeature.h"

#include "features/assistant/exports/Assistant.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/ledgerkit/category/page/NewCategoryForms.h"
#include "features/transactionforms/TransactionForms.h"
#include "features/transactionforms/exports/DepositAllocation.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SlideOverPresenter.h"

#include <QCoreApplication>

namespace fenlark::household::questions {
class OpenQuestions;
}

namespace fenlark::transactionforms {

namespace {

// Gives tr() the "SlideOverRoute" context, under which the panel titles are looked up, without
// needing a QObject.
struct RouteTr
{
    Q_DECLARE_TR_FUNCTIONS(SlideOverRoute)
};

// Takes a bare file name in this module: "AddCategoryPanel.qml" gives
// "qrc:/qt/qml/Fenlark/TransactionForms/AddCategoryPanel.qml".
QUrl view(const char *file)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/TransactionForms/") + QLatin1String(file));
}

// The name arrives as a variable, which the translation tools cannot collect, so callers mark the
// literal with QT_TRANSLATE_NOOP in the same "GlobalQuickAdd" context.
shell::FeatureRegistry::QuickAddEntry quickAdd(const char *rawValue, const char *name, const char *icon, int order, shell::RouteKindId kind)
{
    // The kind is captured by value because the action runs long after this function has returned.
    return {QString::fromLatin1(rawValue), QCoreApplication::translate("GlobalQuickAdd", name), QString::fromLatin1(icon),
            order, [kind](shell::AuthenticatedShell &shell) { shell.slideOver()->present(shell::SlideOverRoute::fixed(kind)); }};
}

} // namespace

void registerTransactionForms(shell::FeatureRegistry &registry)
{
    using shell::takes;
    // The registry keeps the object alive, which lets the reference be captured and passed on
    // below. The day clock is dereferenced here, so it must already exist; a missing backend is
    // tolerated by the forms.
    auto &forms = registry.own(std::make_unique<TransactionForms>(registry.services().backend, *registry.services().dayClock));
    registry.provide<TransactionForms>(forms);
    // The household feature may provide its access later than this, so it is taken when it comes.
    // Until then the forms have none.
    registry.whenProvided<household::HouseholdAccess>([forms = &forms](household::HouseholdAccess &access) { forms->setAccess(&access); });
    // What the category pickers of the ledger and the inbox open, and the new-category panel.
    auto &categoryForms = registry.own(std::make_unique<NewCategoryForms>(forms));
    registry.provide<NewCategoryForms>(categoryForms);
    // Holds the ids of the three route kinds; they are filled in one by one below.
    auto &panels = registry.own(std::make_unique<TransactionPanels>());
    // The editor's slot comes first: its column sits left of the new transaction's.
    panels.editTransaction = registry.addRouteKind(
        {.name = QStringLiteral("editTransaction"),
         .idPrefix = QStringLiteral("transaction:"),
         .identity = shell::RouteIdentity::Record,
         .title = RouteTr::tr("Edit Transaction"),
         .panelWidth = 504,
         .ownSlot = true,
         .resumeLabel = QCoreApplication::translate("GlobalSidePanelView", "Resume transaction edit"),
         .panel = view("EditTransactionPanel.qml"),
         .panelServices = {takes<TransactionForms>(QStringLiteral("forms")),
                           takes<household::questions::OpenQuestions>(QStringLiteral("questions")),
                           takes<DepositAllocationSlot>(QStringLiteral("allocationSlot")),
                           takes<assistant::Assistant>(QStringLiteral("assistant"))}});
    // Unlike the editor, this kind sets no record identity: the route stands for a new
    // transaction, not for a stored one.
    panels.addTransaction = registry.addRouteKind(
        {.name = QStringLiteral("addTransaction"),
         .idPrefix = QStringLiteral("addTransaction"),
         .title = RouteTr::tr("Add Transaction"),
         .panelWidth = 504,
         .ownSlot = true,
         .resumeLabel = QCoreApplication::translate("GlobalSidePanelView", "Resume new transaction"),
         .panel = view("AddTransactionPanel.qml"),
         .panelServices = {takes<TransactionForms>(QStringLiteral("forms"))}});
    // This kind asks for neither a slot of its own nor a resume label, unlike the two transaction
    // panels.
    panels.addCategory = registry.addRouteKind({.name = QStringLiteral("addCategory"),
                                                .idPrefix = QStringLiteral("addCategory"),
                                                .title = RouteTr::tr("Add Category"),
                                                .panelWidth = 550,
                                                .panel = view("AddCategoryPanel.qml"),
                                                .panelServices = {takes<NewCategoryForms>(QStringLiteral("forms"))}});
    // Provided after the three ids are set, so whoever takes the panels does not read an unset
    // one.
    registry.provide<TransactionPanels>(panels);
    registry.addQuickAdd(quickAdd("transaction", QT_TRANSLATE_NOOP("GlobalQuickAdd", "Transaction"), "receipt-text", 0,
                                  panels.addTransaction));
    // The ids are read at this point, so these entries have to follow the addRouteKind() calls.
    registry.addQuickAdd(quickAdd("category", QT_TRANSLATE_NOOP("GlobalQuickAdd", "Category"), "tags", 2, panels.addCategory));
    // The command opens the quick-add entry by its raw name, so "transaction" here must match the
    // name given to quickAdd() above; the same holds for "category".
    registry.addMenuCommand({QStringLiteral("newTransaction"), QCoreApplication::translate("MenuCommands", "New Transaction"),
                             QStringLiteral("Ctrl+N"), 0,
                             [](shell::AuthenticatedShell &shell) { shell.quickAddNamed(QStringLiteral("transaction")); }});
    registry.addMenuCommand({QStringLiteral("newCategory"), QCoreApplication::translate("MenuCommands", "New Category"),
                             QStringLiteral("Ctrl+Alt+N"), 2,
                             [](shell::AuthenticatedShell &shell) { shell.quickAddNamed(QStringLiteral("category")); }});
}

} // namespace fenlark::transactionforms
