#pragma once

#include <QString>

#include <optional>

namespace fenlark::support {

// What the build says of itself: its version, build number and update settings. An empty
// setting counts as none.
struct BuildSettings
{
    std::optional<QString> shortVersion;
    std::optional<QString> buildNumber;
    QString updateFeedUrl;
    QString updatePublicKey;

    static BuildSettings ofThisBuild();

    // Both update settings hold more than blanks.
    bool hasUpdateSettings() const;
};

} // namespace fenlark::support
