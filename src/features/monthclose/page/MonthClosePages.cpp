/*
 * Gathers what a month close model needs from the shell and the page stores and creates the model
 * under the caller's owner. Its guards run before anything is allocated, so a null result leaves
 * nothing to free.
 */
#include "features/monthclose/page/MonthClosePages.h"

#include "backend/facade/BackendCalls.h"
#include "backend/facade/BackendSession.h"
#include "backend/facade/ReviewQueueModel.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/monthclose/page/MonthCloseModel.h"
#include "platform/core/Clock.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/PageSession.h"
#include "shell/SessionPageStores.h"

namespace fenlark::monthclose {

MonthCloseModel *MonthClosePages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, const QString &accountId,
                                       QObject *owner) const
{
    backend::BackendCalls *calls = stores ? stores->session()->calls() : nullptr;
    if (!shell || !calls || accountId.isEmpty())
        return nullptr;
    MonthCloseModel::Dependencies dependencies;
    dependencies.calls = calls;
    dependencies.access = shell->features().provided().get<household::HouseholdAccess>();
    // The review queue is optional: without a backend the model is still made, with a null review,
    // whereas missing calls end the method above.
    dependencies.review = stores->backend() ? &stores->backend()->review() : nullptr;
    dependencies.accountId = accountId.toStdString();
    // Captures the clock itself, not the shell, and reads it anew on each call.
    dependencies.now = [clock = shell->features().services().clock] { return clock->now(); };
    return new MonthCloseModel(std::move(dependencies), owner);
}

} // namespace fenlark::monthclose
