#include "UpdatesSectionModel.h"

#include "features/support/exports/SoftwareUpdates.h"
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
    : QObject(parent)
{
}

UpdatesSectionModel::~UpdatesSectionModel() = default;

void UpdatesSectionModel::setUpdates(SoftwareUpdates *updates)
{
    if (updates == m_updates)
        return;
    if (m_updates)
        m_updates->disconnect(this);
    m_updates = updates;
    if (m_updates)
        connect(m_updates, &SoftwareUpdates::changed, this, &UpdatesSectionModel::changed);
    Q_EMIT changed();
}

QString UpdatesSectionModel::versionTitle() const
{
    return UpdatesSection::tr("Fenlark %1").arg(m_updates ? m_updates->versionLabel() : QString());
}

QString UpdatesSectionModel::statusText() const
{
    if (!m_updates)
        return updatesNotSetUpText();
    return updateStatusText(m_updates->isConfigured(), m_updates->lastSuccessfulCheck(), m_updates->lastFailedCheck());
}

bool UpdatesSectionModel::canCheckNow() const
{
    return m_updates && m_updates->canCheckForUpdates();
}

bool UpdatesSectionModel::checksOn() const
{
    return m_updates && m_updates->automaticallyChecksForUpdates();
}

bool UpdatesSectionModel::checksEnabled() const
{
    return m_updates && m_updates->isConfigured();
}

bool UpdatesSectionModel::downloadsOn() const
{
    return m_updates && m_updates->automaticallyDownloadsUpdates();
}

bool UpdatesSectionModel::downloadsEnabled() const
{
    return m_updates && m_updates->isConfigured() && m_updates->allowsAutomaticUpdates();
}

QString UpdatesSectionModel::downloadsDescription() const
{
    return automaticDownloadsDescription(m_updates && m_updates->isConfigured(),
                                         m_updates && m_updates->allowsAutomaticUpdates());
}

void UpdatesSectionModel::appeared()
{
    if (m_updates)
        m_updates->reloadCheckDates();
}

void UpdatesSectionModel::checkNow()
{
    if (canCheckNow())
        m_updates->checkForUpdates();
}

void UpdatesSectionModel::setChecks(bool on)
{
    if (checksEnabled())
        m_updates->setAutomaticallyChecksForUpdates(on);
}

void UpdatesSectionModel::setDownloads(bool on)
{
    if (downloadsEnabled())
        m_updates->setAutomaticallyDownloadsUpdates(on);
}

} // namespace fenlark::support
