/*
 * The first call sets the flag before emitting, so slots see isRegistered as true; later calls
 * neither log nor emit.
 */
#include "platform/standins/DiagnosticsStore.h"

#include "platform/standins/StandInLogging.h"

namespace fenlark::standins {

void DiagnosticsStore::registerForPayloads()
{
    if (m_registered)
        return;
    m_registered = true;
    qCInfo(lcStandIns) << "diagnostic payloads are not available on this platform";
    Q_EMIT isRegisteredChanged();
}

} // namespace fenlark::standins
