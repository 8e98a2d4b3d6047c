/*
 * Writes a device token as hex text: bytes 0x0A and 0xFF give "0aff".
 */
#include "platform/desktopnotifications/RemoteNotificationRegistrar.h"

namespace fenlark::desktopnotifications {

QString RemoteNotificationRegistrar::tokenText(const QByteArray &token)
{
    return QString::fromLatin1(token.toHex());
}

} // namespace fenlark::desktopnotifications
