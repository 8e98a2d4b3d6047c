/*
 * Defines the logging categories under the names that filter rules match.
 */
#include "features/support/store/SupportLogging.h"

Q_LOGGING_CATEGORY(lcDiagnostics, "fenlark.diagnostics")
Q_LOGGING_CATEGORY(lcUpdates, "fenlark.updates")
