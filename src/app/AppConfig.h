#pragma once

#include <QString>
#include <QUrl>

namespace fenlark::app {

// Start-up settings that come from the environment. An empty deployment URL means the app runs
// on its embedded local backend. The values are configuration, not for logging.
struct AppConfig
{
    // The application's identifier; the sign-in redirect and the keychain service derive from it.
    static constexpr auto kApplicationId = "app.fenlark.Fenlark";

    QString deploymentUrl;
    QString authPublishableKey;
    // The service's website (an https origin): its contact page, and where invitations lead.
    QUrl websiteOrigin;

    // Reads FENLARK_DEPLOYMENT_URL and FENLARK_AUTH_PUBLISHABLE_KEY, trimmed, and
    // FENLARK_WEBSITE_ORIGIN, which replaces the build's origin when it is an https origin.
    static AppConfig fromEnvironment();
    // `text` as an origin ("https://host[:port]"), or an empty URL when it is not one.
    static QUrl httpsOrigin(const QString &text);
    // The page under the website's origin, "/contact".
    QUrl contactUrl() const;
};

} // namespace fenlark::app
