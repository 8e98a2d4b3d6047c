/*
 * Defines the category that the local backend's log messages carry.
 */
#include "localbackend/LocalBackendLogging.h"

Q_LOGGING_CATEGORY(lcLocalBackend, "fenlark.localbackend")
