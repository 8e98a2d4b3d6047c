/*
 * Defines the two backend logging categories, each filterable by name.
 */
#include "backend/BackendLogging.h"

Q_LOGGING_CATEGORY(lcBackend, "fenlark.backend")
Q_LOGGING_CATEGORY(lcSnapshots, "fenlark.snapshots")
