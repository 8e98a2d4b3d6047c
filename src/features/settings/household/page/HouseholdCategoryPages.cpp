/*
 * Gathers what the household category needs from the window's shell and the page session, then
 * builds its model. The services are looked up at each call, and the finished model belongs to the
 * owner passed in.
 */
#include "features/settings/household/page/HouseholdCategoryPages.h"

#include "features/household/exports/HouseholdAccess.h"
#include "features/household/exports/HouseholdSettings.h"
#include "features/settings/household/page/HouseholdCategoryModel.h"
#include "navigation/SectionNavigator.h"
#include "shell/AuthenticatedShell.h"
#include "shell/PageSession.h"
#include "shell/SessionPageStores.h"

#include <QPointer>

namespace fenlark::settings {

HouseholdCategoryModel *HouseholdCategoryPages::make(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores,
                                                     shell::SettingsToaster *toaster, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    HouseholdCategoryModel::Dependencies d;
    d.households = shell->features().provided().get<household::HouseholdSettings>();
    d.access = shell->features().provided().get<household::HouseholdAccess>();
    d.backend = stores->session()->calls();
    d.toaster = toaster;
    // An embedded backend (true) gives false here, which later changes the wording around
    // invitations.
    d.mailsInvitations = !shell->features().services().embeddedBackend;
    // The window outlives the settings page, which a switch may rebuild.
    d.leaveForDashboard = [navigator = QPointer<navigation::SectionNavigator>(shell->navigator())] {
        // The callback can also outlive the navigator; the QPointer then reads null and the call
        // does nothing.
        if (navigator)
            navigator->setPendingSection(navigation::AuthenticatedSection::Dashboard);
    };
    return new HouseholdCategoryModel(std::move(d), owner);
}

} // namespace fenlark::settings
