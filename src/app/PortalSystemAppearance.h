#pragma once

#include "ui/SystemAppearance.h"

namespace fenlark::appearance {
class AppearancePortal;
}

namespace fenlark::app {

// The theme's view of the desktop's scheme, from the settings portal: dark only when the
// desktop prefers dark; no preference or no portal draws light.
class PortalSystemAppearance : public ui::SystemAppearance
{
    Q_OBJECT
public:
    explicit PortalSystemAppearance(appearance::AppearancePortal &portal, QObject *parent = nullptr);

    bool isDark() const override;

private:
    appearance::AppearancePortal &m_portal;
};

} // namespace fenlark::app
