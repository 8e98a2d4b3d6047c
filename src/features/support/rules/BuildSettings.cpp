/*
 * Collects the values compiled into the build in one struct, letting the environment replace the
 * two update settings.
 */
#include "features/support/rules/BuildSettings.h"

#include "SupportBuildValues.h"

namespace fenlark::support {

namespace {

std::optional<QString> given(const char *value)
{
    const QString text = QString::fromUtf8(value);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// The environment's value when it sets one, else the build's.
QString setting(const char *variable, const char *built)
{
    // Trimmed first, so a variable that holds only blanks falls back to the build's value.
    const QString fromEnvironment = qEnvironmentVariable(variable).trimmed();
    return fromEnvironment.isEmpty() ? QString::fromUtf8(built) : fromEnvironment;
}

} // namespace

BuildSettings BuildSettings::ofThisBuild()
{
    // The values follow the struct's member order; neighbours share a type, so a swap would still
    // compile.
    return {given(FENLARK_SUPPORT_APP_VERSION), given(FENLARK_SUPPORT_BUILD_NUMBER),
            setting("FENLARK_UPDATE_FEED_URL", FENLARK_SUPPORT_UPDATE_FEED_URL),
            setting("FENLARK_UPDATE_PUBLIC_KEY", FENLARK_SUPPORT_UPDATE_PUBLIC_KEY),
            QString::fromUtf8(FENLARK_SUPPORT_EMAIL).trimmed()};
}

bool BuildSettings::hasUpdateSettings() const
{
    return !updateFeedUrl.trimmed().isEmpty() && !updatePublicKey.trimmed().isEmpty();
}

} // namespace fenlark::support
