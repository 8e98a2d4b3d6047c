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

} // namespace

BuildSettings BuildSettings::ofThisBuild()
{
    return {given(FENLARK_SUPPORT_APP_VERSION), given(FENLARK_SUPPORT_BUILD_NUMBER),
            QString::fromUtf8(FENLARK_SUPPORT_UPDATE_FEED_URL), QString::fromUtf8(FENLARK_SUPPORT_UPDATE_PUBLIC_KEY)};
}

bool BuildSettings::hasUpdateSettings() const
{
    return !updateFeedUrl.trimmed().isEmpty() && !updatePublicKey.trimmed().isEmpty();
}

} // namespace fenlark::support
