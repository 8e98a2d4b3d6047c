#pragma once

#include <QString>

namespace fenlark::app {

// Start-up settings that come from the environment. An empty deployment URL means the app runs
// on its embedded local backend. The values are configuration, not for logging.
struct AppConfig
{
    // The application's identifier; the sign-in redirect and the keychain service derive from it.
    static constexpr auto kApplicationId = "app.fenlark.Fenlark";

    QString deploymentUrl;
    QString authPublishableKey;

    // Reads FENLARK_DEPLOYMENT_URL and FENLARK_AUTH_PUBLISHABLE_KEY, trimmed.
    static AppConfig fromEnvironment();
};

} // namespace fenlark::app
