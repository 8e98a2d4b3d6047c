/*
 * Adds the accounts feature to the shell's registry: objects that other features can look up, a
 * status rule, the page, and the chain that opens the new account's sheet. In that chain the route
 * is registered first, the quick add entry presents it by its id, and the menu command runs that
 * entry by name. Handlers receive their shell or session when they are called, so registration
 * keeps no reference to either.
 */
#include "features/accounts/AccountsFeature.h"

#include "backend/facade/BackendSession.h"
#include "features/accounts/exports/AccountDetailPanels.h"
#include "features/accounts/exports/AccountDetailScreenView.h"
#include "features/accounts/rules/AccountsStatusRule.h"
#include "features/assistant/exports/Assistant.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SlideOverPresenter.h"

#include <QCoreApplication>

namespace fenlark::accounts {

void registerAccounts(shell::FeatureRegistry &registry)
{
    // The detail screen's side panels that other features fill in.
    registry.provide<AccountDetailPanels>(registry.own(std::make_unique<AccountDetailPanels>()));
    // The detail screen for other features' side panels.
    registry.provide<AccountDetailScreenView>(registry.own(std::make_unique<AccountDetailScreenView>(
        AccountDetailScreenView{QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Accounts/Detail/AccountDetailSidePanelScreen.qml"))})));
    // The status is worked out from whichever session the rule is called with; no account is read
    // at registration.
    registry.addStatusRule({navigation::AuthenticatedSection::Accounts,
                            [](const backend::BackendSession &backend) { return accountsStatus(backend.accounts()); }});
    registry.addPage(QStringLiteral("accounts"), QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Accounts/AccountsShellPage.qml")),
                     {shell::takes<assistant::Assistant>(QStringLiteral("assistant"))});
    // The new account's sheet, in the app-wide side panel; the page's "Add account" and the
    // header's quick add open it.
    const shell::RouteKindId addAccount =
        registry.addRouteKind({.name = QStringLiteral("addAccount"),
                               .idPrefix = QStringLiteral("addAccount"),
                               .title = QCoreApplication::translate("SlideOverRoute", "Add Account"),
                               .panelWidth = 520,
                               .panel = QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Accounts/AddAccountPanel.qml"))});
    // The route must exist before this entry, which needs its id. The id is captured by value
    // because the handler can run after this function has returned.
    registry.addQuickAdd({QStringLiteral("account"), QCoreApplication::translate("GlobalQuickAdd", "Account"),
                          QStringLiteral("landmark"), 1, [addAccount](shell::AuthenticatedShell &shell) {
                              shell.slideOver()->present(shell::SlideOverRoute::fixed(addAccount));
                          }});
    // Goes through the quick add entry instead of presenting the route itself, so both open the
    // same sheet. The name "account" must stay equal to the entry's first field above.
    registry.addMenuCommand({QStringLiteral("newAccount"), QCoreApplication::translate("MenuCommands", "New Account"),
                             QStringLiteral("Ctrl+Shift+N"), 1,
                             [](shell::AuthenticatedShell &shell) { shell.quickAddNamed(QStringLiteral("account")); }});
}

} // namespace fenlark::accounts
