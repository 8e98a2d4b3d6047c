/*
 * Gathers what the setup sheet's model needs from the shell and the session's stores, then creates
 * it with the owner as its QObject parent. Missing stores give no model, while a missing session
 * or shell only leaves the matching dependency null.
 */
#include "features/ledgerkit/banksetup/page/BankAccountSetupSheets.h"

#include "backend/facade/BackendCalls.h"
#include "backend/facade/BackendSession.h"
#include "features/ledgerkit/banksetup/store/BackfillAnnouncements.h"
#include "features/ledgerkit/banksetup/page/BankAccountSetupSheetModel.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"

namespace fenlark::bankconnections {

BankAccountSetupSheetModel *BankAccountSetupSheets::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores,
                                                         const QString &itemId, const QString &institutionName,
                                                         Refusal refusal, QObject *owner) const
{
    if (!stores)
        return nullptr;
    backend::BackendSession *facade = stores->backend();
    BankAccountSetupRequest request{itemId.toStdString(), std::nullopt};
    // A name of blanks alone counts as none. Other names are passed on untrimmed.
    if (!institutionName.trimmed().isEmpty())
        request.institutionName = institutionName.toStdString();
    BankAccountSetupSheetModel::Dependencies deps;
    deps.backend = facade ? backend::callsOf(facade) : nullptr;
    // The announcements come from the shell's own features, so the shell passed in decides which
    // listener hears of the import.
    deps.announcements = shell ? shell->features().provided().get<BackfillAnnouncements>() : nullptr;
    deps.refusal = std::move(refusal);
    return new BankAccountSetupSheetModel(std::move(request), deps, owner);
}

} // namespace fenlark::bankconnections
