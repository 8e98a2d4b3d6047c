/*
 * Turns the updater's state into one struct of values for the settings section. A new updater, its
 * changed signal and its destruction all lead to refresh, which rebuilds the whole struct. The
 * button and switches only pass a request to the updater and leave the values alone, so the
 * section changes when the updater signals it.
 */
#include "UpdatesSectionModel.h"

#include "features/settings/exports/SoftwareUpdates.h"
#include "features/support/rules/UpdateRules.h"

#include <QCoreApplication>

namespace fenlark::support {

namespace {

struct UpdatesSection
{
    Q_DECLARE_TR_FUNCTIONS(fenlark::support::UpdatesSection)
};

} // namespace

UpdatesSectionModel::UpdatesSectionModel(QObject *parent)
    : SectionObject(parent)
{
    refresh();
}

UpdatesSectionModel::~UpdatesSectionModel() = default;

void UpdatesSectionModel::setUpdates(SoftwareUpdates *updates)
{
    if (updates == m_updates)
        return;
    // The old updater may live on after it is replaced; without this its signals would keep
    // triggering refreshes here.
    if (m_updates)
        m_updates->disconnect(this);
    m_updates = updates;
    if (m_updates) {
        connect(m_updates, &SoftwareUpdates::changed, this, &UpdatesSectionModel::refresh);
        // An updater that goes leaves the section as it is without one (the pointer is null by then).
        connect(m_updates, &QObject::destroyed, this, &UpdatesSectionModel::refresh);
    }
    Q_EMIT updatesChanged();
    refresh();
}

void UpdatesSectionModel::refresh()
{
    const SoftwareUpdates *updates = m_updates;
    const bool configured = updates && updates->isConfigured();
    UpdatesSectionValues v;
    v.versionTitle = UpdatesSection::tr("Fenlark %1").arg(updates ? updates->versionLabel() : QString());
    v.statusText = updates ? updateStatusText(configured, updates->lastSuccessfulCheck(), updates->lastFailedCheck())
                           : updatesNotSetUpText();
    v.canCheckNow = updates && updates->canCheckForUpdates();
    v.checksOn = updates && updates->automaticallyChecksForUpdates();
    v.checksEnabled = configured;
    v.downloadsOn = updates && updates->automaticallyDownloadsUpdates();
    // Needs more than the checks switch: a configured updater that doesn't allow automatic updates
    // leaves checks enabled and downloads disabled.
    v.downloadsEnabled = configured && updates->allowsAutomaticUpdates();
    // A missing updater counts as one that installs updates, but configured is false then, so the
    // text is the not-set-up one either way.
    v.downloadsDescription = automaticDownloadsDescription(configured, updates && updates->allowsAutomaticUpdates(),
                                                           !updates || updates->installsUpdates());
    set(std::move(v));
}

void UpdatesSectionModel::appeared()
{
    if (m_updates)
        m_updates->reloadCheckDates();
}

void UpdatesSectionModel::checkNow()
{
    // The guard reads the values last published, so a call made while the button is disabled does
    // nothing.
    if (m_updates && values().canCheckNow)
        m_updates->checkForUpdates();
}

void UpdatesSectionModel::setChecks(bool on)
{
    if (m_updates && values().checksEnabled)
        m_updates->setAutomaticallyChecksForUpdates(on);
}

void UpdatesSectionModel::setDownloads(bool on)
{
    if (m_updates && values().downloadsEnabled)
        m_updates->setAutomaticallyDownloadsUpdates(on);
}

} // namespace fenlark::support
