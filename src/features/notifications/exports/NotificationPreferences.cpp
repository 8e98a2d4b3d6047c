/*
 * Fills the shared defaults inside a static initializer, which C++ runs once even when several
 * threads make the first call.
 */
#include "features/notifications/exports/NotificationPreferences.h"

#include <QTimeZone>

namespace fenlark::notifications {

const NotificationPreferences &NotificationPreferences::defaults()
{
    static const NotificationPreferences value = [] {
        NotificationPreferences p;
        p.timeZone = QTimeZone::systemTimeZoneId().toStdString();
        return p;
    }();
    return value;
}

} // namespace fenlark::notifications
