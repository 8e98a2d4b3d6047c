/*
 * Defines the logging category that the desktop notification code writes to.
 */
#include "platform/desktopnotifications/DesktopNotificationsLogging.h"

Q_LOGGING_CATEGORY(lcDesktopNotifications, "fenlark.notifications.desktop")
