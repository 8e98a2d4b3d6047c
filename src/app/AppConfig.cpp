/*
 * Reads the start-up settings from the environment and accepts a website origin only as a bare
 * https origin, with the one compiled into the build as the fallback.
 */
#include "app/AppConfig.h"

#include <QtGlobal>

namespace fenlark::app {

QUrl AppConfig::httpsOrigin(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString path = url.path();
    // A lone slash counts as no path, but a path such as /app, a user name, a query or a fragment
    // rejects the whole text.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.userInfo().isEmpty()
        || (!path.isEmpty() && path != QLatin1String("/")) || url.hasQuery() || url.hasFragment())
        return {};
    QUrl origin;
    origin.setScheme(url.scheme());
    origin.setHost(url.host());
    // port() is -1 when the text names none, and setPort(-1) leaves it unset.
    origin.setPort(url.port());
    return origin;
}

QUrl AppConfig::contactUrl() const
{
    if (websiteOrigin.isEmpty())
        return {};
    QUrl url = websiteOrigin;
    url.setPath(QStringLiteral("/contact"));
    return url;
}

AppConfig AppConfig::fromEnvironment()
{
    AppConfig config;
    config.deploymentUrl = qEnvironmentVariable("FENLARK_DEPLOYMENT_URL").trimmed();
    config.authPublishableKey = qEnvironmentVariable("FENLARK_AUTH_PUBLISHABLE_KEY").trimmed();
    config.websiteOrigin = httpsOrigin(qEnvironmentVariable("FENLARK_WEBSITE_ORIGIN"));
    // Unset and rejected values both arrive here empty.
    if (config.websiteOrigin.isEmpty())
        config.websiteOrigin = httpsOrigin(QStringLiteral(FENLARK_WEBSITE_ORIGIN));
    return config;
}

} // namespace fenlark::app
