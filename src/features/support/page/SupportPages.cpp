/*
 * Gathers what an issue report model needs from the window shell, the page stores, the computer
 * and the build, and returns a new model that has the caller's object as owner. The version text
 * and system description are fixed at that moment, while the crumbs and the date are callbacks
 * that read the current value when asked.
 */
#include "SupportPages.h"

#include "IssueReportModel.h"
#include "backend/facade/BackendSession.h"
#include "features/support/rules/BuildSettings.h"
#include "shell/AuthenticatedShell.h"
#include "platform/core/Clock.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"

#include <QPointer>

namespace fenlark::support {

IssueReportModel *SupportPages::makeReport(shell::AuthenticatedShell *shell, shell::SessionPageStores *stores, QObject *owner) const
{
    if (!shell || !stores)
        return nullptr;
    IssueReportModel::Dependencies dependencies;
    dependencies.backend = stores->backend();
    // The callback may be called after the shell is gone, so it holds a guarded pointer and then
    // gives an empty list.
    dependencies.crumbs = [shell = QPointer<shell::AuthenticatedShell>(shell)] {
        return shell ? shell->breadcrumbs().crumbs() : QStringList();
    };
    dependencies.system = SystemDescription::ofThisComputer();
    const BuildSettings build = BuildSettings::ofThisBuild();
    dependencies.appVersion = issueAppVersionText(build);
    dependencies.keepsReports = shell->features().services().embeddedBackend;
    dependencies.supportAddress = build.supportAddress;
    dependencies.today = [] { return platform::systemClock()->today(); };
    return new IssueReportModel(std::move(dependencies), owner);
}

} // namespace fenlark::support
