/*
 * Answers an update check with one info log line, without changing state or emitting a signal.
 */
#include "platform/standins/SoftwareUpdater.h"

#include "platform/standins/StandInLogging.h"

namespace fenlark::standins {

void SoftwareUpdater::checkForUpdates()
{
    qCInfo(lcStandIns) << "in-app updates are not available; the package manager updates Fenlark";
}

} // namespace fenlark::standins
