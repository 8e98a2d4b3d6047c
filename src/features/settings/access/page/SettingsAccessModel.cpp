/*
 * Passes what the shell's service directory offers on to QML. Nothing but the shell pointer is
 * stored: each getter looks its service up afresh and falls back to null or an empty value when
 * the shell or the service is absent.
 */
#include "features/settings/access/page/SettingsAccessModel.h"

#include "features/settings/exports/DiagnosticSummaries.h"
#include "features/settings/exports/SoftwareUpdates.h"
#include "features/settings/exports/SupportViews.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::settings {

SettingsAccessModel::SettingsAccessModel(QObject *parent)
    : QObject(parent)
{
}

SettingsAccessModel::~SettingsAccessModel() = default;

void SettingsAccessModel::setShell(shell::AuthenticatedShell *shell)
{
    if (shell == m_shell)
        return;
    m_shell = shell;
    // One signal covers the shell and the values derived from it, so bindings on them are read
    // again when the shell is swapped.
    Q_EMIT changed();
}

QString SettingsAccessModel::versionLabel() const
{
    // Two steps can come up empty, no shell or no updater, and both end in an empty label.
    auto *updates = m_shell ? m_shell->features().provided().get<support::SoftwareUpdates>() : nullptr;
    return updates ? updates->versionLabel() : QString();
}

support::DiagnosticSummaries *SettingsAccessModel::diagnostics() const
{
    return m_shell ? m_shell->features().provided().get<support::DiagnosticSummaries>() : nullptr;
}

QUrl SettingsAccessModel::diagnosticsSection() const
{
    auto *views = m_shell ? m_shell->features().provided().get<support::SupportViews>() : nullptr;
    // The section needs its store as much as its view.
    return views && diagnostics() ? views->diagnosticsSection() : QUrl();
}

} // namespace fenlark::settings
