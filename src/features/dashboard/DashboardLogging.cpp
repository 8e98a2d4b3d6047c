/*
 * Defines the dashboard's logging category, which Qt's filter rules address as
 * "fenlark.dashboard".
 */
#include "features/dashboard/DashboardLogging.h"

Q_LOGGING_CATEGORY(lcDashboard, "fenlark.dashboard")
