/*
 * Builds the picker's two entries as maps whose fields are read by key, and tests a stored
 * visibility against the private value.
 */
#include "features/accounts/rules/AccountVisibility.h"

#include "features/accounts/rules/AccountsText.h"

#include <QVariantMap>

namespace fenlark::accounts {

QVariantList accountVisibilityOptions()
{
    const auto entry = [](const char *value, const QString &title, const QString &detail, const char *icon) {
        return QVariantMap{{QStringLiteral("value"), QString::fromLatin1(value)},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("detail"), detail},
                           {QStringLiteral("icon"), QString::fromLatin1(icon)}};
    };
    return {entry("shared", AccountsTr::tr("Shared"), AccountsTr::tr("Whole household"), "users"),
            entry("private", AccountsTr::tr("Private"), AccountsTr::tr("Only you"), "lock")};
}

// The match is exact and case-sensitive: an empty text or "Private" counts as not private.
bool isPrivateVisibility(const QString &visibility)
{
    return visibility == u"private";
}

} // namespace fenlark::accounts
