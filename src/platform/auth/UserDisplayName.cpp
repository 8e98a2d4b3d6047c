/*
 * Tries the sources of a display name in turn and returns at the first that has text.
 */
#include "platform/auth/UserDisplayName.h"

#include <QCoreApplication>
#include <QStringList>

namespace fenlark::auth {

QString userDisplayName(const AuthUser &user)
{
    QStringList parts;
    for (const QString &name : {user.firstName, user.lastName}) {
        const QString trimmed = name.trimmed();
        // A blank name is left out, so " Ada " and "  " give "Ada" without a trailing space.
        if (!trimmed.isEmpty())
            parts << trimmed;
    }
    const QString joined = parts.join(QLatin1Char(' '));
    if (!joined.isEmpty())
        return joined;
    if (!user.primaryEmailAddress.isEmpty())
        return user.primaryEmailAddress;
    return QCoreApplication::translate("UserDisplayName", "Fenlark User", "a person without a name or email");
}

} // namespace fenlark::auth
