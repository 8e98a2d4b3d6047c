#pragma once

#include <QString>

#include <optional>

namespace fenlark::support {

// What the build says of itself: its version, build number, update settings and support address. An empty
// setting counts as none.
struct BuildSettings
{
    std::optional<QString> shortVersion;
    std::optional<QString> buildNumber;
    QString updateFeedUrl;
    QString updatePublicKey;
    // Where reports may be mailed when no one receives what the form sends.
    QString supportAddress;

    // The update feed and key may also come from the environment (FENLARK_UPDATE_FEED_URL,
    // FENLARK_UPDATE_PUBLIC_KEY), which wins over the build's.
    static BuildSettings ofThisBuild();

    // Both update settings hold more than blanks.
    bool hasUpdateSettings() const;
};

} // namespace fenlark::support
