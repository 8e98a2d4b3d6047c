#include "platform/standins/StandInLogging.h"

Q_LOGGING_CATEGORY(lcStandIns, "fenlark.standins")
