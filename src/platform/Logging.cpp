/*
 * Defines the three categories; logging filter rules match their quoted names.
 */
#include "platform/Logging.h"

Q_LOGGING_CATEGORY(lcReconnect, "fenlark.reconnect")
Q_LOGGING_CATEGORY(lcRealtime, "fenlark.realtime")
Q_LOGGING_CATEGORY(lcAuth, "fenlark.auth")
