/*
 * Defines the logging categories whose names logging rules match against.
 */
#include "ui/UiLogging.h"

Q_LOGGING_CATEGORY(lcFonts, "fenlark.fonts")
Q_LOGGING_CATEGORY(lcIcons, "fenlark.icons")
Q_LOGGING_CATEGORY(lcTheme, "fenlark.theme")
