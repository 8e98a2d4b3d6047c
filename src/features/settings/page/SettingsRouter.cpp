#include "SettingsRouter.h"

namespace fenlark::settings {

SettingsRouter::SettingsRouter(QObject *parent)
    : QObject(parent)
{
}

SettingsRouter::~SettingsRouter() = default;

void SettingsRouter::setPanel(int panel)
{
    if (panel != ImportCSV && panel != ContactSupport)
        panel = NoPanel;
    if (panel == m_panel)
        return;
    m_panel = panel;
    Q_EMIT panelChanged();
}

} // namespace fenlark::settings
