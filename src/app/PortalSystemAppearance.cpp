/*
 * Answers whether the desktop is dark straight from the portal on each call, keeping no copy, and
 * forwards the portal's scheme signal as darkChanged.
 */
#include "app/PortalSystemAppearance.h"

#include "platform/appearance/AppearancePortal.h"

namespace fenlark::app {

PortalSystemAppearance::PortalSystemAppearance(appearance::AppearancePortal &portal, QObject *parent)
    : ui::SystemAppearance(parent)
    , m_portal(portal)
{
    connect(&m_portal, &appearance::AppearancePortal::colorSchemeChanged, this,
            &PortalSystemAppearance::darkChanged);
}

bool PortalSystemAppearance::isDark() const
{
    return m_portal.prefersDark();
}

} // namespace fenlark::app
