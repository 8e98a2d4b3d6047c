/*
 * Makes a setup panel model on the session's backend and passes it the write gate and the import
 * announcements, each looked up among the shell's features. Stores without a backend still give a
 * model, one with null calls.
 */
#include "features/accounts/setup/page/AccountSetupPanels.h"

#include "backend/facade/BackendSession.h"
#include "features/accounts/setup/page/AccountSetupPanelModel.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "features/household/exports/HouseholdAccess.h"
#include "shell/AuthenticatedShell.h"
#include "shell/SessionPageStores.h"

namespace fenlark::accounts {

AccountSetupPanelModel *AccountSetupPanels::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores,
                                                 QObject *owner) const
{
    if (!stores)
        return nullptr;
    backend::BackendSession *facade = stores->backend();
    auto *access = shell ? shell->features().provided().get<household::HouseholdAccess>() : nullptr;
    auto *model = new AccountSetupPanelModel(facade ? backend::callsOf(facade) : nullptr, household::HouseholdWrites(access), owner);
    if (shell)
        model->setAnnouncements(shell->features().provided().get<bankconnections::BackfillAnnouncements>());
    if (access) {
        model->setReadOnly(access->isReadOnly());
        // This signal only reports later changes, so the flag is first copied by hand above. With
        // the model as context object, the connection ends when the model is destroyed and the
        // lambda never runs on a dead one.
        QObject::connect(access, &household::HouseholdAccess::changed, model,
                         [model, access] { model->setReadOnly(access->isReadOnly()); });
    }
    return model;
}

} // namespace fenlark::accounts
