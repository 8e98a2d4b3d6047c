/*
 * Builds the support feature's long-lived objects at start-up and gives them to the registry to
 * own. The diagnostics store comes first, then the updater, then the QML views, and each is
 * provided to other features once made. The store gets a file and a crash source only with a data
 * folder, and the updater a framework only when the build has update settings, yet both objects
 * are made in either case. Menu callbacks hold a reference to the updater, so it must stay alive
 * as long as they can run.
 */
#include "features/support/SupportFeature.h"

#include "features/settings/exports/SettingsExportFolder.h"
#include "features/settings/exports/SettingsPanels.h"
#include "features/settings/exports/SupportViews.h"
#include "features/support/rules/BuildSettings.h"
#include "features/support/rules/SupportTexts.h"
#include "features/support/store/AppUpdater.h"
#include "features/support/store/DiagnosticsStore.h"
#include "platform/core/Clock.h"
#include "platform/diagnostics/UncleanExitSource.h"
#include "platform/updates/UpdateFramework.h"
#include "shell/FeatureRegistry.h"

#include <QCoreApplication>
#include <QDir>

namespace fenlark::support {

namespace {

// Build values that are absent read "unknown" instead of being left blank. The system's name and
// version are joined by a space, so "Linux" and "6.8" give "Linux 6.8".
DiagnosticsStore::Origin originOf(const BuildSettings &build, const SystemDescription &system)
{
    const QString unknown = QStringLiteral("unknown");
    return {build.shortVersion.value_or(unknown), build.buildNumber.value_or(unknown),
            system.name + QLatin1Char(' ') + system.version, system.model};
}

} // namespace

void registerSupport(shell::FeatureRegistry &registry)
{
    const shell::FeatureRegistry::Services &services = registry.services();
    const BuildSettings build = BuildSettings::ofThisBuild();

    // The summaries first, with what was kept; then the platform's payloads, which here are the
    // crash of a run that ended without quitting. Without a data folder nothing is kept on disk.
    const auto now = [clock = services.clock] { return clock->nowUtc(); };
    DiagnosticsStore::Dependencies summaries;
    // The function carries its own copy of the clock handle, not a reference to a local, so the
    // store can call it after this function has returned.
    summaries.now = now;
    summaries.origin = originOf(build, SystemDescription::ofThisComputer());
    // Stays null without a data folder, and that null is what skips the registration below.
    diagnostics::UncleanExitSource *source = nullptr;
    if (!services.dataFolder.isEmpty()) {
        const QDir data(services.dataFolder);
        summaries.storagePath =
            data.filePath(QStringLiteral("ProductionDiagnostics/") + QString::fromLatin1(DiagnosticsStore::kFileName));
        summaries.exportFolder = settings::settingsExportFolder();
        // now() is called here, so the source gets one fixed start-up time, whereas the store and
        // the updater get the function and read the time when they need it.
        source = &registry.own(std::make_unique<diagnostics::UncleanExitSource>(data.filePath(QStringLiteral("running.lock")),
                                                                                now()));
    }
    auto &store = registry.own(std::make_unique<DiagnosticsStore>(std::move(summaries)));
    if (source)
        store.registerWith(*source);
    registry.provide<DiagnosticSummaries>(store);

    AppUpdater::Dependencies updates;
    if (build.hasUpdateSettings())
        updates.framework = updates::platformUpdateFramework(
            {QUrl(build.updateFeedUrl.trimmed()), build.updatePublicKey, build.shortVersion.value_or(QString()), services.settings});
    updates.build = build;
    updates.settings = services.settings;
    updates.now = now;
    auto &updater = registry.own(std::make_unique<AppUpdater>(std::move(updates)));
    registry.provide<SoftwareUpdates>(updater);
    // The second callback asks the updater anew at each call, so its answer follows the updater's
    // present state.
    registry.addAppMenuCommand({QStringLiteral("checkForUpdates"), QCoreApplication::translate("MenuCommands", "Check for Updates…"), std::nullopt, 0,
                                [&updater](shell::AuthenticatedShell &) { updater.checkForUpdates(); },
                                [&updater] { return updater.canCheckForUpdates(); }});

    // A framework without dialogs of its own shows what a check found in a sheet of each window.
    registry.addOverlay(QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Support/UpdateNoticeOverlay.qml")),
                        {shell::takes<SoftwareUpdates>(QStringLiteral("updates"))});

    auto &views = registry.own(std::make_unique<SupportViews>(QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Support/UpdatesSection.qml")),
                                                              QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Support/DiagnosticsSection.qml"))));
    registry.provide<SupportViews>(views);
    // The callback captures nothing, so it stays valid even if it runs after this function's
    // locals are gone.
    registry.whenProvided<settings::SettingsPanels>([](settings::SettingsPanels &panels) {
        panels.setContactSupportPanel(QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Support/IssueReportPanel.qml")));
    });
}

} // namespace fenlark::support
