/*
 * Defines the logging category that the device lock code writes to.
 */
#include "platform/devicelock/DeviceLockLogging.h"

Q_LOGGING_CATEGORY(lcDeviceLock, "fenlark.devicelock")
