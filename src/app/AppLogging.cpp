/*
 * Defines the logging category lcApp, so its messages can be filtered together.
 */
#include "app/AppLogging.h"

Q_LOGGING_CATEGORY(lcApp, "fenlark.app")
