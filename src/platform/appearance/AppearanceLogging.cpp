/*
 * Defines the appearance category; logging filter rules match its quoted name.
 */
#include "platform/appearance/AppearanceLogging.h"

Q_LOGGING_CATEGORY(lcAppearance, "fenlark.appearance")
