#include "app/AppConfig.h"

#include <QtGlobal>

namespace fenlark::app {

AppConfig AppConfig::fromEnvironment()
{
    AppConfig config;
    config.deploymentUrl = qEnvironmentVariable("FENLARK_DEPLOYMENT_URL").trimmed();
    config.authPublishableKey = qEnvironmentVariable("FENLARK_AUTH_PUBLISHABLE_KEY").trimmed();
    return config;
}

} // namespace fenlark::app
