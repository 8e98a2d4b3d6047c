/*
 * Defines the constructor, which only passes the parent on, and the destructor of the abstract
 * settings.
 */
#include "features/notifications/exports/NotificationPreferenceSettings.h"

namespace fenlark::notifications {

NotificationPreferenceSettings::NotificationPreferenceSettings(QObject *parent)
    : QObject(parent)
{
}

NotificationPreferenceSettings::~NotificationPreferenceSettings() = default;

} // namespace fenlark::notifications
