/*
 * Defines the logging category that navigation code writes its messages under.
 */
#include "navigation/NavigationLogging.h"

Q_LOGGING_CATEGORY(lcNavigation, "fenlark.navigation")
