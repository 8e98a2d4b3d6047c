/*
 * Stores the panel addresses that features hand in and signals when one changes.
 */
#include "SettingsPanels.h"

namespace fenlark::settings {

SettingsPanels::SettingsPanels(QObject *parent)
    : QObject(parent)
{
}

SettingsPanels::~SettingsPanels() = default;

void SettingsPanels::setImportPanel(const QUrl &component)
{
    // Setting the same address again emits nothing, so bindings are not evaluated anew.
    if (component == m_importPanel)
        return;
    m_importPanel = component;
    Q_EMIT importPanelChanged();
}

void SettingsPanels::setContactSupportPanel(const QUrl &component)
{
    if (component == m_contactSupportPanel)
        return;
    m_contactSupportPanel = component;
    Q_EMIT contactSupportPanelChanged();
}

} // namespace fenlark::settings
