/*
 * Leaves a debug log line when asked to unregister, and changes no state.
 */
#include "platform/standins/PushRegistration.h"

#include "platform/standins/StandInLogging.h"

namespace fenlark::standins {

void PushRegistration::unregisterDevice()
{
    qCDebug(lcStandIns) << "push notifications are not available; nothing to unregister";
}

} // namespace fenlark::standins
